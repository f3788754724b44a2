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
    if (hpText != nullptr) hpText->text = shortNumber(shownEnemyHp()) + " HP";
    updBossRushButton();
}

double UIManager::shownEnemyHp() {
    // Never below 1 and never infinite, whatever the record holds.
    const double h = std::max(1.0, std::nearbyint(GameManager::Instance->baseEnemyHp * Enemy::getEnemyHpGlobalBonus()));
    return std::isfinite(h) ? h : Enemy::kHpCeiling;
}
