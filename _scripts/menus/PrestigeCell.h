#pragma once
#include <string>

#include "_scripts/menus/PrestigeCellWidgets.h"
#include "_scripts/record/GameManager.h"
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}  // namespace engine

// One permanent prestige perk in the perk panel: "Locked" until the unlock draw picks it, then its
// level, what it gives and the buy button for the next level, dimmed while the points do not pay it.
class PrestigeCell : public engine::Component, public PrestigeCellWidgets {
public:
    // ---- Scene values, given by the perk panel's cell table ----
    std::string cellId;
    double baseCost = 1.0;
    int maxLevel = 1;
    // The row of the perk table that cellId names.
    const GameManager::PrestigeUnlock* upgrade = nullptr;

    // ---- Widgets ----
    engine::GameObject* unlockedPanel = nullptr;
    engine::GameObject* lockedPanel = nullptr;

    // The price of the next level, worked out by the last redraw.
    double useCost = 0.0;

    void awake() override;
    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;

    // The price of the level after `level` (for 1 <= level < maxLevel): baseCost x L x L, x 5 from
    // 90 % of maxLevel or x 2 from 60 % (float thresholds, rounded half up), the growth of "dps",
    // "goldDrop" and "killExp" from level 10, and "killExp"'s own product; half to even last.
    static double perkPrice(std::string_view cellId, double baseCost, int maxLevel, int level);
    // What the description shows at `level`: step x level, at least the step, scaled by the placed
    // debuff commander's talent cell of the perk, rounded half up in float.
    static int shownAmount(const GameManager::PrestigeUnlock& perk, int level);

    // The next level's purchase as the record stands: the level it is worked out for, its price
    // (0 while locked or at the cap, unpriced) and whether it can be bought now (unlocked, below
    // the cap, a finite price the points pay). The redraw shows it; the click works it out again.
    struct Quote {
        int level = 0;
        double price = 0.0;
        bool enabled = false;
    };
    Quote quote() const;

    // Redraws the cell and prices its next level.
    void updCell();
    // Buys one level when the quote now is still the one shown and can be bought; otherwise only
    // redraws the panel.
    void clickedUpgButton();

    int level() const;

private:
    int pricedLevel = 0;
};
