// The rewards after a hundred waves completed through completedWave, worked out by hand.
#include <gtest/gtest.h>

#include "RulesFixture.h"
#include "_scripts/battle/Commander.h"

namespace {

class RewardsAfterAHundredWaves : public RulesFixture {
protected:
    RewardsAfterAHundredWaves() {
        special.towerInfo.towerType = 4;
        special.onPlaceNum = 11;
        special.row7_col1 = 1;  // + 5 gold per wave
        special.row7_col3 = 2;  // + 2 kill experience per wave
        towers->commanderSpecial = &special;
        debuff.towerInfo.towerType = 3;
        debuff.level = 1;  // needs 20,000
        debuff.onPlaceNum = 12;
        towers->commanderDebuff = &debuff;
        gm->resGoldWaveBonus = 3;
        gm->resGoldDropPct = 3;  // (double)(1 + 0.1f x 3) = 1.2999999523
        gm->resKillExp = 10;
        gm->resKillExpPct = 2;  // (double)1.1f = 1.1000000238
        for (int i = 0; i < 100; ++i) gm->completedWave(true);
    }
    Commander& special = add<Commander>("commanderSpecial");
    Commander& debuff = add<Commander>("commanderDebuff");
};

TEST_F(RewardsAfterAHundredWaves, KillRewardsFollowTheNewWave) {
    ASSERT_EQ(gm->onWaveNum, 101);
    // Gold: (101 x (3 + 5) + 1) x 1.2999999523 x 2 = 2,103.3999 -> 2,103.
    EXPECT_EQ(gm->baseKillGold, 2103.0);
    // Experience: (101 x 2 + 1 + 10) x 1.1000000238 x 2 = 468.6000 -> 469.
    EXPECT_EQ(gm->baseKillExp, 469.0);
    EXPECT_EQ(gm->calcKillGold(3, false), 31545.0);  // a stage boss pays 15 x
    EXPECT_EQ(gm->calcKillExp(3, false), 4690.0);
    // The tank pays by wave 1: (1 x 8 + 1) x 1.2999999523 x 2 = 23.3999 -> 23, x 500.
    EXPECT_EQ(gm->calcKillGold(6, false), 11500.0);
}

TEST_F(RewardsAfterAHundredWaves, ThePlacedDebuffCommanderGainsTwoPerWave) {
    EXPECT_EQ(debuff.progVal, 200);
    EXPECT_EQ(special.progVal, 0);
}

TEST_F(RewardsAfterAHundredWaves, PacksFollowTheHighestWave) {
    ASSERT_EQ(gm->achHighestWaveValue, 100);
    // Energy: at least 100, x (1 + 4 x (1 - 100 / 5000)) = 492, x 1.5.
    EXPECT_EQ(gm->calcResPackBlocks(1), 738);
    EXPECT_EQ(gm->highestEnergyReward, 492);
    // Gold: the reward value (100 x 3 + 1) x 1.2999999523 x 2 = 782.5999 -> 783 (no commander),
    // x 7,500 x 1.2f (1 + 0.002f x 100) x 1.98f (1 + max(0, 1 - 100 / 5000)) x 2 = 27,906,121.4.
    EXPECT_EQ(gm->calcResPackGold(1), 27906121.0);
}

}  // namespace
