#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

// The tournament's numbers: which bracket an all-time highest wave plays in, which reward place a
// ranking position earns in that bracket, what that place pays, and the countdown texts. The screen
// and the HUD button only draw what these return. Brackets run 1..22; any other number pays 0
// points and 250 gems and uses the widest placement group.
class TournamentRules {
public:
    static constexpr int kBracketCount = 22;
    static constexpr int kRewardPlaces = 9;

    // The ladder by the all-time highest wave: below 200 is bracket 1, 19,000 and above bracket 22.
    static int bracketForWave(int allTimeHighestWave);
    // The wave the next bracket starts at; none for the highest bracket and for numbers off the ladder.
    static std::optional<int> nextBracketRequirement(int bracket);

    // The reward place 1..9 of a ranking place (1 = the top) in that bracket's placement group. A place
    // of 0 or less (not ranked) counts as the first reward place, as the claim's caller guards it.
    static int rewardPlace(int bracket, int rankPlace);
    // The range of ranking places a reward place stands for: "1 - 3", "1", or "501+" for place 9 and
    // any number outside 1..8.
    static std::string placementText(int bracket, int rewardPlace);

    // Tournament points: the float product base x factor x bonus, rounded half up.
    static int rewardPoints(int bracket, int rewardPlace, float globalBonus);
    // Gems: the float product base x factor, truncated (no bonus).
    static int rewardGems(int bracket, int rewardPlace);
    // (1 + 0.1 x gem level) x 1.25 with the 'Gladiator' title, x 2, in single precision.
    static float pointsGlobalBonus(int gemTournPtsLevel, bool hasGladiatorTitle);

    // The rewards panel's bracket line: the next bracket's requirement, or the highest-bracket text.
    static std::string bracketDescription(int bracket);

    // Seconds from `now` (UTC) to the midnight that starts the next Sunday or Wednesday after today.
    static int64_t secondsToNextTournamentDay(std::chrono::sys_seconds now);
    // Seconds from `now` to the next midnight (UTC): what remains of a tournament day.
    static int64_t secondsToMidnight(std::chrono::sys_seconds now);
    // "{d}d {h}h" above 86,399 s, else "{h}h {m}m"; a negative span reads as 0.
    static std::string countdownText(int64_t seconds);
    // "{h}h {m}m" whatever the length.
    static std::string hoursMinutesText(int64_t seconds);
};
