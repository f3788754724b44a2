#pragma once
#include <functional>
#include <map>
#include <string>
#include <variant>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Routine.h"


namespace engine {

class GameObject;
class Engine;
class SceneBinding;
struct PointerEvent;

// The argument a scene button or a delayed call passes to a bound method.
using MethodArg = std::variant<std::monostate, int, std::string, GameObject*>;

// Base of everything that lives on a scene object. The engine calls the virtual hooks; only
// active components on objects active in the hierarchy get updates and pointer callbacks.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    GameObject& gameObject() const { return *owner_; }
    Engine& engine() const;

    // Lifecycle.
    virtual void awake() {}
    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void lateUpdate() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationQuit() {}

    // Pointer callbacks: down on this object, every frame while held after a down on it, up after a
    // down on it (wherever the pointer is), and a tap when the up is over the same object.
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    virtual void onPointerClick(const PointerEvent&) {}

    // Takes the component's values from a scene file. Object references are names, resolved through
    // `binding` (which reports a missing name with the file and object). Unknown keys are errors
    // the component reports with binding.fail(...).
    virtual void configure(const nlohmann::json& /*props*/, SceneBinding& /*binding*/) {}

    // Updates run by ascending order, then in scene order. Managers document their order here.
    virtual int executionOrder() const { return 0; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Methods callable by name: from scene buttons and from delayed calls.
    using Method = std::function<void(const MethodArg&)>;
    void defineMethod(const std::string& name, Method method);
    template <class T>
    void defineMethod(const std::string& name, void (T::*fn)()) {
        T* self = static_cast<T*>(this);
        defineMethod(name, [self, fn](const MethodArg&) { (self->*fn)(); });
    }
    template <class T>
    void defineMethod(const std::string& name, void (T::*fn)(int)) {
        T* self = static_cast<T*>(this);
        defineMethod(name, [self, fn](const MethodArg& a) { (self->*fn)(std::holds_alternative<int>(a) ? std::get<int>(a) : 0); });
    }
    template <class T>
    void defineMethod(const std::string& name, void (T::*fn)(const std::string&)) {
        T* self = static_cast<T*>(this);
        defineMethod(name, [self, fn](const MethodArg& a) {
            (self->*fn)(std::holds_alternative<std::string>(a) ? std::get<std::string>(a) : std::string());
        });
    }
    template <class T>
    void defineMethod(const std::string& name, void (T::*fn)(GameObject*)) {
        T* self = static_cast<T*>(this);
        defineMethod(name, [self, fn](const MethodArg& a) {
            (self->*fn)(std::holds_alternative<GameObject*>(a) ? std::get<GameObject*>(a) : nullptr);
        });
    }
    bool hasMethod(const std::string& name) const { return methods_.count(name) != 0; }
    // Calls a defined method now; throws std::logic_error for an unknown name.
    void callMethod(const std::string& name, const MethodArg& arg = {});

    // Delayed calls by name, in real time; they run while paused and while the object is hidden.
    void invoke(const std::string& name, float delaySeconds);
    void cancelInvoke(const std::string& name);
    void cancelInvoke();
    bool isInvoking(const std::string& name) const;
    bool isInvoking() const;

    // Timed routines. The id stops one; stopAllRoutines stops this component's.
    int startRoutine(Routine routine);
    void stopRoutine(int id);
    void stopAllRoutines();

    // Type name the scene files use for this component ("Text", "Button", "GameManager").
    const std::string& typeName() const { return typeName_; }

private:
    friend class GameObject;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    std::string typeName_;
    std::map<std::string, Method> methods_;
    friend class Engine;
    friend class Scene;
};

}  // namespace engine
