// The offers of the bonus button and the daily reward, from pack values: a game's own packs never
// come down to the floors (docs/bonus.md), so the floors are shown here with smaller packs.
#include <climits>

#include <gtest/gtest.h>

#include "_scripts/screen/BonusRewards.h"

namespace {

TEST(BonusRewards, GoldIsAShareOfThePackWithAFloor) {
    struct Case {
        double pack;
        int multiplier;  // 0: the bonus button
        double gold;
    };
    const Case cases[] = {
        {0.0, 0, 1500.0},       {4000.0, 0, 1500.0},  {6020.0, 0, 1504.0},  // 752.5 rounds to even
        {60000.0, 0, 15000.0},  // the pack of a new game
        {0.0, 1, 1250.0},       {15000.0, 1, 1250.0}, {15000.0, 2, 2400.0}, {60000.0, 1, 4800.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pack " << c.pack << ", x" << c.multiplier);
        EXPECT_EQ(c.multiplier == 0 ? BonusRewards::bonusGold(c.pack) : BonusRewards::dailyGold(c.pack, c.multiplier), c.gold);
    }
}

TEST(BonusRewards, EnergyIsAShareOfThePackLargerForYoungPlayersWithAFloor) {
    struct Case {
        int wave;
        int pack;
        int multiplier;  // 0: the bonus button, before its doubling
        int energy;
    };
    const Case cases[] = {
        {0, 0, 0, 50},    {5000, 399, 0, 50},  {5000, 408, 0, 51},  {2500, 750, 0, 234},  {0, 750, 0, 375},
        {0, 0, 1, 75},    {5000, 900, 1, 75},  {5000, 900, 2, 144}, {0, 750, 1, 240},
        {0, 2000000000, 15, INT_MAX},  // a late pack times the multiplier stays in range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "wave " << c.wave << ", pack " << c.pack << ", x" << c.multiplier);
        EXPECT_EQ(c.multiplier == 0 ? BonusRewards::bonusEnergy(c.wave, c.pack)
                                    : BonusRewards::dailyEnergy(c.wave, c.pack, c.multiplier),
                  c.energy);
    }
}

}  // namespace
