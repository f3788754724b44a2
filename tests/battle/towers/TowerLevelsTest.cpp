// Tower levels bought with gold: the price and DPS steps, the batches of the multiplier and the
// multiplier's chain.
#include <cmath>
#include <limits>


#include <gtest/gtest.h>

#include "_scripts/battle/TowerUpgradePanel.h"

namespace {

using Panel = TowerUpgradePanel;
using State = Panel::LevelState;
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kLargest = std::numeric_limits<double>::max();
constexpr int kIntMax = std::numeric_limits<int>::max();

State fresh(double baseDps) { return {1, Panel::baseCost, baseDps}; }

State stepped(State s, double baseDps, int levels) {
    for (int i = 0; i < levels; ++i) s = Panel::nextLevel(s, baseDps);
    return s;
}

TEST(TowerLevels, PricesAndDpsGrowOneRoundedStepAtATime) {
    const double prices[] = {5, 11, 17, 24, 31, 39, 48, 57, 67, 78, 90};
    State s = fresh(10.0);
    for (double price : prices) {
        EXPECT_EQ(s.cost, price) << "level " << s.level;
        s = Panel::nextLevel(s, 10.0);
    }
    // The single-precision 1.05 widened; an exact 1.05 would give 116.
    EXPECT_EQ(stepped(fresh(10.0), 10.0, 8).dps, 115.0);
    const State at49 = stepped(fresh(10.0), 10.0, 48);
    EXPECT_EQ(at49.dps, 2077.0);
    EXPECT_EQ(Panel::nextLevel(at49, 10.0).dps, 3287.0) << "x 1.5 on level 50";
    // The widened 1.08 first parts from an exact one on the price of level 119.
    EXPECT_EQ(stepped(fresh(10.0), 10.0, 117).cost, 594034.0);
}

TEST(TowerLevels, FixedBatchesAreTheSumOfTheirSteps) {
    const Panel::LevelBatch ten = Panel::levelBatch(fresh(10.0), 10.0, 10, kInf);
    EXPECT_EQ(ten.levels, 10);
    EXPECT_EQ(ten.totalCost, 377.0);
    EXPECT_EQ(ten.end, stepped(fresh(10.0), 10.0, 10));
}

TEST(TowerLevels, RoundingEndsTheBatchOnTheNextMultiple) {
    struct Case {
        int mult, level;
        bool rounding;
        int levels;
    };
    for (const Case& c : {Case{10, 23, true, 7}, Case{10, 29, true, 1}, Case{10, 30, true, 10}, Case{100, 150, true, 50},
                          Case{1, 23, true, 1}, Case{10, 23, false, 10}, Case{100, 150, false, 100}})
        EXPECT_EQ(Panel::batchLevels(c.mult, c.level, c.rounding), c.levels)
            << "x" << c.mult << " at level " << c.level << (c.rounding ? " rounded" : "");
}

// Max counts the first level always, then each level while the running total stays within the gold;
// no balance, not even an infinite one, makes a total that is not finite.
TEST(TowerLevels, MaxBuysWhatTheGoldPaysAndNeverAnInfiniteTotal) {
    struct Case {
        double gold;
        int levels;
        double total;  // 0: only finite
    };
    for (const Case& c : {Case{0.0, 1, 5.0}, Case{100.0, 5, 88.0}, Case{kLargest, 9134, 0.0}, Case{kInf, 9134, 0.0},
                          Case{std::nan(""), 1, 5.0}}) {
        const Panel::LevelBatch b = Panel::levelBatch(fresh(10.0), 10.0, kIntMax, c.gold);
        EXPECT_EQ(b.levels, c.levels) << c.gold;
        EXPECT_TRUE(std::isfinite(b.totalCost)) << c.gold;
        if (c.total > 0.0) {
            EXPECT_EQ(b.totalCost, c.total) << c.gold;
        }
    }
}

TEST(TowerLevels, EveryBatchEndsBeforeANonFinitePriceOrTotal) {
    // From level 9,130 the running total of x10,000 passes the largest double after a few levels.
    const State late = stepped(fresh(10.0), 10.0, 9129);
    const Panel::LevelBatch fixed = Panel::levelBatch(late, 10.0, 10000, kInf);
    EXPECT_EQ(fixed.levels, 11);
    EXPECT_TRUE(std::isfinite(fixed.totalCost));
    EXPECT_FALSE(std::isfinite(fixed.totalCost + fixed.end.cost));
    // A tower whose next price is itself infinite gets no level at all.
    const State last = stepped(fresh(10.0), 10.0, 9166);
    ASSERT_TRUE(std::isfinite(last.cost));
    EXPECT_FALSE(std::isfinite(Panel::nextLevel(last, 10.0).cost));
    EXPECT_EQ(Panel::levelBatch(Panel::nextLevel(last, 10.0), 10.0, 1, kInf).levels, 0);
}

// A record the game never wrote prices nothing; and a level never passes the int range.
TEST(TowerLevels, StoredStatesOutsideTheRulesBuyNothing) {
    for (const State& s : {State{1, kInf, 10.0}, State{1, std::nan(""), 10.0}, State{1, -5.0, 10.0}, State{0, 5.0, 10.0},
                           State{-3, 5.0, 10.0}})
        EXPECT_EQ(Panel::levelBatch(s, 10.0, 10, kInf).levels, 0) << s.level << " " << s.cost;
    const Panel::LevelBatch top = Panel::levelBatch({kIntMax - 3, 5.0, 10.0}, 10.0, 10, kInf);
    EXPECT_EQ(top.levels, 3);
    EXPECT_EQ(top.end.level, kIntMax);
}

TEST(TowerLevels, TheMultiplierStepsUpOnlyToWhatTheBestTowerReached) {
    struct Case {
        int mult, highest, next;
    };
    const int max = Panel::maxMult;
    for (const Case& c : {Case{1, 0, 10}, Case{10, 49, max}, Case{10, 50, 50}, Case{50, 99, max}, Case{50, 100, 100},
                          Case{100, 999, max}, Case{100, 1000, 1000}, Case{1000, 9999, max}, Case{1000, 10000, 10000},
                          Case{10000, 10000, max}, Case{max, 10000, 1}, Case{7, 10000, 1}})
        EXPECT_EQ(Panel::nextMult(c.mult, c.highest), c.next) << "x" << c.mult << " best level " << c.highest;
}

}  // namespace
