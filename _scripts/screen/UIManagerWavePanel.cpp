// The HUD's wave panel and its boss-rush button.
#include <algorithm>
#include <cmath>
#include <string>

#include "_scripts/battle/Enemy.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/ui/Text.h"

void UIManager::updateWavePanel() {
    const GameManager& gm = *GameManager::Instance;
    if (waveText != nullptr) waveText->text = "Wave " + std::to_string(gm.onWaveNum);
    if (hpText != nullptr) {
        // Never below 1 and never infinite, whatever the record holds.
        double h = std::max(1.0, std::nearbyint(gm.baseEnemyHp * Enemy::getEnemyHpGlobalBonus()));
        if (!std::isfinite(h)) h = Enemy::kHpCeiling;
        hpText->text = shortNumber(h) + " HP";
    }
    updBossRushButton();
}
