#pragma once
#include <utility>
#include <vector>

#include "_scripts/screen/UIManager.h"
#include "engine/core/Component.h"

// The buttons of outside pages on a panel: each time the panel shows, a button whose page has no
// address here (the game has no such page, or the remote link is empty) is hidden, the others
// shown. Properties: a page name ("guide", "wiki", "terms", "privacy", "store", "community") to
// the button's object.
class OutsideLinkButtons : public engine::Component {
public:
    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;
    void onEnable() override;

private:
    std::vector<std::pair<UIManager::OutsidePage, engine::GameObject*>> buttons_;
};
