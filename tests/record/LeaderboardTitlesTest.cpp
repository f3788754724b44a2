// The title toasts read the same wherever a title is earned, and a ladder climbs one level per
// threshold reached.
#include <array>

#include <gtest/gtest.h>

#include "_scripts/record/LeaderboardTitles.h"

namespace {

using Kind = LeaderboardTitles::Kind;

TEST(LeaderboardTitles, EachKindHasItsOwnMarkup) {
    EXPECT_EQ(LeaderboardTitles::unlockedText(Kind::Challenge, "Energyholic"),
              "Unlocked the <b><color=yellow>'Energyholic'</color></b> <b><color=cyan>Challenge</color></b> "
              "Leaderboard Title!");
    EXPECT_EQ(LeaderboardTitles::unlockedText(Kind::SecretBold, "Botanist"),
              "Unlocked the <b><color=yellow>'Botanist'</color></b> <b><color=cyan>Secret</color></b> "
              "Leaderboard Title!");
    EXPECT_EQ(LeaderboardTitles::unlockedText(Kind::SecretCyan, "Hoarder"),
              "Unlocked the <b><color=yellow>'Hoarder'</color></b> <color=cyan><b>Secret</b></color> "
              "Leaderboard Title!");
    EXPECT_EQ(LeaderboardTitles::ladderText("Time Played"),
              "Unlocked a new <b><color=yellow>Time Played</color></b> Leaderboard Title!");
}

TEST(LeaderboardTitles, ALadderStepIsReachedAtItsThresholdAndNotPastTheTop) {
    constexpr std::array<LeaderboardTitles::LadderStep, 2> ladder{{{10, 0.5f, "+50%"}, {20, 1.0f, "+100%"}}};
    EXPECT_EQ(LeaderboardTitles::nextStep(ladder, 0, 9), nullptr);
    EXPECT_EQ(LeaderboardTitles::nextStep(ladder, 0, 10), &ladder[0]);
    // One level per call, whatever the value passes.
    EXPECT_EQ(LeaderboardTitles::nextStep(ladder, 0, 99), &ladder[0]);
    EXPECT_EQ(LeaderboardTitles::nextStep(ladder, 1, 20), &ladder[1]);
    EXPECT_EQ(LeaderboardTitles::nextStep(ladder, 2, 99), nullptr);
    // A stored level outside the ladder (an edited or corrupt record) climbs nothing.
    EXPECT_EQ(LeaderboardTitles::nextStep(ladder, -1, 99), nullptr);
}

}  // namespace
