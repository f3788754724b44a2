// The tech-point price of tech levels: the factor near the top, the caps of the multi-level nodes,
// the amount limited to the levels left, and prices beyond what an int balance holds.
#include <climits>
#include <stdexcept>

#include <gtest/gtest.h>

#include "_scripts/menus/TechNodes.h"

namespace {

const TechNodes::Node& node(const char* id) {
    const TechNodes::Node* found = TechNodes::find(id);
    if (found == nullptr) throw std::invalid_argument(id);
    return *found;
}

TEST(TechPrices, LevelsGrowWithTheLevelAndTheFactorNearTheTopAndTheCapsHold) {
    struct Case {
        const char* id;
        int baseCost, maxLevel, level, amount;
        long long price;
        int levels;
    };
    const Case cases[] = {
        {"dps", 5, 2500, 4, 1, 25, 1},
        {"dps", 5, 2500, 4, 10, 425, 10},          // 25 + 30 + ... + 50, then 4 x 50: each level capped at 50
        {"goldDropPct", 10, 2500, 99, 1, 1000, 1},  // 1,000 is no more than the cap
        {"goldDropPct", 10, 2500, 119, 1, 750, 1},  // 1,200 turns into 750
        {"attSpeed", 10, 25, 14, 1, 150, 1},
        {"attSpeed", 10, 25, 15, 1, 320, 1},        // from 0.6 x 25 = 15: doubled
        {"attSpeed", 10, 25, 22, 1, 460, 1},        // 0.9 x 25 = 22.5 rounds half up to 23
        {"attSpeed", 10, 25, 23, 1, 1200, 1},       // five times
        {"attSpeed", 10, 25, 23, 1000, 1200, 1},    // a single-level node sells one level whatever the amount
        {"killExp", 10, 2500, 2497, 1000, 3000, 3}, // three below the top: three levels, charged for three
        {"killExp", 10, 2500, 2500, 10, 0, 0},      // nothing left to sell
        {"dps", 5, 2500, -2, 1, 0, 1},              // a stored level below 0 has no price
        {"mapPerks", 2000000000, 10, 9, 1, TechNodes::kUnaffordable, 1},  // 1e11 would wrap in 32 bits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " at level " + std::to_string(c.level) + " x" + std::to_string(c.amount));
        EXPECT_EQ(TechNodes::price(node(c.id), c.baseCost, c.maxLevel, c.level, c.amount), c.price);
        EXPECT_EQ(TechNodes::levelsBought(node(c.id), c.maxLevel, c.level, c.amount), c.levels);
    }
}

// The largest inputs the scene and the record allow still give a price, never a wrapped one.
TEST(TechPrices, TheLargestPricesStopAtUnaffordable) {
    EXPECT_EQ(TechNodes::price(node("range"), INT_MAX, 25, 24, 1), TechNodes::kUnaffordable);
    EXPECT_EQ(TechNodes::price(node("goldDrop"), INT_MAX, INT_MAX, INT_MAX - 1000, 1000), 100000);
    EXPECT_GT(TechNodes::kUnaffordable, INT_MAX);
}

}  // namespace
