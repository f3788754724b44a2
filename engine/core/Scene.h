#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class Engine;

// Owns a tree of objects. Names are unique where code looks objects up by name; the scene loader
// enforces it for scene files.
class Scene {
public:
    Scene(Engine& engine, std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return name_; }
    Engine& engine() const { return *engine_; }

    GameObject& createObject(const std::string& name, GameObject* parent = nullptr);
    GameObject* find(const std::string& name) const;
    const std::vector<GameObject*>& roots() const { return roots_; }

    // Depth-first, parents before children, in the order they were added.
    void forEachObject(const std::function<void(GameObject&)>& fn) const;
    // Every component in scene order; cached until the tree changes.
    const std::vector<Component*>& componentsInOrder() const;

    // Runs awake on every component, then onEnable on the active ones. Objects added to a live
    // scene are woken at once.
    void bringToLife();
    bool live() const { return live_; }
    // Changes whenever an object or component is added or moved.
    std::uint64_t version() const { return version_; }

    // Moves a root object (with its subtree) into another scene, for objects that survive a scene
    // change. Components that were not awake yet wake when the target scene is live.
    void moveRootTo(GameObject& root, Scene& target);

private:
    friend class GameObject;
    void componentAdded(Component& c);
    // Takes a copy of the list: an awake may change the tree.
    void wake(std::vector<Component*> components);
    void treeChanged() {
        orderDirty_ = true;
        ++version_;
    }
    void index(GameObject& obj);

    Engine* engine_;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> owned_;
    std::vector<GameObject*> roots_;
    std::multimap<std::string, GameObject*> byName_;
    mutable std::vector<Component*> order_;
    mutable bool orderDirty_ = true;
    bool live_ = false;
    std::uint64_t version_ = 0;
};

}  // namespace engine
