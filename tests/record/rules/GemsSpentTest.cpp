// Gems spent climb the Gems Spent title ladder: as many steps as the total reaches, each with its
// bonus, its toast and a new kill gold.
#include <cstdint>
#include <string>

#include "tests/record/rules/RulesFixture.h"

namespace {

class GemsSpent : public RulesFixture {
protected:
    GemsSpent() { gm->onWaveNum = 40; }
};

TEST_F(GemsSpent, EachStepIsReachedAtItsThreshold) {
    struct Step {
        int spendTo;
        int level;
    };
    for (const Step& s : {Step{999, 0}, Step{1000, 1}, Step{4999, 1}, Step{5000, 2}, Step{9999, 2}, Step{10000, 3},
                          Step{24999, 3}, Step{25000, 4}, Step{49999, 4}, Step{50000, 5}, Step{90000, 5}}) {
        gm->addGemsSpent(s.spendTo - gm->statGemsSpent);
        EXPECT_EQ(gm->lbTitleGoldDropLvl, s.level) << s.spendTo;
    }
    EXPECT_FLOAT_EQ(gm->lbTitleGoldDropBoost, 0.05f + 0.1f + 0.15f + 0.2f + 0.5f);
}

TEST_F(GemsSpent, OnePurchaseClimbsEveryStepItReaches) {
    gm->calcBaseKillGold();
    const double goldBefore = gm->baseKillGold;
    gm->addGemsSpent(50000);
    EXPECT_EQ(gm->statGemsSpent, 50000);
    EXPECT_EQ(gm->lbTitleGoldDropLvl, 5);
    EXPECT_GT(gm->baseKillGold, goldBefore) << "the kill gold follows the new bonus";
    // Five toasts; the stack keeps the newest three, the last step's first.
    const auto shown = toasts();
    EXPECT_EQ(shown[0].desc, "Unlocked a new <b><color=yellow>Gems Spent</color></b> Leaderboard Title!");
    EXPECT_EQ(shown[0].bonusText, "+50%");
    EXPECT_EQ(shown[1].bonusText, "+20%");
    EXPECT_EQ(shown[2].bonusText, "+15%");
}

TEST_F(GemsSpent, NothingOrLessIsRefusedAndAHugeTotalSaturates) {
    gm->addGemsSpent(0);
    gm->addGemsSpent(-5);
    EXPECT_EQ(gm->statGemsSpent, 0);
    EXPECT_EQ(gm->lbTitleGoldDropLvl, 0);
    gm->statGemsSpent = INT32_MAX - 1;
    gm->lbTitleGoldDropLvl = 5;
    gm->addGemsSpent(10);
    EXPECT_EQ(gm->statGemsSpent, INT32_MAX);
}

}  // namespace
