/*
 * Computes the tournament's brackets, reward places, payouts and texts from constant tables, with
 * no state of its own. A wave picks a bracket, the bracket's row gives base rewards and a
 * placement group, the group turns a ranking place into a reward place, and that place picks the
 * factor on the base. Ranking place and reward place are different numbers: rewardPlace converts
 * the first into the second, which the payout and range methods expect. The time methods work on
 * UTC seconds passed in, so they read no clock.
 */
#include "_scripts/online/TournamentRules.h"

#include <array>

#include "_scripts/record/NumberRules.h"
#include "_scripts/record/UtilityMethods.h"

namespace {

// The values index kPlacementStarts, so the order here and the order of its rows must stay the
// same.
enum class Group { A, B, C, D, E, F, G };

// One rung of the ladder; the bracket number is not stored but follows from the row's position.
struct BracketRow {
    int fromWave;  // the all-time highest wave the bracket starts at
    int pointsBase;
    int gemsBase;
    Group group;
};

// Row i is bracket i + 1, and fromWave must rise from row to row because bracketForWave keeps the
// last match. Groups need not rise: brackets 8 to 10 go back to B after C.
constexpr std::array<BracketRow, TournamentRules::kBracketCount> kLadder{{
    {0, 100, 50, Group::A},          {200, 150, 75, Group::B},        {300, 225, 100, Group::B},
    {500, 350, 120, Group::B},       {750, 500, 140, Group::B},       {1000, 800, 155, Group::C},
    {1250, 1250, 170, Group::C},     {1500, 2000, 185, Group::B},     {2000, 3000, 200, Group::B},
    {2500, 4500, 210, Group::B},     {3250, 7000, 220, Group::C},     {4000, 10000, 230, Group::D},
    {5000, 16500, 240, Group::E},    {6000, 25000, 250, Group::F},    {7000, 35000, 250, Group::F},
    {8500, 60000, 250, Group::G},    {10000, 100000, 250, Group::G},  {11500, 150000, 250, Group::G},
    {13000, 225000, 250, Group::G},  {15000, 350000, 250, Group::G},  {17000, 500000, 250, Group::G},
    {19000, 750000, 250, Group::G},
}};

// The first ranking place of each reward place; each range runs to the next start minus one, and
// the ninth is open-ended. The range texts are written from the same starts.
constexpr std::array<std::array<int, TournamentRules::kRewardPlaces>, 7> kPlacementStarts{{
    {1, 4, 9, 16, 26, 51, 101, 251, 501},  // A
    {1, 3, 6, 11, 21, 36, 51, 101, 251},   // B
    {1, 2, 4, 9, 16, 26, 41, 76, 126},     // C
    {1, 2, 4, 7, 11, 16, 26, 41, 76},      // D
    {1, 2, 3, 5, 7, 11, 16, 26, 36},       // E
    {1, 2, 3, 4, 6, 8, 11, 16, 21},        // F
    {1, 2, 3, 4, 5, 6, 8, 11, 16},         // G
}};

// Reward places 2..9; place 1 and any other number pay the full base.
constexpr std::array<float, 8> kPointsFactors{0.9f, 0.8f, 0.75f, 0.7f, 0.67f, 0.64f, 0.62f, 0.6f};
// Equal to the points factors up to place 5, then falling faster, down to half the base at place
// 9.
constexpr std::array<float, 8> kGemsFactors{0.9f, 0.8f, 0.75f, 0.7f, 0.65f, 0.6f, 0.55f, 0.5f};

// Null for a number off the ladder; each caller chooses its own fallback.
const BracketRow* rowOf(int bracket) {
    if (bracket < 1 || bracket > TournamentRules::kBracketCount) return nullptr;
    return &kLadder[static_cast<size_t>(bracket - 1)];
}

const std::array<int, TournamentRules::kRewardPlaces>& startsOf(int bracket) {
    const BracketRow* row = rowOf(bracket);
    return kPlacementStarts[static_cast<size_t>(row ? row->group : Group::A)];
}

float factorOf(const std::array<float, 8>& factors, int rewardPlace) {
    if (rewardPlace < 2 || rewardPlace > TournamentRules::kRewardPlaces) return 1.0f;
    return factors[static_cast<size_t>(rewardPlace - 2)];
}

std::string twoParts(int64_t first, const char* firstUnit, int64_t second, const char* secondUnit) {
    return std::to_string(first) + firstUnit + " " + std::to_string(second) + secondUnit;
}

}  // namespace

// Runs through the whole ladder and keeps the last start reached: wave 1300 passes 1250 but not
// 1500, so bracket 7. A negative wave stays in bracket 1.
int TournamentRules::bracketForWave(int allTimeHighestWave) {
    int bracket = 1;
    for (int b = 2; b <= kBracketCount; ++b)
        if (allTimeHighestWave >= kLadder[static_cast<size_t>(b - 1)].fromWave) bracket = b;
    return bracket;
}

std::optional<int> TournamentRules::nextBracketRequirement(int bracket) {
    if (bracket < 1 || bracket >= kBracketCount) return std::nullopt;
    // Rows count from 0, so the index "bracket" is already the next bracket's row: bracket 1 reads
    // row 1 and returns 200. The highest bracket is turned away above because its index would lie
    // past the end.
    return kLadder[static_cast<size_t>(bracket)].fromWave;
}

// Keeps the last start that the place reaches. In bracket 1, place 30 is past 26 but not 51, which
// makes it reward place 5.
int TournamentRules::rewardPlace(int bracket, int rankPlace) {
    const auto& starts = startsOf(bracket);
    int place = 1;
    for (int k = 2; k <= kRewardPlaces; ++k)
        if (rankPlace >= starts[static_cast<size_t>(k - 1)]) place = k;
    return place;
}

std::string TournamentRules::placementText(int bracket, int rewardPlace) {
    const auto& starts = startsOf(bracket);
    if (rewardPlace < 1 || rewardPlace >= kRewardPlaces) return std::to_string(starts.back()) + "+";
    const int first = starts[static_cast<size_t>(rewardPlace - 1)];
    // The range ends one before the next start: reward place 3 in bracket 2 reads "6 - 10". Place
    // 9 has no next start and has already returned.
    const int last = starts[static_cast<size_t>(rewardPlace)] - 1;
    return first == last ? std::to_string(first) : std::to_string(first) + " - " + std::to_string(last);
}

int TournamentRules::rewardPoints(int bracket, int rewardPlace, float globalBonus) {
    const BracketRow* row = rowOf(bracket);
    if (!row) return 0;
    // Each multiplication stays in float: widening the factor first loses the half (337 for 338).
    const float points = static_cast<float>(row->pointsBase) * factorOf(kPointsFactors, rewardPlace) * globalBonus;
    // Base 225 at reward place 4 with a bonus of 2 gives 337.5 and pays 338.
    return UtilityMethods::roundFloatToInt(points);
}

int TournamentRules::rewardGems(int bracket, int rewardPlace) {
    const BracketRow* row = rowOf(bracket);
    const float base = row ? static_cast<float>(row->gemsBase) : 250.0f;
    const float gems = base * factorOf(kGemsFactors, rewardPlace);
    // The fraction is dropped, unlike with points: base 75 at reward place 2 gives 67.5 and pays
    // 67.
    return NumberRules::truncToInt(gems);
}

// Level 5 with the title gives 1.5 x 1.25 x 2 = 3.75; level 0 without it still gives 2.
float TournamentRules::pointsGlobalBonus(int gemTournPtsLevel, bool hasGladiatorTitle) {
    float bonus = NumberRules::factor(gemTournPtsLevel, 0.1f);
    if (hasGladiatorTitle) bonus *= 1.25f;
    return bonus * 2.0f;
}

std::string TournamentRules::bracketDescription(int bracket) {
    const std::string own = "You are in <b><color=yellow>Bracket " + std::to_string(bracket) + "</color></b>.\n";
    const std::string better = "<i><color=lime>Better brackets have better rewards!</color></i>";
    if (const std::optional<int> next = nextBracketRequirement(bracket))
        return own + "<b>Bracket " + std::to_string(bracket + 1) + "</b> entry requirement: <b>Wave " +
               std::to_string(*next) + "+</b>.\n" + better;
    return own + "This is the <b>highest</b> bracket!\n" + better;
}

int64_t TournamentRules::secondsToNextTournamentDay(std::chrono::sys_seconds now) {
    using namespace std::chrono;
    const sys_days today = floor<days>(now);
    const int dayOfWeek = static_cast<int>(weekday{today}.c_encoding());  // 0 = Sunday
    // Sunday to Tuesday count to Wednesday, Wednesday to Saturday count to Sunday. The result is
    // at least 1, so on a tournament day the count runs to the following one: 3 days ahead from
    // Sunday, 4 from Wednesday.
    const int ahead = dayOfWeek <= 2 ? 3 - dayOfWeek : 7 - dayOfWeek;
    return (sys_seconds(today + days(ahead)) - now).count();
}

int64_t TournamentRules::secondsToMidnight(std::chrono::sys_seconds now) {
    using namespace std::chrono;
    // Exactly at midnight this is a full 86400, never 0.
    return (sys_seconds(floor<days>(now) + days(1)) - now).count();
}

std::string TournamentRules::countdownText(int64_t seconds) {
    // 90000 seconds read "1d 1h", with the minutes dropped. Negative spans fall through to
    // hoursMinutesText, which raises them to 0.
    if (seconds > 86399) return twoParts(seconds / 86400, "d", seconds % 86400 / 3600, "h");
    return hoursMinutesText(seconds);
}

std::string TournamentRules::hoursMinutesText(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    // Hours are not wrapped at 24: 100000 seconds read "27h 46m". Leftover seconds are cut, so the
    // last minute reads "0h 0m".
    return twoParts(seconds / 3600, "h", seconds % 3600 / 60, "m");
}
