#pragma once
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/ui/MethodBinding.h"

namespace engine {

class PropertyReader;
class SceneBinding;

// What a widget calls when the player uses it: the scene's method bindings, in order, then the
// listeners code added. Listeners read the widget's new state themselves.
class UiEvent {
public:
    void add(MethodBinding binding) { bindings_.push_back(std::move(binding)); }
    void addListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    const std::vector<MethodBinding>& bindings() const { return bindings_; }
    void invoke() const;

    // A single binding or a list of them (see MethodBinding); `what` names the property.
    void configure(const nlohmann::json& json, SceneBinding& binding, const std::string& what);

private:
    std::vector<MethodBinding> bindings_;
    std::vector<std::function<void()>> listeners_;
};

// Reads a widget's event property (a method binding or a list of them); absent keeps it empty.
void readUiEvent(PropertyReader& props, const char* key, UiEvent& out);

}  // namespace engine
