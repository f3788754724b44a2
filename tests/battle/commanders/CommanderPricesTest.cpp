// The price of a commander's next evolution in its own currency, by type and level.
#include <limits>

#include <gtest/gtest.h>

#include "_scripts/battle/Commander.h"
#include "_scripts/battle/TowerManager.h"

namespace {

struct PriceCase {
    int type;
    int level;
    double price;
};

TEST(CommanderPrices, ByTypeAndLevel) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const PriceCase cases[] = {
        // Damage and debuff: x 1.8 per level, in a row; a negative level counts as 0.
        {1, 0, 1e14}, {1, 1, 1.8e14}, {1, 2, 3.24e14}, {1, -1, 1e14}, {1, 3000, inf},
        {3, 0, 1e13}, {3, 1, 1.8e13}, {3, -7, 1e13},
        // Support: 100,000 for each of the first five levels, 250,000 beyond, at most 5,000,000
        // (also at the int's top, where the sum would overflow).
        {2, 0, 500000}, {2, 5, 1000000}, {2, 7, 1500000}, {2, 20, 4750000}, {2, 21, 5000000},
        {2, std::numeric_limits<int>::max(), 5000000},
        // Special: 5,000 at 0, then 250 x (L + 1), at most 5,000.
        {4, 0, 5000}, {4, 1, 500}, {4, 18, 4750}, {4, 19, 5000}, {4, std::numeric_limits<int>::max(), 5000},
        // Exotic: 10 L + 90 at most 250, so level 0's 500 costs 250.
        {5, 0, 250}, {5, 1, 100}, {5, 10, 190}, {5, 16, 250}, {5, 17, 250},
        // No such type.
        {6, 3, 0},
    };
    for (const PriceCase& c : cases) {
        Commander commander;
        commander.towerInfo.towerType = c.type;
        commander.level = c.level;
        EXPECT_EQ(TowerManager::getCommanderCost(commander), c.price) << "type " << c.type << " level " << c.level;
    }
}

}  // namespace
