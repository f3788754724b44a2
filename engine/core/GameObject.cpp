/*
 * Keeps an object's place in the scene tree, its activity there and the components attached to it.
 * A change of active flag or parent runs down the subtree through refreshHierarchyActivity, which
 * updates the cached component flags and then calls the enable or disable hooks. The transform is
 * relative to the parent, and world values are worked out on request by walking up the parents.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::setActive(bool active) {
    if (active == activeSelf_) return;
    activeSelf_ = active;
    // A root counts as having an active parent, so its own flag alone decides.
    refreshHierarchyActivity(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::refreshHierarchyActivity(bool parentActive) {
    bool now = parentActive && activeSelf_;
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        Engine& engine = scene_->engine();
        // All flags of this object are set before the first hook runs, so a hook that asks about a
        // sibling component gets the new state.
        for (auto& c : components_) {
            c->activeAndEnabled_ = now && c->enabled_;
            if (c->activeAndEnabled_) engine.noteActivation(*c);
        }
        if (scene_->live()) {
            for (auto& c : components_) {
                if (!c->enabled()) continue;
                Component* component = c.get();
                if (now) engine.callbackErrors.run(component, "onEnable", [component] { component->onEnable(); });
                else engine.callbackErrors.run(component, "onDisable", [component] { component->onDisable(); });
            }
        }
    }
    for (auto* child : children_) child->refreshHierarchyActivity(activeInHierarchy_);
}

void GameObject::setParent(GameObject* parent) {
    if (parent_ == parent) return;
    // An object is listed in one place, its parent's children or the scene's roots, and joins the
    // new list at the end.
    if (parent_) std::erase(parent_->children_, this);
    else std::erase(scene_->roots_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    else scene_->roots_.push_back(this);
    scene_->treeChanged();
    refreshHierarchyActivity(parent_ ? parent_->activeInHierarchy_ : true);
}

GameObject* GameObject::findChild(const std::string& name) const {
    for (auto* c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

// One walk up the parents gives position, yaw and scale together; asking each of the parent's
// separately would walk the chain again at every level.
GameObject::WorldFrame GameObject::worldFrame() const {
    if (!parent_) return {transform.position, transform.yaw, transform.scale};
    const WorldFrame p = parent_->worldFrame();
    // The offset is scaled by the parent, then turned by its yaw. A parent at x 10 with scale 2
    // and no yaw puts a child at local x 3 at world x 16.
    return {p.position + rotateYaw(transform.position * p.scale, p.yaw), p.yaw + transform.yaw, p.scale * transform.scale};
}

Vec3 GameObject::worldPosition() const { return worldFrame().position; }

void GameObject::setWorldPosition(Vec3 world) {
    if (!parent_) {
        transform.position = world;
        return;
    }
    const WorldFrame p = parent_->worldFrame();
    // Undoes worldFrame in reverse, yaw first and then scale: world x 16 under that parent gives
    // 6, then 3. An axis with zero scale cannot be undone and becomes 0.
    Vec3 local = rotateYaw(world - p.position, -p.yaw);
    Vec3 s = p.scale;
    transform.position = {s.x != 0 ? local.x / s.x : 0, s.y != 0 ? local.y / s.y : 0, s.z != 0 ? local.z / s.z : 0};
}

float GameObject::worldYaw() const { return parent_ ? parent_->worldYaw() + transform.yaw : transform.yaw; }

Vec3 GameObject::worldScale() const { return parent_ ? parent_->worldScale() * transform.scale : transform.scale; }

Component& GameObject::attach(std::unique_ptr<Component> component, std::string typeName) {
    Component& ref = *component;
    ref.owner_ = this;
    ref.engine_ = &scene_->engine();
    // Attaching to a hidden object leaves this false until the object shows.
    ref.activeAndEnabled_ = ref.enabled_ && activeInHierarchy_;
    if (typeName.empty()) {
        // Fallback name for components made in code: the demangled-ish type name is good enough
        // for messages.
        typeName = typeid(ref).name();
    }
    ref.typeName_ = std::move(typeName);
    components_.push_back(std::move(component));
    scene_->componentAdded(ref);
    return ref;
}

}  // namespace engine
