/*
 * Keeps a component's enabled state and its table of methods callable by name, and passes delayed
 * calls and routines to the engine's scheduler with the component itself as their key. setEnabled
 * refreshes the cached flag before it calls a hook, so the hook sees the new state. Delayed calls
 * and routines need the engine pointer that GameObject::attach sets.
 */
#include "engine/core/Component.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

Component::~Component() {
    if (owner_) owner_->scene().engine().scheduler.forget(*this);
}

// Before the component has an owner only the setting is stored; attach combines it with the
// object's activity later.
void Component::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (!owner_) return;
    activeAndEnabled_ = enabled && owner_->activeInHierarchy();
    if (enabled) engine().noteActivation(*this);
    // On a hidden object no hook runs now; refreshHierarchyActivity sends onEnable once the object
    // shows, if the component is still enabled.
    if (!owner_->activeInHierarchy() || !owner_->scene().live()) return;
    if (enabled) engine().callbackErrors.run(this, "onEnable", [this] { onEnable(); });
    else engine().callbackErrors.run(this, "onDisable", [this] { onDisable(); });
}

void Component::defineMethod(const std::string& name, Method method) { methods_[name] = std::move(method); }

void Component::callMethod(const std::string& name, const MethodArg& arg) {
    auto it = methods_.find(name);
    if (it == methods_.end())
        throw std::logic_error("no method \"" + name + "\" on " + typeName_ + " of \"" + (owner_ ? owner_->name() : "?") + "\"");
    it->second(arg);
}

void Component::invoke(const std::string& name, float delaySeconds) {
    if (!hasMethod(name)) callMethod(name);  // reports the unknown name at the call site
    engine().scheduler.invoke(*this, name, engine().time.time + delaySeconds);
}

void Component::cancelInvoke(const std::string& name) { engine().scheduler.cancelInvoke(*this, name); }
void Component::cancelInvoke() { engine().scheduler.cancelInvokes(*this); }
bool Component::isInvoking(const std::string& name) const { return engine().scheduler.isInvoking(*this, name); }
bool Component::isInvoking() const { return engine().scheduler.isInvoking(*this); }

int Component::startRoutine(Routine routine) {
    return engine().scheduler.startRoutine(*this, std::move(routine), engine().time.time);
}
void Component::stopRoutine(int id) { engine().scheduler.stopRoutine(*this, id); }
void Component::stopAllRoutines() { engine().scheduler.stopRoutines(*this); }

}  // namespace engine
