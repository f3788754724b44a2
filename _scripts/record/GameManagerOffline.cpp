// Offline progress: while the game was closed, the placed towers kept fighting on paper. The
// loading's server-time answer calls it once, before the loading ends, so the kill rewards, the
// best DPS and the game speed are the ones the loaded record gave.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/battle/TowerPlacement.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/NumberRules.h"
#include "_scripts/screen/DurationText.h"
#include "_scripts/screen/SoundManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "platform/Culture.h"

namespace {

// The offline panel sits this far below the canvas centre (the canvas is y-down).
constexpr engine::Vec2 kPanelPosition{0.0f, 20.0f};
constexpr int kFloatingTextSize = 25;

struct PlacedTowers {
    int count = 0;
    double bestDps = 0.0;
};

PlacedTowers placedTowers() {
    PlacedTowers placed;
    if (TowerManager::Instance == nullptr) return placed;
    for (const TowerPlacement* slot : TowerManager::Instance->placementsUseList) {
        if (slot->thisTower == nullptr) continue;
        ++placed.count;
        placed.bestDps = std::max(placed.bestDps, slot->thisTower->useDps);
    }
    return placed;
}

std::string grouped(double value) { return platform::Culture::format(value, "n0"); }

}  // namespace

std::string GameManager::OfflineProgress::describe() const {
    const platform::Culture& plain = platform::Culture::enUS();
    return "away for " + std::to_string(seconds) + " s, " + std::to_string(waves) + " waves, " +
           plain.formatNumber(gold, "0") + " gold, " + std::to_string(energy) + " energy, " +
           plain.formatNumber(exp, "0") + " kill exp";
}

void GameManager::doOfflineProgress(int offlineSecs) {
    if (SoundManager::Instance != nullptr) SoundManager::Instance->playSound("reward");
    const PlacedTowers placed = placedTowers();
    const int minutes = offlineSecs / 60;

    // The chance upgrades as flat factors, in single precision, added in the written order.
    const float goldA = static_cast<float>(artGoldDrop2x) * 0.03f + 1.0f + static_cast<float>(prestigeGoldDrop2x) * 0.02f;
    const float goldB = static_cast<float>(artGoldDrop10x) * 0.01f + 1.0f + static_cast<float>(techGoldDrop10x) * 0.01f +
                        static_cast<float>(gemGoldDrop10x) * 0.02f;
    const float expC = static_cast<float>(prestigeKillExp2x) * 0.01f + 1.0f + static_cast<float>(techKillExp2x) * 0.01f;
    const auto gold = [&](double base) { return std::nearbyint(NumberRules::times(base, {goldA, goldB})); };
    const auto exp = [&](double base) { return std::nearbyint(NumberRules::times(base, {expC})); };
    // Taken once: the waves completed below raise the live rewards, not these.
    const double normalGold = gold(baseKillGold);
    const double miniBossGold = gold(calcKillGold(2, true));
    const double stageBossGold = gold(calcKillGold(3, true));
    const double haulerGold = gold(calcKillGold(4, true));
    const double normalExp = exp(baseKillExp);
    const double miniBossExp = exp(calcKillExp(2, true));
    const double stageBossExp = exp(calcKillExp(3, true));
    const double haulerExp = exp(calcKillExp(4, true));
    const std::int64_t bossEnergy =
        std::int64_t{prestigeBossEnergy} + tournBossEnergy + gemBossEnergy + (lbTitleMaxEnergy ? 3 : 0);
    const std::int64_t haulerEnergy = std::int64_t{artResHaulerEnergy} + 1;

    // Two waves a minute at normal speed; none without a tower to fight them.
    const int waves =
        placed.count == 0 ? 0 : NumberRules::truncToInt(static_cast<float>(minutes) * (2.0f * gameSpeed));

    OfflineProgress paid;
    paid.seconds = offlineSecs;
    while (paid.waves < waves) {
        // Where the towers no longer beat the wave, each wave left pays four normal kills and no more.
        if (!(placed.bestDps > baseEnemyHp)) {
            paid.gold += normalGold * 4.0 * static_cast<double>(waves - paid.waves);
            break;
        }
        completedWave(true);
        ++paid.waves;
        paid.gold += 15.0 * normalGold;
        paid.exp += 15.0 * normalExp;
        // The wave now reached; haulers count whatever the hauler setting says.
        const int reached = onWaveNum;
        if (reached % 10 == 0) {
            paid.gold += stageBossGold;
            paid.exp += stageBossExp;
            paid.energy += bossEnergy + 5;
        } else if (reached % 5 == 0) {
            paid.gold += miniBossGold;
            paid.exp += miniBossExp;
            paid.energy += bossEnergy + 3;
        } else if (reached % 10 == 3 || reached % 10 == 8) {
            paid.gold += haulerGold;
            paid.exp += haulerExp;
            paid.energy += haulerEnergy;
        }
    }

    resGold = std::nearbyint(resGold) + paid.gold;
    addEnergy(paid.energy);
    UIManager* ui = UIManager::Instance;
    if (ui != nullptr) {
        ui->updateWavePanel();
        ui->updateResPanel();
    }

    // Shared evenly, also with towers whose bar is full. A share of 0 (no wave beaten) is not
    // given: a gift of 0 is how a full bar shows its ready-to-evolve marker.
    if (placed.count > 0 && TowerManager::Instance != nullptr) {
        const double share = std::nearbyint(paid.exp / placed.count);
        if (share != 0.0)
            for (const TowerPlacement* slot : TowerManager::Instance->placementsUseList)
                if (slot->thisTower != nullptr) slot->thisTower->giveExp(share, kFloatingTextSize, false, false, false);
    }

    lastOfflineProgress = paid;
    engine::Log::info("offline progress: " + paid.describe());
    if (ui == nullptr) return;
    ui->savedOfflineSecs = offlineSecs;
    setText(ui->offGoldPanelTimeText, "While you were away for <b><color=yellow>" +
                                          DurationText::daysHoursMinutes(offlineSecs) + "</color></b>,");
    setText(ui->offGoldPanelWavesText, "<color=yellow>+" + grouped(paid.waves) + "</color> Waves");
    setText(ui->offGoldPanelGoldText, "<color=yellow>+" + UIManager::shortNumber(paid.gold) + "</color> Gold");
    setText(ui->offGoldPanelBlocksText,
            "<color=yellow>+" + grouped(static_cast<double>(paid.energy)) + "</color> Energy");
    setText(ui->offGoldPanelExpText, "<color=yellow>+" + UIManager::shortNumber(paid.exp) + "</color> Kill Exp");
    if (ui->offGoldPanelMain != nullptr) ui->offGoldPanelMain->rect.anchoredPosition = kPanelPosition;
    if (ui->offGoldPanel != nullptr) ui->offGoldPanel->setActive(true);
}
