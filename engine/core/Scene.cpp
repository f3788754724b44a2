#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

Scene::Scene(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

Scene::~Scene() {
    // Children first is not needed: components only reach the scheduler when destroyed.
    owned_.clear();
}

GameObject& Scene::createObject(const std::string& name, GameObject* parent) {
    owned_.push_back(std::make_unique<GameObject>(*this, name));
    GameObject& obj = *owned_.back();
    roots_.push_back(&obj);
    index(obj);
    treeChanged();
    if (parent) obj.setParent(parent);
    return obj;
}

void Scene::index(GameObject& obj) { byName_.emplace(obj.name(), &obj); }

GameObject* Scene::find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

void Scene::forEachObject(const std::function<void(GameObject&)>& fn) const {
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        fn(o);
        for (auto* c : o.children()) walk(*c);
    };
    for (auto* r : roots_) walk(*r);
}

const std::vector<Component*>& Scene::componentsInOrder() const {
    if (orderDirty_) {
        order_.clear();
        forEachObject([&](GameObject& o) {
            for (auto& c : o.components()) order_.push_back(c.get());
        });
        orderDirty_ = false;
    }
    return order_;
}

void Scene::componentAdded(Component& c) {
    treeChanged();
    if (!live_) return;
    c.awoken_ = true;
    engine_->callbackErrors.run(&c, "awake", [&c] { c.awake(); });
    if (c.isActiveAndEnabled()) engine_->callbackErrors.run(&c, "onEnable", [&c] { c.onEnable(); });
}

void Scene::bringToLife() {
    if (live_) return;
    wake(componentsInOrder());
}

void Scene::wake(std::vector<Component*> components) {
    // Only the components woken here get their first onEnable: one that was already awake (moved
    // in from a live scene, or woken by a move during an awake below) has had it.
    std::vector<Component*> woken;
    for (auto* c : components) {
        if (c->awoken_) continue;
        c->awoken_ = true;
        woken.push_back(c);
        engine_->callbackErrors.run(c, "awake", [c] { c->awake(); });
    }
    live_ = true;
    for (auto* c : woken)
        if (c->isActiveAndEnabled()) engine_->callbackErrors.run(c, "onEnable", [c] { c->onEnable(); });
}

void Scene::moveRootTo(GameObject& root, Scene& target) {
    if (root.parent() != nullptr) root.setParent(nullptr);
    std::erase(roots_, &root);
    std::vector<GameObject*> subtree;
    std::vector<Component*> moved;
    std::function<void(GameObject&)> collect = [&](GameObject& o) {
        subtree.push_back(&o);
        for (auto* c : o.children()) collect(*c);
    };
    collect(root);
    for (auto* o : subtree) {
        for (auto& c : o->components()) moved.push_back(c.get());
        auto it = std::find_if(owned_.begin(), owned_.end(), [o](auto& p) { return p.get() == o; });
        target.owned_.push_back(std::move(*it));
        owned_.erase(it);
        for (auto n = byName_.begin(); n != byName_.end();) {
            if (n->second == o) n = byName_.erase(n);
            else ++n;
        }
        o->scene_ = &target;
        target.index(*o);
    }
    target.roots_.push_back(&root);
    treeChanged();
    target.treeChanged();
    // Objects that arrive in a live scene live from then on, as if they had been added to it; a
    // scene not yet live wakes them with the rest of its objects.
    if (target.live_) target.wake(std::move(moved));
}

}  // namespace engine
