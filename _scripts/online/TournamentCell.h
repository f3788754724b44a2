#pragma once
#include <cstdint>
#include <string>

#include "_scripts/menus/UpgradeCellWidgets.h"
#include "_scripts/online/TournamentUpgrades.h"
#include "engine/core/Component.h"

// One tournament upgrade in the shop: its level, what the next purchase gives and costs in
// tournament points, and the buy button, dimmed while the points do not pay it or its tier is locked.
class TournamentCell : public engine::Component, public UpgradeCellWidgets {
public:
    // ---- Scene values, given by the shop's cell table ----
    std::string cellId;
    int baseCost = 1;
    int maxLevel = 1;
    int tierNum = 1;
    std::string iconSprite;
    // The row of the table that cellId names.
    const TournamentUpgrades::Upgrade* upgrade = nullptr;

    // ---- The pending purchase ----
    // Its price in 64 bits (a sum beyond the points a balance can hold stays unaffordable), the
    // amount handed in by the panel and the levels it buys (1 but for the multi-level upgrades).
    std::int64_t useCost = 0;
    int purchaseMultAmt = 1;
    int boughtLevels = 1;

    void awake() override;
    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;

    // Redraws the cell and prices `amount` levels (one for the single-level upgrades).
    void updCell(int amount);
    // Buys the shown levels when the button's state still holds (points, tier, the level the price
    // was worked out for); otherwise only redraws.
    void clickedUpgButton();
    // useAmt x useLvl, at least useAmt.
    static int getIntUseAmt(int useAmt, int useLvl);

    // The cell's tier is 2 or 3 and not unlocked yet.
    bool tierLocked() const;

private:
    int pricedLevel = 0;
    int& level() const;
    // Not locked, not at its highest level, a level of 0 or more (a negative stored level would
    // sell levels below their price) and a price of at least 1.
    bool offered() const;
};
