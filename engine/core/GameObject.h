#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Scene;

struct Transform {
    Vec3 position;        // relative to the parent
    float yaw = 0.0f;     // degrees about the vertical axis, relative to the parent
    Vec3 scale{1.0f, 1.0f, 1.0f};
};

// Layout of a UI object on the canvas (1080 x 1920, origin top-left, y down). Anchors are
// fractions of the parent rect; with equal min and max the object keeps its size.
struct RectTransform {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;  // pivot offset from the anchor point, in the parent's units
    Vec2 sizeDelta{100.0f, 100.0f};
    // Draws the object and everything under it this many times larger, about its pivot: its
    // children keep their positions and sizes in its own units, text grows with it, and taps
    // land where the drawing is. Its own place in the parent is unchanged.
    float scale = 1.0f;
};

class GameObject {
public:
    GameObject(Scene& scene, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return name_; }
    Scene& scene() const { return *scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Calls onEnable / onDisable on the components whose activity changes, in scene order.
    void setActive(bool active);

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    void setParent(GameObject* parent);
    GameObject* findChild(const std::string& name) const;  // direct children only

    Transform transform;
    Vec3 worldPosition() const;
    void setWorldPosition(Vec3 world);
    float worldYaw() const;
    Vec3 worldScale() const;

    bool hasRect = false;  // a UI object, laid out on the canvas
    RectTransform rect;

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = makeComponent<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        attach(std::move(owned));
        return ref;
    }
    Component& attach(std::unique_ptr<Component> component, std::string typeName = {});

    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* getComponentInChildren() const {
        if (auto* t = getComponent<T>()) return t;
        for (auto* child : children_)
            if (auto* t = child->getComponentInChildren<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;
    struct WorldFrame {
        Vec3 position;
        float yaw;
        Vec3 scale;
    };
    WorldFrame worldFrame() const;
    void refreshHierarchyActivity(bool parentActive);
    Scene* scene_;
    std::string name_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

// Shows or hides an object, or a component's object, that the scene may leave unbound: screens
// bind many optional objects, and an unbound one is simply not there.
inline void setShown(GameObject* object, bool shown) {
    if (object != nullptr) object->setActive(shown);
}
template <class T>
    requires requires(T* component) { component->gameObject(); }
void setShown(T* component, bool shown) {
    if (component != nullptr) component->gameObject().setActive(shown);
}

}  // namespace engine
