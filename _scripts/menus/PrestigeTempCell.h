#pragma once
#include <string>
#include <string_view>

#include "_scripts/menus/PrestigeCellWidgets.h"
#include "_scripts/record/GameManager.h"
#include "engine/core/Component.h"

namespace engine {
class Image;
}  // namespace engine

// One of the run's three temporary boosts in the perk panel: the boost the record holds in its
// slot, its level, and the buy button for the levels the panel's amount choice asks for. The
// boosts open once all 16 permanent perks are unlocked.
class PrestigeTempCell : public engine::Component, public PrestigeCellWidgets {
public:
    // ---- Scene values: the slot and the frame, besides the shared widgets ----
    int cellNum = 1;
    engine::Image* frame = nullptr;

    // ---- Run values, set by each redraw ----
    std::string cellId;
    int maxLevel = 0;
    int levelsToUpgrade = 0;
    double useCost = 0.0;

    // The exponent of the price of one level bought from `lvl` under the boost's rule.
    static int getCostMult(std::string_view cellId, int lvl, int baseMult);
    // base x (k + 1)^e(k), in double.
    static double levelPrice(const GameManager::PrestigeTempBoost& boost, int k);
    // The levels one purchase buys from `level` and their price: one for amount 1; up to 10 or
    // 100 below the cap; as many as `points` pay for any other amount (the first level always).
    // A batch ends before the first level whose price or running sum is not finite.
    struct Batch {
        double price = 0.0;
        int levels = 0;
    };
    static Batch priceBatch(const GameManager::PrestigeTempBoost& boost, int level, int amount, double points);

    void awake() override;
    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;

    // The purchase of the panel's amount as the record stands: the slot's boost and level, the
    // levels and their price, and whether it can be bought now (16 perks unlocked, a known boost,
    // a level from 0 below the cap, a finite price the points pay). The redraw shows it; the click
    // works it out again.
    struct Quote {
        std::string cellId;
        int level = 0;
        Batch batch;
        bool enabled = false;
    };
    Quote quote() const;

    // Redraws the cell for the boost of its slot and prices the panel's amount.
    void updCell();
    // Buys the shown levels when the quote now is still the one shown and can be bought;
    // otherwise only redraws the panel.
    void clickedUpgButton();
    // The secret title: the first boost row reached whose flag is still down raises it; all six
    // in one run grant 'Divergent'.
    static void checkSecTitle(std::string_view cellId, int useLvl);
    // The record's boost id and level of slot 1..3; nullptr for any other slot.
    static std::string* slotType(GameManager& gm, int slot);
    static int* slotLevel(GameManager& gm, int slot);

private:
    int pricedLevel = 0;
};
