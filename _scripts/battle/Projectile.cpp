/*
 * Flies a pooled shot for a fixed time, then shows a pooled impact in its place. launch fills in
 * the target fields and only then activates the object, since onEnable turns it towards that
 * target. Each update checks the target again, then moves the shot or ends it; initProjectile
 * clears target and timer for the next launch.
 */
#include "_scripts/battle/Projectile.h"

#include "_scripts/battle/Enemy.h"
#include "_scripts/battle/EnemyManager.h"
#include "_scripts/battle/Facing.h"
#include "_scripts/battle/ObjectPoolManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

void Projectile::launch(const std::vector<Projectile*>& pool, engine::Vec3 from, Enemy& target, float flightTime,
                        float speed, int shooterType) {
    Projectile* shot = ObjectPoolManager::getProjectile(pool);
    if (shot == nullptr) return;
    shot->gameObject().setWorldPosition(from);
    shot->targetEnemy = &target;
    // Kept to notice reuse: with 7 stored here, an enemy object that comes back with lifeNumber 8
    // no longer counts as the target.
    shot->targetLifeNumber = target.lifeNumber;
    shot->endTime = flightTime;
    shot->moveSpeed = speed;
    shot->towerType = shooterType;
    shot->gameObject().setActive(true);
}

engine::Vec3 Projectile::aimPoint(const Enemy& enemy) {
    const engine::Vec3 feet = enemy.gameObject().worldPosition();
    // The height counts from y = 0, since feet.y is not read: an enemyHeight of 2 aims at y = 1.
    return {feet.x, enemy.enemyHeight * 0.5f, feet.z};
}

void Projectile::onEnable() {
    if (targetEnemy != nullptr) faceAimPoint();
}

void Projectile::update() {
    spawnTimer += engine().time.deltaTime;
    if (!targetStillFlying()) {
        // The target died, left or was reused for another life: the shot just vanishes.
        initProjectile();
        return;
    }
    const engine::Vec3 aim = aimPoint(*targetEnemy);
    // Time decides the arrival, not distance, so the impact appears at the aim point even if the
    // shot has not reached it.
    if (spawnTimer < endTime) {
        faceAimPoint();
        engine::GameObject& object = gameObject();
        object.setWorldPosition(engine::Vec3::moveTowards(object.worldPosition(), aim,
                                                          moveSpeed * engine().time.deltaTime));
        return;
    }
    showImpact(aim);
    initProjectile();
}

void Projectile::initProjectile() {
    targetEnemy = nullptr;
    spawnTimer = 0.0f;
    gameObject().setActive(false);
}

bool Projectile::targetStillFlying() const {
    if (targetEnemy == nullptr || targetEnemy->lifeNumber != targetLifeNumber || targetEnemy->currHp <= 0.0) return false;
    const EnemyManager* enemies = EnemyManager::Instance;
    const auto waypoints = enemies != nullptr ? enemies->pathUseList.size() : 0;
    // Without an EnemyManager the count is 0 and this is false; a negative onPathNum turns into a
    // huge unsigned number and also gives false.
    return static_cast<std::size_t>(targetEnemy->onPathNum) < waypoints;
}

void Projectile::faceAimPoint() { faceTowards(gameObject(), aimPoint(*targetEnemy)); }

void Projectile::showImpact(engine::Vec3 at) {
    const ObjectPoolManager* pools = ObjectPoolManager::Instance;
    if (pools == nullptr) return;
    engine::GameObject* impact = ObjectPoolManager::getSceneObject(pools->impactsOfType(towerType));
    if (impact == nullptr) return;
    impact->setWorldPosition(at);
    impact->setActive(true);
}
