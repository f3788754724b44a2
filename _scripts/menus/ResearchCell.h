#pragma once
#include <string>

#include "_scripts/menus/ResearchUpgrades.h"
#include "_scripts/menus/UpgradeCellWidgets.h"
#include "engine/core/Component.h"

// One research upgrade in the research panel: its level, what the next purchase gives and costs,
// and the buy button, dimmed while the energy does not pay it or its tier is locked.
class ResearchCell : public engine::Component, public UpgradeCellWidgets {
public:
    // ---- Scene values, given by the research panel's cell table ----
    std::string cellId;
    int baseCost = 1;
    int maxLevel = 1;
    int tierNum = 1;
    // The icon's sprite.
    std::string iconSprite;
    // The row of the table that cellId names.
    const ResearchUpgrades::Upgrade* upgrade = nullptr;

    // ---- The pending purchase ----
    // Its energy price and the levels it buys (1 but for the multi-level upgrades).
    int useCost = 0;
    int purchaseMultAmt = 1;

    void awake() override;
    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;
    // A hidden cell puts both amount rows back at 1, so the panel always opens buying one level.
    void onDisable() override;

    // Redraws the cell and prices `amount` levels (one for the single-level upgrades).
    void updCell(int amount);
    // Enables the buy button while the energy pays the price; dimmed for a locked tier, a price
    // below 1 or a level below 0.
    void updButton();
    // Buys the shown levels when the button's state still holds (the energy pays the price, the
    // tier is open, the level is the one the price was worked out for); otherwise only redraws.
    void clickedUpgButton();
    // useAmt x useLvl, at least useAmt: a cell at level 0 shows what its first level gives.
    static int getIntUseAmt(int useAmt, int useLvl);

    // The tier is 2, 3 or 4 and not unlocked yet.
    bool tierLocked() const;

private:
    // The level useCost was worked out for.
    int pricedLevel = 0;
    int& level() const;
    bool offered() const;
};
