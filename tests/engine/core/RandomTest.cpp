// The seeded random source: range ends and repeatability.
#include <climits>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace {

TEST(Random, IntegerRangesExcludeTheUpperBound) {
    engine::Random random(7);
    std::set<int> seen;
    // With four possible values, 2000 draws make a missing one practically impossible, and the
    // fixed seed makes the outcome the same on each run.
    for (int i = 0; i < 2000; ++i) seen.insert(random.range(-1, 3));
    EXPECT_EQ(seen, (std::set<int>{-1, 0, 1, 2}));
    EXPECT_EQ(random.range(5, 5), 5) << "an empty range gives its lower bound";
    EXPECT_EQ(random.range(INT_MIN, INT_MIN + 1), INT_MIN);
    // The width of this range is 4294967295, which does not fit an int, so a plain int subtraction
    // of the ends would overflow.
    for (int i = 0; i < 100; ++i) EXPECT_LT(random.range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(Random, RealRangesStayWithinBothEnds) {
    // Seeds whose first draw is the very top and the very bottom of a real range.
    constexpr std::uint64_t kTopSeed = 40838795, kBottomSeed = 56816690;
    struct Ends {
        float min, max;
    };
    // The ends are compared exactly. Values such as -3.3f have no exact binary form, so scaling
    // and adding could round just past an end. The last range has no width and must give 2.5 for
    // both seeds.
    for (Ends e : {Ends{-3.3f, 0.7f}, Ends{-7.7f, 13.0f}, Ends{0.0f, 1.0f}, Ends{2.5f, 2.5f}}) {
        // Fresh generators for each range, since it is the first draw after seeding that lands on
        // an end.
        engine::Random top(kTopSeed), bottom(kBottomSeed);
        EXPECT_EQ(top.range(e.min, e.max), e.max) << e.min << ".." << e.max;
        EXPECT_EQ(bottom.range(e.min, e.max), e.min) << e.min << ".." << e.max;
    }
    engine::Random random(3);
    for (int i = 0; i < 2000; ++i) {
        float v = random.range(-3.3f, 0.7f);
        ASSERT_GE(v, -3.3f);
        ASSERT_LE(v, 0.7f);
    }
}

TEST(Random, TheSameSeedGivesTheSameSequence) {
    auto draws = [](engine::Random& r) {
        std::vector<double> out;
        // Alternates real and whole draws, so the comparison covers both kinds and the way they
        // share one sequence.
        for (int i = 0; i < 50; ++i) out.push_back(i % 2 ? r.range(0, 1000) : r.range(-1.0f, 1.0f));
        return out;
    };
    engine::Random a(12345), b(12345), c(54321);
    auto first = draws(a);
    EXPECT_EQ(first, draws(b));
    EXPECT_NE(first, draws(c));
    // By now a is 50 draws into its sequence, so equal results show that the old state is gone.
    a.setSeed(12345);
    EXPECT_EQ(first, draws(a)) << "setting the seed starts the sequence again";
}

}  // namespace
