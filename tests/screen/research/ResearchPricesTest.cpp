// The energy price of research levels and the amount a cell's description shows.
#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "_scripts/menus/ResearchCell.h"
#include "_scripts/menus/ResearchUpgrades.h"

namespace {

const ResearchUpgrades::Upgrade& upgrade(const char* id) {
    const ResearchUpgrades::Upgrade* found = ResearchUpgrades::find(id);
    if (found == nullptr) throw std::invalid_argument(id);
    return *found;
}

TEST(ResearchPrices, SingleLevelsGrowWithTheLevelAndDoubleThenQuintupleNearTheTop) {
    struct Case {
        const char* id;
        int baseCost, maxLevel, tierNum, level, price;
    };
    const Case cases[] = {
        {"range", 10, 100, 1, 9, 1000},          // squares (L + 1), before any tier factor
        {"critDmg", 10, 25, 1, 14, 150},
        {"critDmg", 10, 25, 1, 15, 320},         // from 0.6 x 25 = 15: doubled
        {"critDmg", 10, 25, 1, 22, 460},
        {"critDmg", 10, 25, 1, 23, 1200},        // 0.9 x 25 = 22.5 rounds half up to 23: five times
        {"gameSpeed", 1000, 5, 3, 4, 10000},     // tier 3 still multiplies; 4.5 rounds to 5, so 4 doubles
        {"techPts", 1000, 25, 4, 24, 25000},     // tier 4 never does
        {"critDmg", 10, 100, 1, 0, 10},
        {"critDmg", 10, 100, 1, -1, 0},          // a stored level below 0 has no price
        {"range", 1000, INT_MAX, 1, 100000, INT_MAX},  // 1.0e13 stops at the ceiling
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResearchUpgrades::singlePrice(upgrade(c.id), c.baseCost, c.maxLevel, c.tierNum, c.level), c.price)
            << c.id << " at level " << c.level;
}

TEST(ResearchPrices, MultiLevelsFollowTheirBandCapsAndTheBulkRuleBelow750) {
    struct Case {
        const char* id;
        int baseCost, level, amount, price;
    };
    const Case cases[] = {
        {"dps", 1, 0, 1, 1},       // levels 0 and 1 both cost baseCost x 1
        {"dps", 1, 1, 1, 1},
        {"dps", 1, 499, 1, 499},
        {"dps", 1, 500, 1, 500},   // the cap of levels up to 999
        {"dps", 1, 999, 1, 500},
        {"goldDrop", 1, 2600, 1, 2250},
        {"dps", 1, 100, 10, 5500},   // 100 x (1 + ... + 10): all under the cap, from below 750
        {"dps", 1, 800, 10, 5000},   // from 750 on, each level at its capped price
        // From 495: levels up to 500 stay under the cap and cost 495 x i; the four above it cost 500.
        {"dps", 1, 495, 10, 495 * 21 + 4 * 500},
        {"prestigePts", 2, 600, 10, 1200 * 55},  // below 750 no cap at all
        {"prestigePts", 2, 750, 2, 2000},
        {"killExp", 5, 100, 10, 5 * 1045},       // no bulk rule: 5 x (100 + ... + 109)
        {"killExp", 5, 100000, 1, 300000},       // its one cap
        // 7000 x (1 + ... + 1000) = 3,503,500,000: in 32 bits the sum wraps to -791,467,296 and a
        // purchase would add energy. It stops at the ceiling, which no balance reaches.
        {"prestigePts", 10, 700, 1000, INT_MAX},
        {"dps", 1, 10, 0, 0},    // no level bought, no price
        {"dps", 1, -4, 1, 0},    // a stored level below 0 has no price
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResearchUpgrades::multiPrice(upgrade(c.id), c.baseCost, c.level, c.amount), c.price)
            << c.id << " x" << c.amount << " from level " << c.level;
}

TEST(ResearchPrices, TheDescriptionShowsAtLeastTheFirstLevelsAmount) {
    EXPECT_EQ(ResearchCell::getIntUseAmt(5, 0), 5);
    EXPECT_EQ(ResearchCell::getIntUseAmt(5, 3), 15);
    EXPECT_EQ(ResearchCell::getIntUseAmt(5, -2), 5);
    EXPECT_EQ(ResearchCell::getIntUseAmt(50, INT_MAX), INT_MAX);
}

}  // namespace
