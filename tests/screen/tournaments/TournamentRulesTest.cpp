// The tournament's numbers: brackets by wave, reward places by ranking place, the rewards in single
// precision, the bracket line and the HUD countdowns.
#include <gtest/gtest.h>

#include "_scripts/online/TournamentRules.h"
#include "platform/Culture.h"

namespace {

using R = TournamentRules;

// Each threshold belongs to the bracket it opens, so the cases stand on both sides of a step: 199
// stays in bracket 1 and 200 is already bracket 2, 18999 gives 21 and 19000 gives 22. Past the
// last step the answer stays 22 however high the wave, and a negative wave falls back to bracket
// 1.
TEST(TournamentRules, TheLadderChoosesTheBracketByTheAllTimeHighestWave) {
    const std::pair<int, int> cases[] = {{0, 1}, {199, 1}, {200, 2}, {6500, 14}, {7100, 15}, {18999, 21}, {19000, 22}, {2000000000, 22}, {-5, 1}};
    for (const auto& [wave, bracket] : cases) EXPECT_EQ(R::bracketForWave(wave), bracket) << wave;
}

// The grouping depends on the bracket: place 1 shares reward place 1 with places 2 and 3 in
// bracket 1, but has it alone in bracket 14. A ranking place of 0 counts as the first group.
TEST(TournamentRules, RankingPlacesMapToRewardPlacesAndTheirRangeTexts) {
    struct Case {
        int bracket, rankPlace, rewardPlace;
        const char* text;
    };
    const Case cases[] = {
        {13, 5, 4, "5 - 6"},   {1, 3, 1, "1 - 3"},  {1, 501, 9, "501+"},  {1, 0, 1, "1 - 3"},
        {14, 1, 1, "1"},       {14, 2, 2, "2"},     {14, 15, 7, "11 - 15"}, {22, 16, 9, "16+"},
        {6, 1, 1, "1"},        {2, 250, 8, "101 - 250"}, {0, 7, 2, "4 - 8"},  // off the ladder: group A
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("bracket " + std::to_string(c.bracket) + " place " + std::to_string(c.rankPlace));
        // The text below is asked for with the expected reward place, not the computed one, so an
        // error in one mapping does not also fail the other.
        EXPECT_EQ(R::rewardPlace(c.bracket, c.rankPlace), c.rewardPlace);
        EXPECT_EQ(R::placementText(c.bracket, c.rewardPlace), c.text);
    }
    // Reward places below and above the valid ones both give the bracket's open-ended range.
    EXPECT_EQ(R::placementText(7, 0), "126+");
    EXPECT_EQ(R::placementText(7, 12), "126+");
}

TEST(TournamentRules, RewardsAreFloatProductsRoundedForPointsAndTruncatedForGems) {
    struct Case {
        int bracket, place, gemLevel;
        bool gladiator;
        int points, gems;
    };
    // Points show the bonus at work: 1,500,000 becomes 1,875,000 with the gladiator flag (x 1.25)
    // and 1,950,000 at gem level 3 (x 1.3). In bracket 2 at place 2, 270 x 1.25 = 337.5 rounds up
    // to 338.
    const Case cases[] = {
        {22, 1, 0, false, 1500000, 250},
        {22, 1, 0, true, 1875000, 250},
        {1, 9, 0, false, 120, 25},
        {2, 2, 0, false, 270, 67},     // 75 x 0.9 = 67.5 gems, truncated
        {1, 2, 0, false, 180, 45},     // 44 when the factor is widened to double first
        {2, 2, 0, true, 338, 67},      // 337 when widened
        {22, 1, 3, false, 1950000, 250},
        {14, 1, 0, false, 50000, 250},
        {14, 2, 0, false, 45000, 225},
        {14, 7, 0, false, 32000, 150},
        {0, 1, 0, false, 0, 250},      // off the ladder
        {23, 4, 0, false, 0, 187},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("bracket " + std::to_string(c.bracket) + " place " + std::to_string(c.place));
        // The bonus goes into the points alone; gems take only bracket and place.
        EXPECT_EQ(R::rewardPoints(c.bracket, c.place, R::pointsGlobalBonus(c.gemLevel, c.gladiator)), c.points);
        EXPECT_EQ(R::rewardGems(c.bracket, c.place), c.gems);
    }
}

TEST(TournamentRules, TheBracketLineNamesTheNextRequirementBelowTheTop) {
    EXPECT_EQ(R::bracketDescription(21),
              "You are in <b><color=yellow>Bracket 21</color></b>.\n<b>Bracket 22</b> entry requirement: <b>Wave "
              "19000+</b>.\n<i><color=lime>Better brackets have better rewards!</color></i>");
    EXPECT_EQ(R::bracketDescription(22),
              "You are in <b><color=yellow>Bracket 22</color></b>.\nThis is the <b>highest</b> bracket!\n<i><color=lime>"
              "Better brackets have better rewards!</color></i>");
    EXPECT_EQ(R::nextBracketRequirement(1), 200);
    // Off the ladder there is no next bracket, so the answer is empty and not a number.
    EXPECT_EQ(R::nextBracketRequirement(0), std::nullopt);
}

TEST(TournamentRules, TheCountdownRunsToTheNextSundayOrWednesday) {
    struct Case {
        const char* now;
        const char* text;
    };
    // A tournament day never counts down to itself: Sunday 10:00 has 14 hours left plus Monday and
    // Tuesday, hence 2d 14h. The smaller unit is cut, not rounded, so 5 h 30 min before Thursday
    // shows as 5h.
    const Case cases[] = {
        {"3/2/2025 10:00:00 AM", "2d 14h"},   // Sunday: Wednesday's midnight
        {"3/4/2025 1:00:00 AM", "23h 0m"},    // Tuesday
        {"3/4/2025 12:00:00 AM", "1d 0h"},    // 86,400 s: days and hours
        {"3/4/2025 12:00:01 AM", "23h 59m"},  // 86,399 s: hours and minutes
        {"3/5/2025 6:30:00 PM", "3d 5h"},     // Wednesday: Sunday's midnight
        {"3/8/2025 11:59:00 PM", "0h 1m"},    // Saturday
    };
    for (const Case& c : cases) {
        const auto now = platform::Culture::parseDate(c.now);
        // An unreadable date would leave the optional empty, and the next line dereferences it.
        ASSERT_TRUE(now) << c.now;
        EXPECT_EQ(R::countdownText(R::secondsToNextTournamentDay(*now)), c.text) << c.now;
    }
    EXPECT_EQ(R::hoursMinutesText(R::secondsToMidnight(*platform::Culture::parseDate("3/2/2025 11:59:00 PM"))), "0h 1m");
    // A moment already past shows as zero, not as a negative time.
    EXPECT_EQ(R::hoursMinutesText(-3), "0h 0m");
}

}  // namespace
