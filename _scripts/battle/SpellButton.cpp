#include "_scripts/battle/SpellButton.h"

#include <array>

#include "_scripts/battle/EnemyManager.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/record/CommanderCells.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"

namespace {

// Per spell number 1..12: its active and cooldown timers and its last-cast wave marker.
struct SpellRecord {
    float GameManager::*activeTime;
    float GameManager::*cooldownTime;
    int GameManager::*castWave;
};
constexpr std::array<SpellRecord, 12> kSpellRecords{{
    {&GameManager::spellMapDmgActiveTime, &GameManager::spellMapDmgCooldownTime, &GameManager::spell1Wave},
    {&GameManager::spellPctDmgActiveTime, &GameManager::spellPctDmgCooldownTime, &GameManager::spell2Wave},
    {&GameManager::spellDpsActiveTime, &GameManager::spellDpsCooldownTime, &GameManager::spell3Wave},
    {&GameManager::spellAttSpeedActiveTime, &GameManager::spellAttSpeedCooldownTime, &GameManager::spell4Wave},
    {&GameManager::spellCritDmgActiveTime, &GameManager::spellCritDmgCooldownTime, &GameManager::spell5Wave},
    {&GameManager::spellCritChanceActiveTime, &GameManager::spellCritChanceCooldownTime, &GameManager::spell6Wave},
    {&GameManager::spellGoldDropActiveTime, &GameManager::spellGoldDropCooldownTime, &GameManager::spell7Wave},
    {&GameManager::spellBlocksChanceActiveTime, &GameManager::spellBlocksChanceCooldownTime, &GameManager::spell8Wave},
    {&GameManager::spellFreezeActiveTime, &GameManager::spellFreezeCooldownTime, &GameManager::spell9Wave},
    {&GameManager::spellExpBoostActiveTime, &GameManager::spellExpBoostCooldownTime, &GameManager::spell10Wave},
    {&GameManager::spellGameSpeedActiveTime, &GameManager::spellGameSpeedCooldownTime, &GameManager::spell11Wave},
    {&GameManager::spellWeakenActiveTime, &GameManager::spellWeakenCooldownTime, &GameManager::spell12Wave},
}};

constexpr int kSpellCasterCasts = 25;

}  // namespace

int SpellButton::activeSpellNum() const {
    const GameManager& gm = *GameManager::Instance;
    switch (spellSlotNum) {
        case 1:
            return gm.spellActive1;
        case 2:
            return gm.spellActive2;
        case 3:
            return gm.spellActive3;
        case 4:
            return gm.spellActive4;
        default:
            return 0;
    }
}

void SpellButton::useSpell() {
    if (DataManager::Instance == nullptr || !DataManager::Instance->doneTut) return;
    const int n = activeSpellNum();
    if (n < 1 || n > static_cast<int>(kSpellRecords.size())) return;

    GameManager& gm = *GameManager::Instance;
    if (TowerManager* towers = TowerManager::Instance;
        towers != nullptr && CommanderCells::isPlaced(towers->commanderSpecial))
        gm.giveCommanderExp(*towers->commanderSpecial, 2);
    ++gm.statCurrRunSpells;
    ++gm.achSpellsUsedValue;

    const SpellRecord& spell = kSpellRecords[static_cast<std::size_t>(n - 1)];
    gm.*spell.activeTime = UIManager::getSpellActiveTime(n);
    gm.*spell.cooldownTime = UIManager::getSpellCooldownTime(n);
    gm.*spell.castWave = gm.onWaveNum;

    if (n == 11) {
        gm.setGameSpeed();
    } else if (n == 12 && EnemyManager::Instance != nullptr) {
        for (Enemy* enemy : EnemyManager::Instance->listCurrEnemies) enemy->useMoveSpeed = enemy->calcUseMoveSpeed();
    }

    // 'Spellcaster': every one of the twelve spells cast in the same wave; each further cast in
    // that wave counts again.
    if (!gm.lbTitleSpellCaster && gm.spell1Wave > 0) {
        bool allSameWave = true;
        for (const SpellRecord& other : kSpellRecords) allSameWave = allSameWave && gm.*other.castWave == gm.spell1Wave;
        if (allSameWave && ++gm.lbTrackSpellCaster >= kSpellCasterCasts) {
            gm.lbTitleSpellCaster = true;
            UIManager::notifyOnScreen(
                "Unlocked the <b><color=yellow>'Spellcaster'</color></b> <color=cyan><b>Secret</b></color> "
                "Leaderboard Title!",
                &UIManager::spellsSprite, "+5");
        }
    }
}
