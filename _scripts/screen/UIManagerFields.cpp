/*
 * Hands a scene entry's fields to the UIManager on the object that "screen" names, so that one
 * component can be filled from several entries.
 */
#include "_scripts/screen/UIManagerFields.h"

#include <nlohmann/json.hpp>

#include "_scripts/screen/UIManager.h"
#include "engine/core/SceneBinding.h"

void UIManagerFields::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    const auto screen = props.find("screen");
    if (screen == props.end() || !screen->is_string())
        binding.fail("UIManagerFields.screen: must name the object that carries the UIManager");
    nlohmann::json fields = props;
    // Dropped from a copy, since props is const and the key is meant for this component alone.
    fields.erase("screen");
    binding.component<UIManager>(screen->get<std::string>()).configure(fields, binding);
}
