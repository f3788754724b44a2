#include "_scripts/battle/Enemy.h"

#include <algorithm>
#include <cmath>

#include "_scripts/record/CommanderCells.h"
#include "_scripts/record/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/world/Animator.h"

namespace {

// Where a parked enemy waits, out of sight.
constexpr engine::Vec3 kParkedPosition{0.0f, 0.0f, -50.0f};

}  // namespace

void Enemy::awake() { animator = gameObject().getComponent<engine::Animator>(); }

void Enemy::spawnEnemy() {
    const GameManager& gm = *GameManager::Instance;
    // Every map of the game (0 to 5) walks at 4; only numbers above 20 would walk at 5.
    baseMoveSpeed = gm.onMapNum <= 20 ? 4.0f : 5.0f;
    const double h = std::max(1.0, gm.baseEnemyHp * getEnemyHpGlobalBonus() * handicap);
    currHp = maxHp = std::nearbyint(h);
    if (enemyType == kSwarm) {
        baseMoveSpeed *= 1.35f;
    } else if (enemyType == kTank) {
        currHp = gm.tankEnemyCurrHp;
        maxHp = gm.tankEnemyMaxHp;
        baseMoveSpeed *= 0.6f;
    } else if (enemyType == kNecromancer) {
        currHp = gm.techEnemyCurrHp;
        maxHp = gm.techEnemyMaxHp;
        baseMoveSpeed *= 0.8f;
    }
    savedHp = currHp;
    useMoveSpeed = calcUseMoveSpeed();
    if (!std::isfinite(currHp)) currHp = kHpCeiling;
    if (!std::isfinite(maxHp)) maxHp = kHpCeiling;
}

void Enemy::initEnemy() {
    currHp = 0.0;
    slowAmt = 0.0f;
    slowTimer = 0.0f;
    gameObject().setWorldPosition(kParkedPosition);
    onPathNum = 0;
    isInGameArea = false;
}

float Enemy::getEnemyHpGlobalBonus() {
    const GameManager& gm = *GameManager::Instance;
    float bonus = (1.0f - 0.02f * gm.resEnemyHp) * (1.0f - 0.03f * gm.artEnemyHp) * (1.0f - 0.03f * gm.techEnemyHp);
    // A commander off its slot reads 0: its factor is exactly 1.
    bonus *= 1.0f - 0.02f * CommanderCells::debuff(&Commander::row4_col1);
    if (gm.lbTitleNeverLucky) bonus *= 0.9f;
    return bonus;
}

float Enemy::getEnemySpeedGlobalBonus() {
    const GameManager& gm = *GameManager::Instance;
    if (!gm.settingsEnemySpeed) return 1.0f;
    float x = 1.0f;
    if (gm.isMapPerkActive("moveSpeed")) x = 1.0f - 0.1f * gm.getMapPerkBonus();
    x *= 1.0f - 0.02f * CommanderCells::debuff(&Commander::row3_col2);
    if (gm.lbTitleFalseStart) x *= 0.95f;
    return x;
}

float Enemy::calcUseMoveSpeed() const {
    const GameManager& gm = *GameManager::Instance;
    float v = baseMoveSpeed * getEnemySpeedGlobalBonus();
    if (slowTimer > 0.0f) v *= 1.0f - slowAmt;
    if (gm.spellWeakenActiveTime > 0.0f) {
        float w = 0.05f * gm.spellWeakenLvl;
        w *= 1.0f + 0.05f * CommanderCells::debuff(&Commander::row5_col2);
        if (gm.eventActive && gm.eventType == 4) w *= 1.1f;
        v *= 1.0f - w;
    }
    return std::max(1.0f, v);
}
