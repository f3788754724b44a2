/*
 * Turns a JSON description of a call into a target, a method name and an optional argument, and
 * carries the call out later. fromJson checks the shape and resolves object names through the
 * SceneBinding. Whether the target has such a method is decided only in invoke, by way of
 * receiver.
 */
#include "engine/ui/MethodBinding.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneBinding.h"

namespace engine {

MethodBinding MethodBinding::fromJson(const nlohmann::json& json, SceneBinding& binding, const std::string& what) {
    if (!json.is_object()) binding.fail(what + ": expected {\"target\": ..., \"method\": ...}, got " + json.dump());
    for (const auto& [key, value] : json.items())
        if (key != "target" && key != "method" && key != "arg") binding.fail(what + ": unknown key \"" + key + "\"");
    auto target = json.find("target");
    auto method = json.find("method");
    if (target == json.end() || !target->is_string()) binding.fail(what + ": \"target\" must be an object name");
    // The type is tested before get_ref, which throws on a value that is not a string.
    if (method == json.end() || !method->is_string() || method->get_ref<const std::string&>().empty())
        binding.fail(what + ": \"method\" must be a method name");

    MethodBinding out;
    // Kept as a plain pointer that owns nothing, so the object must outlive the binding.
    out.target = &binding.object(target->get<std::string>());
    out.method = method->get<std::string>();
    if (auto arg = json.find("arg"); arg != json.end()) {
        // Only JSON integers pass: 2 is accepted, while 2.0 is a float and ends in the failure
        // below. Without "arg" the argument stays as default constructed.
        if (arg->is_number_integer()) {
            out.arg = arg->get<int>();
        } else if (arg->is_string()) {
            out.arg = arg->get<std::string>();
        } else if (arg->is_object() && arg->size() == 1 && arg->contains("object") && (*arg)["object"].is_string()) {
            out.arg = &binding.object((*arg)["object"].get<std::string>());
        } else {
            binding.fail(what + ": \"arg\" must be a whole number, a text or {\"object\": \"Name\"}, got " + arg->dump());
        }
    }
    return out;
}

// The first component in the target's order that knows the method wins. The search is repeated on
// each call, so it follows changes to the component list.
Component* MethodBinding::receiver() const {
    if (!target) return nullptr;
    for (const auto& c : target->components())
        if (c->hasMethod(method)) return c.get();
    return nullptr;
}

void MethodBinding::invoke() const {
    if (Component* c = receiver()) {
        c->callMethod(method, arg);
        return;
    }
    // A missing target or method is logged and the call dropped, so the caller carries on.
    Log::error("no component on \"" + (target ? target->name() : std::string("(no target)")) + "\" has the method \"" +
               method + "\"");
}

}  // namespace engine
