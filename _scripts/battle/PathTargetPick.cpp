/*
 * Keeps a running best over the enemies offered one by one. Callers filter with isPickable first,
 * as offer does not test it.
 */
#include "_scripts/battle/PathTargetPick.h"

#include "_scripts/battle/Enemy.h"
#include "_scripts/battle/EnemyManager.h"
#include "engine/core/GameObject.h"

PathTargetPick::PathTargetPick(const EnemyManager& enemies) : enemies_(enemies), waypoints_(enemies.pathUseList.size()) {}

bool PathTargetPick::isPickable(const Enemy& enemy) {
    return enemy.isInGameArea && enemy.currHp > 0.0 && enemy.savedHp > 0.0;
}

bool PathTargetPick::offer(Enemy& enemy) {
    // bestPathNum_ starts at 0 and only rises, so a negative onPathNum is refused here, before it
    // could serve as an index.
    if (enemy.onPathNum < bestPathNum_ || static_cast<std::size_t>(enemy.onPathNum) >= waypoints_) return false;
    if (enemy.onPathNum > bestPathNum_) {
        bestPathNum_ = enemy.onPathNum;
        // A higher path number wins at any distance: number 5 at distance 9 replaces number 4 at
        // distance 1.
        bestDistance_ = std::numeric_limits<float>::infinity();
    }
    const engine::Vec3 next = enemies_.pathUseList[static_cast<std::size_t>(enemy.onPathNum)]->worldPosition();
    const float d = engine::Vec3::distance(enemy.gameObject().worldPosition(), next);
    if (d >= bestDistance_) return false;
    best_ = &enemy;
    bestDistance_ = d;
    return true;
}

Enemy* PathTargetPick::furthestOnField(const EnemyManager& enemies) {
    PathTargetPick pick(enemies);
    for (Enemy* e : enemies.listCurrEnemies)
        if (isPickable(*e)) pick.offer(*e);
    return pick.best();
}
