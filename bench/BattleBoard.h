#pragma once
// The battle the frame benchmarks measure: ten towers of every type with their pets, both
// commanders, the damage spell running, and a full wave the towers cannot kill on the path.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "_scripts/battle/Commander.h"
#include "_scripts/battle/Enemy.h"
#include "_scripts/battle/EnemyManager.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/record/GameManager.h"
#include "tests/support/BattleHarness.h"

namespace bench_board {

// Ten towers of every type, the hit-skill towers among them.
inline constexpr std::array<std::string_view, 10> kBoard{"bee",  "bird", "rabbit",   "flower", "sunflower",
                                                  "deliverybot", "skeleton", "mushroom", "wolf", "firemage"};

inline void placeBoard(BattleHarness& h) {
    const auto slots = static_cast<int>(h.towers().placementsUseList.size());
    for (int n = 0; n < std::min(slots, static_cast<int>(kBoard.size())); ++n)
        h.placeTower(kBoard[static_cast<std::size_t>(n)], n + 1);
}

// A stage's tenth wave (ten of the first kind, four, three and two of the others and the stage
// boss) that the towers cannot kill, released and walked in until every enemy is on the path.
inline void releaseFullWave(BattleHarness& h) {
    h.enemies().removeAllEnemies(true);
    h.gm().onWaveNum = 10;
    h.gm().baseEnemyHp = 1e15;
    h.enemies().spawnNewWave();
    h.advanceUntil(
        [&] {
            const auto wave = h.waveEnemies();
            return std::all_of(wave.begin(), wave.end(), [](const Enemy* e) { return e->isInGameArea; });
        },
        60.0f);
}

// Every text and particle setting of the battle on or off.
inline void setPresentation(BattleHarness& h, bool on) {
    GameManager& gm = h.gm();
    gm.settingsTextDamage = gm.settingsTextGoldDrop = gm.settingsTextSkills = gm.settingsTextKillExp = on;
    gm.settingsParticleEffects = on;
}

// The damage spell running for the whole benchmark: every hit is stronger.
inline void castDamageSpell(BattleHarness& h) {
    h.gm().spellDpsLvl = 10;
    h.gm().spellDpsActiveTime = 1e9f;
    h.towers().updAllTowerStats();
}

// Each placed tower takes the next pet of its type, as a stored record links them.
inline void givePets(BattleHarness& h) {
    std::array<int, 5> nextOfType{};
    for (Tower* tower : h.towers().towersOnSlots()) {
        const int type = tower->towerInfo.towerType;
        const int slot = ++nextOfType[static_cast<std::size_t>(type)];
        tower->loadData("{\"onPlaceNum\":" + std::to_string(tower->onPlaceNum) + ",\"petActiveNum\":" +
                        std::to_string(slot) + "}");
    }
}

// The damage and special commanders on the map's two commander slots.
inline void placeCommanders(BattleHarness& h) {
    h.gm().achHighestWaveValue = 3600;
    h.towers().commanderDps->onPlaceNum = 11;
    h.towers().commanderDps->loadData("");
    h.towers().commanderSpecial->onPlaceNum = 12;
    h.towers().commanderSpecial->loadData("");
}

// The board of the presentation benchmarks: ten towers each with its pet, both commanders placed.
inline void readyBoard(BattleHarness& h, bool presentation) {
    h.startBattle();
    placeBoard(h);
    givePets(h);
    placeCommanders(h);
    h.gm().updEverything();
    castDamageSpell(h);
    setPresentation(h, presentation);
}

inline bool waveNearsThePathEnd(BattleHarness& h) {
    const auto last = static_cast<int>(h.enemies().pathUseList.size()) - 1;
    const auto wave = h.waveEnemies();
    return std::any_of(wave.begin(), wave.end(), [&](const Enemy* e) { return e->onPathNum >= last; });
}

}  // namespace bench_board
