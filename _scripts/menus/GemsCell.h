#pragma once
#include <string>

#include "_scripts/menus/GemUpgrades.h"
#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// One gem upgrade in the gem shop: its level, what the next level gives, and the buy button with its
// price in gems, dimmed while the gems do not pay it; at the highest level the "MAX" cover instead.
class GemsMenu;

class GemsCell : public engine::Component {
public:
    // ---- Scene values, given by the gem shop's cell table ----
    std::string cellId;
    int cost = 1;
    int maxLevel = 1;
    // The row of the table that cellId names.
    const GemUpgrades::Upgrade* upgrade = nullptr;
    // The panel whose table names the cell; it redraws after a click.
    GemsMenu* menu = nullptr;

    // ---- Widgets ----
    engine::Image* frame = nullptr;
    engine::Image* icon = nullptr;
    engine::Text* titleText = nullptr;
    engine::Text* levelText = nullptr;
    engine::Text* descText = nullptr;
    engine::Button* upgButton = nullptr;
    engine::Image* upgButtonIcon = nullptr;
    engine::Text* upgButtonText = nullptr;
    engine::GameObject* maxCover = nullptr;

    void awake() override;
    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;

    // The purchase as the record stands now; the redraw shows it and a click re-checks it.
    GemUpgrades::Quote quote() const;
    // The quote the last redraw showed.
    const GemUpgrades::Quote& shownQuote() const { return shown_; }
    void updCell();
    // Buys one level when the quote still holds for the level it was shown for (the gems pay it,
    // below the highest level); otherwise nothing is paid and the panel redraws.
    void clickedUpgButton();
    // useAmt x useLvl, at least useAmt: a cell at level 0 shows what its first level gives.
    static int getIntUseAmt(int useAmt, int useLvl);

private:
    GemUpgrades::Quote shown_;
};
