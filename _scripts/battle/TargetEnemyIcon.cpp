/*
 * Polls TowerManager::targetEnemy and copies the enemy's x and z, with a fixed height of its own.
 * It only ever hides the marker; showing it again is not done here.
 */
#include "_scripts/battle/TargetEnemyIcon.h"

#include "_scripts/battle/Enemy.h"
#include "_scripts/battle/TowerManager.h"
#include "engine/core/GameObject.h"

namespace {
// Just above the ground, so it draws over the path.
constexpr float kMarkerHeight = 0.051f;
}  // namespace

void TargetEnemyIcon::lateUpdate() {
    const TowerManager* towers = TowerManager::Instance;
    const Enemy* marked = towers != nullptr ? towers->targetEnemy : nullptr;
    // The pointer can still be set when the enemy's health is gone.
    if (marked == nullptr || marked->currHp <= 0.0) {
        gameObject().setActive(false);
        return;
    }
    const engine::Vec3 feet = marked->gameObject().worldPosition();
    gameObject().setWorldPosition({feet.x, kMarkerHeight, feet.z});
}
