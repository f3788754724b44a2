#pragma once
#include <array>
#include <climits>
#include <span>
#include <string_view>

class Commander;
class GameManager;

// The 19 research upgrades as one table: the record field each raises, how its description amount
// grows, the talent cell of the exotic commander that scales that amount, the recalculation a
// purchase runs, and how its levels are priced. Which tier holds an upgrade, its base cost, its
// highest level and its icon are scene values (the research panel's cell table).
class ResearchUpgrades {
public:
    // How a bulk purchase from below level 750 prices its levels.
    enum class BulkBelow750 {
        asLevels,  // like any other bulk purchase, level by level
        underCap,  // a level within its band's cap costs L' x i x baseCost instead
        every,     // every level costs L' x i x baseCost, with no cap
    };
    struct Upgrade {
        std::string_view cellId;
        int GameManager::*level = nullptr;
        int amountStep = 1;
        // Scales the description amount while the exotic commander is placed; none when null.
        int Commander::*commanderCell = nullptr;
        // Run after a purchase; none when null.
        void (GameManager::*recalc)() = nullptr;
        // The tier whose amount row sets how many levels one purchase buys; 0 for the upgrades
        // bought one level at a time.
        int amountRowTier = 0;
        // Multi-level upgrades: the most one level costs, by the band of the level it is bought
        // from (up to 999, 1000, 2500, 5000, 10000, 20000 and above).
        std::array<int, 6> levelCaps{};
        BulkBelow750 bulkBelow750 = BulkBelow750::asLevels;
        // Single-level upgrades: the price grows with the square of the next level.
        bool squaredPrice = false;
        // The highest maxLevel the scene may give (an effect that must stay positive).
        int highestMaxLevel = INT_MAX;

        bool multiLevel() const { return amountRowTier > 0; }
    };

    static std::span<const Upgrade> all();
    // The upgrade of that key, or null.
    static const Upgrade* find(std::string_view cellId);

    // Prices are worked out in 64 bits and stop at this, far above the energy ceiling, so a price
    // too large for an int is never affordable instead of wrapping to a small or negative one.
    static constexpr int kPriceCeiling = INT_MAX;

    // The price of the next level of a single-level upgrade at `level`: baseCost x (L + 1) (squared
    // for the squared ones), x 5 from 0.9 x maxLevel and x 2 from 0.6 x maxLevel in tiers 1 to 3.
    // 0 (never offered) for a level below 0 or a base cost below 1.
    static int singlePrice(const Upgrade& upgrade, int baseCost, int maxLevel, int tierNum, int level);
    // The price of `amount` levels of a multi-level upgrade from `level` (the caller limits the
    // amount to the levels left). 0 (never offered) for a level below 0, a base cost below 1 or an
    // amount below 1.
    static int multiPrice(const Upgrade& upgrade, int baseCost, int level, int amount);

    // The amount rows and the "(xN)" lines show once any of the tier-1 multi-level upgrades
    // ("dps", "goldDrop", "prestigePts") is past level 99.
    static bool bulkBuyingShown(const GameManager& gm);
};
