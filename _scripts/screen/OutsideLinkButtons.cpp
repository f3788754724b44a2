/*
 * Ties page names in the scene's properties to button objects at load, then shows or hides each
 * button whenever the panel is enabled.
 */
#include "_scripts/screen/OutsideLinkButtons.h"

#include <algorithm>
#include <array>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/SceneBinding.h"

namespace {

using Page = UIManager::OutsidePage;

constexpr std::array<std::pair<std::string_view, Page>, 6> kPageNames{{
    {"guide", Page::Guide},
    {"wiki", Page::Wiki},
    {"terms", Page::Terms},
    {"privacy", Page::Privacy},
    {"store", Page::Store},
    {"community", Page::Community},
}};

}  // namespace

void OutsideLinkButtons::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    for (const auto& [key, value] : props.items()) {
        const auto* row = std::find_if(kPageNames.begin(), kPageNames.end(), [&](const auto& r) { return r.first == key; });
        // row is dereferenced below, so an unknown key must end in fail; names match exactly, so
        // "Wiki" is rejected.
        if (row == kPageNames.end()) binding.fail("OutsideLinkButtons." + key + ": not an outside page");
        if (!value.is_string()) binding.fail("OutsideLinkButtons." + key + ": must be an object name (text)");
        buttons_.emplace_back(row->second, &binding.object(value.get<std::string>()));
    }
}

void OutsideLinkButtons::onEnable() {
    // The address is asked for at each showing, so a link that changes meanwhile takes effect the
    // next time.
    for (const auto& [page, button] : buttons_) engine::setShown(button, !UIManager::outsidePageAddress(page).empty());
}
