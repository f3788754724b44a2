#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"

namespace engine {

class GameObject;
class SceneBinding;

// A call a widget makes when the player uses it: a method by name on some component of the
// target object, with an optional int, text or object argument.
//
// Scene form: {"target": "UIManager", "method": "clickedMainMenuButton", "arg": 3}, where "arg"
// is a whole number, a text, or {"object": "Name"}.
struct MethodBinding {
    GameObject* target = nullptr;
    std::string method;
    MethodArg arg;

    // Reads the scene form; names are resolved through `binding`. `what` names the property in
    // error messages ("Button.onClick").
    static MethodBinding fromJson(const nlohmann::json& json, SceneBinding& binding, const std::string& what);

    // The first component on the target that defines the method; nullptr when none does.
    Component* receiver() const;
    // Calls the method. A missing target or method is logged as an error, never thrown: a broken
    // button must not take the game down.
    void invoke() const;
};

}  // namespace engine
