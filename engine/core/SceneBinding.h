#pragma once
#include <cstdlib>
#include <string>

namespace engine {

class GameObject;
class Component;

// What a component sees while it takes its values from a scene file: objects by name, and a way to
// stop the load with an error that names the file and the object.
class SceneBinding {
public:
    virtual ~SceneBinding() = default;
    // The object of that name in the scene being built (or a surviving one); fails the load when
    // there is none, or when the name is not unique.
    virtual GameObject& object(const std::string& name) = 0;
    // The component of type T on the named object; fails the load when it has none.
    template <class T>
    T& component(const std::string& objectName);
    [[noreturn]] virtual void fail(const std::string& what) = 0;
};

}  // namespace engine

#include "engine/core/GameObject.h"

template <class T>
T& engine::SceneBinding::component(const std::string& objectName) {
    GameObject& o = object(objectName);
    if (auto* c = o.getComponent<T>()) return *c;
    fail("object \"" + objectName + "\" has no component of the type this binding needs");
    std::abort();  // fail() never returns; the compiler cannot see that through a virtual call
}
