#pragma once
#include <functional>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Routine.h"


namespace engine {

class GameObject;
class Engine;
class SceneBinding;
struct PointerEvent;
struct WheelEvent;

// The argument a scene button or a delayed call passes to a bound method.
using MethodArg = std::variant<std::monostate, int, std::string, GameObject*>;

// The hooks the frame loop walks, as bits: each pass visits only the components whose type
// overrides its hook (see hooksOf).
using HookMask = std::uint8_t;
namespace hook {
constexpr HookMask start = 1, fixedUpdate = 2, update = 4, lateUpdate = 8, applicationPause = 16, applicationQuit = 32;
constexpr HookMask all = 63;
// The hooks that wait for a component's start.
constexpr HookMask perFrame = start | fixedUpdate | update | lateUpdate;
}  // namespace hook

// Base of everything that lives on a scene object. The engine calls the virtual hooks; only
// active components on objects active in the hierarchy get updates and pointer callbacks.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    GameObject& gameObject() const { return *owner_; }
    Engine& engine() const { return *engine_; }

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
    // A wheel turn over this object or one below it: the engine offers it to the object under the
    // pointer, then to its parents, and stops at the first object where a component takes it.
    virtual bool onWheel(const WheelEvent&) { return false; }

    // Takes the component's values from a scene file. Object references are names, resolved through
    // `binding` (which reports a missing name with the file and object). Unknown keys are errors
    // the component reports with binding.fail(...).
    virtual void configure(const nlohmann::json& /*props*/, SceneBinding& /*binding*/) {}
    // Runs once every component of the scene has its values, in the same order: the place for
    // checks that span several objects (a list whose entries configure after their owner). A fault
    // stops the load through binding.fail(...), as in configure.
    virtual void checkConfigured(SceneBinding& /*binding*/) {}

    // Updates run by ascending order, then in scene order. Managers document their order here.
    virtual int executionOrder() const { return 0; }

    bool enabled() const { return enabled_; }
    bool hasOwner() const { return owner_ != nullptr; }
    void setEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy; kept as a flag, since every pass asks it.
    bool isActiveAndEnabled() const { return activeAndEnabled_; }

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

    // The hooks of this component's type that the frame loop calls; every hook unless the
    // component was made through makeComponent.
    HookMask hooks() const { return hooks_; }

private:
    template <class T, class... Args>
    friend std::unique_ptr<T> makeComponent(Args&&... args);
    friend class GameObject;
    GameObject* owner_ = nullptr;
    Engine* engine_ = nullptr;  // the owner's scene's; objects never move between engines
    bool enabled_ = true;
    bool activeAndEnabled_ = false;  // enabled_ and the owner active in the hierarchy
    bool awoken_ = false;
    bool started_ = false;
    HookMask hooks_ = hook::all;
    std::string typeName_;
    std::map<std::string, Method> methods_;
    friend class Engine;
    friend class Scene;
};

// The hooks a component type overrides, found from its type when it is compiled: a type that
// keeps Component's own empty hook has `&T::hook` of Component's member type. An override the
// check cannot see (declared private) counts as an override, so a pass may visit too many
// components, never too few.
template <class T>
constexpr HookMask hooksOf() {
    static_assert(std::is_base_of_v<Component, T>);
    HookMask mask = 0;
    if (!requires { requires std::is_same_v<decltype(&T::start), decltype(&Component::start)>; }) mask |= hook::start;
    if (!requires { requires std::is_same_v<decltype(&T::fixedUpdate), decltype(&Component::fixedUpdate)>; })
        mask |= hook::fixedUpdate;
    if (!requires { requires std::is_same_v<decltype(&T::update), decltype(&Component::update)>; }) mask |= hook::update;
    if (!requires { requires std::is_same_v<decltype(&T::lateUpdate), decltype(&Component::lateUpdate)>; })
        mask |= hook::lateUpdate;
    if (!requires { requires std::is_same_v<decltype(&T::onApplicationPause), decltype(&Component::onApplicationPause)>; })
        mask |= hook::applicationPause;
    if (!requires { requires std::is_same_v<decltype(&T::onApplicationQuit), decltype(&Component::onApplicationQuit)>; })
        mask |= hook::applicationQuit;
    return mask;
}

// Makes a component that knows its type's hooks. The registry's factories and
// GameObject::addComponent make every component this way.
template <class T, class... Args>
std::unique_ptr<T> makeComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    component->hooks_ = hooksOf<T>();
    return component;
}

}  // namespace engine
