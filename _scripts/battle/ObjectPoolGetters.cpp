/*
 * Finds free pool elements with one shared search, firstHidden, whatever the element type. A
 * getter reserves nothing: until the caller shows the element, the next call returns the same one.
 * showAt does the whole sequence of finding, placing and showing for the plain object pools.
 */
#include "_scripts/battle/ByTowerType.h"
#include "_scripts/battle/EnemyHpBar.h"
#include "_scripts/battle/GoldTextTemplate.h"
#include "_scripts/battle/ObjectPoolManager.h"
#include "_scripts/battle/Projectile.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

// The pool getters and the shot pools. Being shown is the only mark of an element in use.

namespace {

// These two overloads let firstHidden treat a pool of objects and a pool of components alike.
engine::GameObject& objectOf(engine::GameObject& element) { return element; }
engine::GameObject& objectOf(engine::Component& element) { return element.gameObject(); }

template <class Element>
Element* firstHidden(const std::vector<Element*>& pool) {
    for (Element* element : pool)
        if (!objectOf(*element).activeSelf()) return element;
    return nullptr;
}

}  // namespace

engine::GameObject* ObjectPoolManager::getSceneObject(const std::vector<engine::GameObject*>& pool) {
    return firstHidden(pool);
}

engine::Text* ObjectPoolManager::getText(const std::vector<engine::Text*>& pool) { return firstHidden(pool); }

GoldTextTemplate* ObjectPoolManager::getGoldText(const std::vector<GoldTextTemplate*>& pool) { return firstHidden(pool); }

Projectile* ObjectPoolManager::getProjectile(const std::vector<Projectile*>& pool) { return firstHidden(pool); }

EnemyHpBar* ObjectPoolManager::getEnemyHpBar(const std::vector<EnemyHpBar*>& pool) { return firstHidden(pool); }

// For effects that may be dropped: with no manager or no hidden element the call does nothing.
void ObjectPoolManager::showAt(ObjectPool pool, engine::Vec3 at) {
    if (Instance == nullptr) return;
    engine::GameObject* element = getSceneObject(Instance->*pool);
    if (element == nullptr) return;
    // Placed before it is shown, so whatever starts on showing already starts at the right point.
    element->setWorldPosition(at);
    element->setActive(true);
}

const std::vector<Projectile*>& ObjectPoolManager::projectilesOfType(int towerType) const {
    // Returned by reference, so the empty list has to outlive the call.
    static const std::vector<Projectile*> none;
    return byTowerType(towerType, projectileDamage, projectileSupport, projectileDebuff, projectileSpecial, none);
}

const std::vector<engine::GameObject*>& ObjectPoolManager::impactsOfType(int towerType) const {
    static const std::vector<engine::GameObject*> none;
    return byTowerType(towerType, impactDamage, impactSupport, impactDebuff, impactSpecial, none);
}
