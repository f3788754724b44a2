// The perk and boost prices without a screen: the perks' squares, thresholds and growth, the
// boosts' exponent rules, and what one purchase of 1, 10, 100 or as many as affordable buys.
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "_scripts/menus/PrestigeCell.h"
#include "_scripts/menus/PrestigeTempCell.h"
#include "_scripts/record/GameManager.h"

namespace {

const GameManager::PrestigeTempBoost& boost(const char* id) { return *GameManager::findPrestigeTempBoost(id); }

TEST(PerkPrices, SquaresThresholdsAndGrowth) {
    struct Case {
        const char* id;
        double baseCost;
        int maxLevel;
        int level;
        double price;
    };
    double dpsGrowth = 1.0;
    for (int i = 10; i <= 60; ++i) dpsGrowth *= 1.025;
    const Case cases[] = {
        {"attSpeed", 100, 100, 1, 100},
        {"attSpeed", 100, 100, 59, std::nearbyint(100.0 * 59 * 59)},
        {"attSpeed", 100, 100, 60, 720000},
        {"attSpeed", 100, 100, 90, 100.0 * 90 * 90 * 5},
        {"dps", 100, 100, 60, std::nearbyint(720000 * dpsGrowth)},
        {"killExp", 1000, 25, 5, 1000.0 * 5 * 5 * 5 * 5 * 3.75},
        // 0.9 x 25 is 22.5 in float (rounded half up: 23), 22.49999... widened; 0.6 x 25 is 15.
        {"critChance", 10, 25, 22, 10.0 * 22 * 22 * 2},
        {"critChance", 10, 25, 23, 10.0 * 23 * 23 * 5},
        {"critChance", 10, 25, 14, 10.0 * 14 * 14},
        {"critChance", 10, 25, 15, 10.0 * 15 * 15 * 2},
        {"repeatCards", 1.5, 50, 3, 14},  // 13.5, half to even
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " at " + std::to_string(c.level));
        EXPECT_EQ(PrestigeCell::perkPrice(c.id, c.baseCost, c.maxLevel, c.level), c.price);
    }
}

TEST(PerkPrices, ExponentRulesStepAboveTheirBounds) {
    struct Case {
        const char* id;
        int lvl;
        int exponent;
    };
    const Case cases[] = {
        {"dps", 99, 4},         {"dps", 100, 5},          {"dps", 249, 5},         {"dps", 250, 6},
        {"dps", 5000, 12},      {"killExpPct", 24, 5},    {"killExpPct", 25, 6},   {"killExpPct", 250, 12},
        {"attSpeed", 9, 6},     {"attSpeed", 10, 8},      {"attSpeed", 13, 8},     {"attSpeed", 14, 10},
        {"attSpeed", 23, 12},   {"attSpeed", 24, 13},     {"swarmGold", 9, 5},     {"tankEnergy", 9, 5},
        {"tankEnergy", 10, 6},  {"tankEnergy", 24, 10},   {"bossEnergy", 24, 12},  {"spellCd", 9999, 5},
    };
    for (const Case& c : cases) {
        const GameManager::PrestigeTempBoost& b = boost(c.id);
        EXPECT_EQ(PrestigeTempCell::getCostMult(c.id, c.lvl, b.baseExponent), c.exponent) << c.id << " at " << c.lvl;
    }
    EXPECT_EQ(PrestigeTempCell::levelPrice(boost("dps"), 0), 5e6);
    EXPECT_EQ(PrestigeTempCell::levelPrice(boost("dps"), 99), 5e6 * std::pow(100.0, 4.0));
    EXPECT_EQ(PrestigeTempCell::levelPrice(boost("dps"), 100), 5e6 * std::pow(101.0, 5.0));
}

TEST(PerkPrices, BoostBatchesStopAtTheCapAndTheBalance) {
    const auto& duration = boost("spellDuration");  // maxLevel 5
    const auto p = [&](int k) { return PrestigeTempCell::levelPrice(duration, k); };
    PrestigeTempCell::Batch ten = PrestigeTempCell::priceBatch(duration, 3, 10, 0.0);
    EXPECT_EQ(ten.levels, 2);
    EXPECT_EQ(ten.price, p(3) + p(4));
    EXPECT_EQ(PrestigeTempCell::priceBatch(duration, 3, 100, 0.0).levels, 2);
    EXPECT_EQ(PrestigeTempCell::priceBatch(duration, 3, 1, 0.0).levels, 1);

    // As many as affordable: the first level always, then while the running sum is paid.
    const PrestigeTempCell::Batch none = PrestigeTempCell::priceBatch(duration, 0, 9999, 1.0);
    EXPECT_EQ(none.levels, 1);
    EXPECT_EQ(none.price, p(0));
    const PrestigeTempCell::Batch two = PrestigeTempCell::priceBatch(duration, 0, 9999, p(0) + p(1) + p(2) - 1.0);
    EXPECT_EQ(two.levels, 2);
    EXPECT_EQ(two.price, p(0) + p(1));
    EXPECT_EQ(PrestigeTempCell::priceBatch(duration, 0, 9999, 1e300).levels, 5) << "up to the cap";

    // The dearest boost bought all the way up stays a finite price.
    const auto& dps = boost("dps");
    const PrestigeTempCell::Batch huge = PrestigeTempCell::priceBatch(dps, 9000, 100, 0.0);
    EXPECT_TRUE(std::isfinite(huge.price));
    EXPECT_EQ(huge.levels, 100);
    const PrestigeTempCell::Batch all = PrestigeTempCell::priceBatch(dps, 0, 9999, std::numeric_limits<double>::max());
    EXPECT_TRUE(std::isfinite(all.price));
    EXPECT_EQ(all.levels, dps.maxLevel);

    // A batch ends before the first level whose price or running sum is not finite; no shipped
    // boost gets there, so these are made up (an unknown id takes its base exponent).
    struct Case {
        double basePrice;
        int exponent, amount, levels;
    };
    const double most = std::numeric_limits<double>::max();
    for (const Case c : {Case{1e308, 1, 10, 1}, Case{6e307, 0, 100, 2}, Case{6e307, 0, 9999, 2}}) {
        const GameManager::PrestigeTempBoost made{"madeUp", 1, 1000, c.basePrice, 'F', c.exponent};
        const PrestigeTempCell::Batch batch = PrestigeTempCell::priceBatch(made, 0, c.amount, most);
        EXPECT_EQ(batch.levels, c.levels) << c.basePrice << " x" << c.amount;
        EXPECT_TRUE(std::isfinite(batch.price)) << c.basePrice << " x" << c.amount;
    }
}

}  // namespace
