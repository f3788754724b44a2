#include "_scripts/battle/ObjectPoolManager.h"
#include "_scripts/battle/Projectile.h"
#include "engine/core/GameObject.h"

// The pool getters and the shot pools. Being shown is the only mark of an element in use.

engine::GameObject* ObjectPoolManager::getSceneObject(const std::vector<engine::GameObject*>& pool) {
    for (engine::GameObject* element : pool)
        if (!element->activeSelf()) return element;
    return nullptr;
}

Projectile* ObjectPoolManager::getProjectile(const std::vector<Projectile*>& pool) {
    for (Projectile* element : pool)
        if (!element->gameObject().activeSelf()) return element;
    return nullptr;
}

namespace {
template <class List>
const List& byTowerType(int towerType, const List& damage, const List& support, const List& debuff,
                        const List& special) {
    static const List none;
    switch (towerType) {
        case 1: return damage;
        case 2: return support;
        case 3: return debuff;
        case 4: return special;
        default: return none;
    }
}
}  // namespace

const std::vector<Projectile*>& ObjectPoolManager::projectilesOfType(int towerType) const {
    return byTowerType(towerType, projectileDamage, projectileSupport, projectileDebuff, projectileSpecial);
}

const std::vector<engine::GameObject*>& ObjectPoolManager::impactsOfType(int towerType) const {
    return byTowerType(towerType, impactDamage, impactSupport, impactDebuff, impactSpecial);
}
