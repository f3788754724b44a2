/*
 * Turns an event property into method bindings and later calls them, followed by the listeners
 * added in code.
 */
#include "engine/ui/UiEvent.h"

#include <nlohmann/json.hpp>

#include "engine/core/PropertyReader.h"

namespace engine {

void UiEvent::invoke() const {
    // Copies: a called method may rebind this very widget.
    auto bindings = bindings_;
    auto listeners = listeners_;
    for (const auto& b : bindings) b.invoke();
    for (const auto& l : listeners) l();
}

void UiEvent::configure(const nlohmann::json& json, SceneBinding& binding, const std::string& what) {
    // Replaces the bindings only; listeners added from code survive a new configure.
    bindings_.clear();
    if (!json.is_array()) {
        add(MethodBinding::fromJson(json, binding, what));
        return;
    }
    // The index goes into the name, so the second entry of "onClick" is known as "onClick[1]". An
    // empty array leaves no bindings.
    for (std::size_t i = 0; i < json.size(); ++i)
        add(MethodBinding::fromJson(json[i], binding, what + "[" + std::to_string(i) + "]"));
}

void readUiEvent(PropertyReader& props, const char* key, UiEvent& out) {
    if (const nlohmann::json* v = props.take(key)) out.configure(*v, props.binding(), props.propertyName(key));
}

}  // namespace engine
