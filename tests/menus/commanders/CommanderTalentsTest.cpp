// A commander's talent tree as rules: what a cell's next level costs, the points a commander has
// earned by its level, and which cells are open.
#include <climits>
#include <vector>

#include <gtest/gtest.h>

#include "_scripts/battle/Commander.h"
#include "_scripts/menus/CommanderTalents.h"

namespace {

TEST(CommanderTalents, ACellsPriceFollowsItsHighestLevel) {
    struct Case {
        int maxLevel;
        std::vector<int> prices;  // from level 0 up
    };
    const Case cases[] = {
        {1, {55}},
        {2, {20, 35}},
        {3, {10, 15, 30}},
        {20, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10}},
    };
    for (const Case& c : cases) {
        int sum = 0;
        for (std::size_t level = 0; level < c.prices.size(); ++level) {
            EXPECT_EQ(CommanderTalents::price(c.maxLevel, static_cast<int>(level)), c.prices[level])
                << "maxLevel " << c.maxLevel << ", level " << level;
            sum += CommanderTalents::price(c.maxLevel, static_cast<int>(level));
        }
        if (c.maxLevel <= 3) {
            EXPECT_EQ(sum, 55) << "every short cell costs 55 to the top";
        }
    }
    EXPECT_EQ(CommanderTalents::price(10, 0) + CommanderTalents::price(10, 9), 11);
}

// Level-ups grant 2 x the old level: 0, 2, 4, 6 ... so a commander at level L has earned L x (L - 1).
TEST(CommanderTalents, ThePointsEarnedByALevelAndTheirCeiling) {
    int earned = 0;
    for (int level = 1; level <= 40; ++level) {
        EXPECT_EQ(CommanderTalents::pointsEarned(level), earned) << level;
        earned += 2 * level;
    }
    EXPECT_EQ(CommanderTalents::pointsEarned(6), 30);
    EXPECT_EQ(CommanderTalents::pointsEarned(0), 0);
    EXPECT_EQ(CommanderTalents::pointsEarned(-5), 0);
    EXPECT_EQ(CommanderTalents::pointsEarned(INT_MAX), INT_MAX) << "64 bits, stopped at the int maximum";
}

// A cell opens as soon as its parent holds a level; the root once it is held itself.
TEST(CommanderTalents, ACellOpensWithItsParent) {
    Commander c;
    EXPECT_FALSE(CommanderTalents::isOpen(c, 0));
    EXPECT_FALSE(CommanderTalents::isOpen(c, 1));
    c.row1_col1 = 1;
    EXPECT_TRUE(CommanderTalents::isOpen(c, 0));
    EXPECT_TRUE(CommanderTalents::isOpen(c, 1));
    EXPECT_FALSE(CommanderTalents::isOpen(c, 2));
    c.row4_col2 = 1;  // opens its two row-5 cells, 8 and 9
    EXPECT_TRUE(CommanderTalents::isOpen(c, 8));
    EXPECT_TRUE(CommanderTalents::isOpen(c, 9));
    EXPECT_FALSE(CommanderTalents::isOpen(c, 7));
    c.row7_col4 = 2;  // a stored level opens its own cell whatever the parent
    EXPECT_TRUE(CommanderTalents::isOpen(c, 17));
    EXPECT_EQ(CommanderTalents::parentLevel(c, 0), 0);
    EXPECT_EQ(CommanderTalents::parentLevel(c, 8), 1);
}

}  // namespace
