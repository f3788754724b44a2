/*
 * Finds a hidden object or shot and picks the shot and impact lists of a tower type. The element
 * found is still hidden, so it must be shown before the next request, or that request returns it
 * again.
 */
#include "_scripts/battle/ByTowerType.h"
#include "_scripts/battle/ObjectPoolManager.h"
#include "_scripts/battle/Projectile.h"
#include "engine/core/GameObject.h"

// The pool getters and the shot pools. Being shown is the only mark of an element in use.

engine::GameObject* ObjectPoolManager::getSceneObject(const std::vector<engine::GameObject*>& pool) {
    for (engine::GameObject* element : pool)
        if (!element->activeSelf()) return element;
    // Reached for an empty pool as well as for one fully in use; callers must expect null.
    return nullptr;
}

Projectile* ObjectPoolManager::getProjectile(const std::vector<Projectile*>& pool) {
    for (Projectile* element : pool)
        if (!element->gameObject().activeSelf()) return element;
    return nullptr;
}

const std::vector<Projectile*>& ObjectPoolManager::projectilesOfType(int towerType) const {
    // Static because a reference to it leaves the function.
    static const std::vector<Projectile*> none;
    return byTowerType(towerType, projectileDamage, projectileSupport, projectileDebuff, projectileSpecial, none);
}

const std::vector<engine::GameObject*>& ObjectPoolManager::impactsOfType(int towerType) const {
    static const std::vector<engine::GameObject*> none;
    return byTowerType(towerType, impactDamage, impactSupport, impactDebuff, impactSpecial, none);
}
