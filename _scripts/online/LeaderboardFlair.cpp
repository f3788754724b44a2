/*
 * Holds the fixed tables behind the leaderboard icons and titles and answers lookups by id. Icons
 * are assembled at compile time from parallel arrays, one set per kind, and titles are rows in
 * arrays indexed by title id. Ladder titles take their goal from the ladder steps, the others from
 * a goal table, and the secret ones also map to a flag and a tracker in GameManager. Nothing here
 * changes at run time or reads a GameManager object: callers get member pointers and apply them to
 * their own instance. Ids are positions, so inserting a row in the middle shifts the later ones.
 */
#include "_scripts/online/LeaderboardFlair.h"

#include "_scripts/record/GameManager.h"

namespace {

using GM = GameManager;
using Kind = LeaderboardFlair::IconKind;

// Index = number within the kind, less one. Each fraction is half of the percentage at the same
// index below, so both must change together: damage icon 1 adds 0.10, which the formulas double to
// the 20 % shown. Gold drop and game speed share one pair of tables.
constexpr std::array<float, 14> kDamageFractions{0.10f, 0.15f, 0.20f, 0.25f, 0.30f, 0.35f, 0.40f,
                                                 0.45f, 0.50f, 0.60f, 0.70f, 1.00f, 1.50f, 2.50f};
constexpr std::array<float, 14> kGoldSpeedFractions{0.02f, 0.03f, 0.04f, 0.05f, 0.06f, 0.07f, 0.08f,
                                                    0.09f, 0.10f, 0.12f, 0.14f, 0.20f, 0.25f, 0.30f};
// Kept as whole numbers, which lets the price loader compare them exactly with the bonus amounts
// in its file. All of them are even, so half of each is whole as well.
constexpr std::array<int, 14> kDamagePercents{20, 30, 40, 50, 60, 70, 80, 90, 100, 120, 140, 200, 300, 500};
constexpr std::array<int, 14> kGoldSpeedPercents{4, 6, 8, 10, 12, 14, 16, 18, 20, 24, 28, 40, 50, 60};

// Member pointers, not values: they name a field of GameManager, and the caller supplies the
// object with ->*. The order must follow the icon number, because the same index also picks the
// percentage and the fraction.
constexpr std::array<bool GM::*, 14> kDamageFlags{
    &GM::lbIconDps1, &GM::lbIconDps2, &GM::lbIconDps3,  &GM::lbIconDps4,  &GM::lbIconDps5,  &GM::lbIconDps6,  &GM::lbIconDps7,
    &GM::lbIconDps8, &GM::lbIconDps9, &GM::lbIconDps10, &GM::lbIconDps11, &GM::lbIconDps12, &GM::lbIconDps13, &GM::lbIconDps14};
constexpr std::array<bool GM::*, 14> kGoldDropFlags{
    &GM::lbIconGoldDrop1,  &GM::lbIconGoldDrop2,  &GM::lbIconGoldDrop3,  &GM::lbIconGoldDrop4,  &GM::lbIconGoldDrop5,
    &GM::lbIconGoldDrop6,  &GM::lbIconGoldDrop7,  &GM::lbIconGoldDrop8,  &GM::lbIconGoldDrop9,  &GM::lbIconGoldDrop10,
    &GM::lbIconGoldDrop11, &GM::lbIconGoldDrop12, &GM::lbIconGoldDrop13, &GM::lbIconGoldDrop14};
constexpr std::array<bool GM::*, 14> kGameSpeedFlags{
    &GM::lbIconGameSpeed1,  &GM::lbIconGameSpeed2,  &GM::lbIconGameSpeed3,  &GM::lbIconGameSpeed4,  &GM::lbIconGameSpeed5,
    &GM::lbIconGameSpeed6,  &GM::lbIconGameSpeed7,  &GM::lbIconGameSpeed8,  &GM::lbIconGameSpeed9,  &GM::lbIconGameSpeed10,
    &GM::lbIconGameSpeed11, &GM::lbIconGameSpeed12, &GM::lbIconGameSpeed13, &GM::lbIconGameSpeed14};

// Ids 1-12 damage, 13-24 gold drop, 25-36 game speed, then the two 13th and 14th icons of each kind.
constexpr std::array<LeaderboardFlair::Icon, LeaderboardFlair::kIconCount> kIcons = [] {
    // The two passes give the id order. Id 30 is the sixth game speed icon and reads 14 %; id 37
    // is damage number 13 with 300 %, followed by 38 for damage 14, 39 and 40 for gold drop, 41
    // and 42 for game speed. Because this runs at compile time, writing past the 42 slots would
    // fail the build.
    std::array<LeaderboardFlair::Icon, LeaderboardFlair::kIconCount> icons{};
    constexpr std::array<Kind, 3> kinds{Kind::Damage, Kind::GoldDrop, Kind::GameSpeed};
    auto make = [](Kind kind, int number) {
        const auto& flags = kind == Kind::Damage ? kDamageFlags : kind == Kind::GoldDrop ? kGoldDropFlags : kGameSpeedFlags;
        const auto& percents = kind == Kind::Damage ? kDamagePercents : kGoldSpeedPercents;
        const std::size_t i = static_cast<std::size_t>(number - 1);
        return LeaderboardFlair::Icon{flags[i], kind, number, percents[i]};
    };
    std::size_t id = 0;
    for (Kind kind : kinds)
        for (int number = 1; number <= 12; ++number) icons[id++] = make(kind, number);
    // The later icons go at the end so that ids 1 to 36 stay in blocks of twelve. Merging the
    // loops would renumber every icon from 13 on, and with it the sprites, the price entries and
    // the equipped id.
    for (Kind kind : kinds)
        for (int number = 13; number <= 14; ++number) icons[id++] = make(kind, number);
    return icons;
}();

using Step = LeaderboardTitles::LadderStep;
// Each step holds a threshold, the boost as a fraction and the same boost as text, in rising order
// with level 1 first. The boost appears once more in kTitleBonuses under the step's title id:
// level 1 here is title 1, "+25% DPS". Changing a boost means changing all three.
constexpr std::array<Step, 5> kHighestWaveLadder{{
    {200, 0.25f, "+25%"}, {750, 0.5f, "+50%"}, {2000, 0.75f, "+75%"}, {5000, 1.0f, "+100%"}, {7500, 2.5f, "+250%"}}};
constexpr std::array<Step, 5> kGemsSpentLadder{{
    {1000, 0.05f, "+5%"}, {5000, 0.1f, "+10%"}, {10000, 0.15f, "+15%"}, {25000, 0.2f, "+20%"}, {50000, 0.5f, "+50%"}}};
constexpr std::array<Step, 5> kEnemyKillsLadder{{{25000, 0.03f, "+3%"},
                                                 {750000, 0.05f, "+5%"},
                                                 {4000000, 0.07f, "+7%"},
                                                 {10000000, 0.1f, "+10%"},
                                                 {50000000, 0.25f, "+25%"}}};
constexpr std::array<Step, 5> kPrestigesLadder{{
    {10, 0.1f, "+10%"}, {50, 0.2f, "+20%"}, {250, 0.3f, "+30%"}, {500, 0.4f, "+40%"}, {2000, 1.0f, "+100%"}}};
// Seconds: 1, 5, 15, 40 and 100 days.
constexpr std::array<Step, 5> kTimePlayedLadder{{{86400, 0.05f, "+5%"},
                                                 {432000, 0.1f, "+10%"},
                                                 {1296000, 0.15f, "+15%"},
                                                 {3456000, 0.2f, "+20%"},
                                                 {8640000, 0.5f, "+50%"}}};

// Index = title id. The five ladders are named by what they count, with their level; ids 27-31
// are the ladders' fifth levels.
constexpr std::array<std::string_view, LeaderboardFlair::kTitleCount + 1> kTitleNames{
    "",
    "Highest Wave I", "Highest Wave II", "Highest Wave III", "Highest Wave IV",
    "Gems Spent I", "Gems Spent II", "Gems Spent III", "Gems Spent IV",
    "Enemy Kills I", "Enemy Kills II", "Enemy Kills III", "Enemy Kills IV",
    "Prestiges I", "Prestiges II", "Prestiges III", "Prestiges IV",
    "Time Played I", "Time Played II", "Time Played III", "Time Played IV",
    "Evolved", "Perfect Tank", "Champion", "Beast Tamer", "Pet Master", "Archmage",
    "Highest Wave V", "Gems Spent V", "Enemy Kills V", "Prestiges V", "Time Played V",
    "Collector", "Mob Hunter", "General", "Necromonger", "Monster Trainer", "Beastmaster", "Energyholic",
    "Gladiator", "Completionist",
    "False Start", "Never Lucky", "Spellcaster", "The Assassin", "Speed Demon", "Hoarder", "Technician",
    "Divergent", "The Powerful", "Dex Master", "Predator", "The Stinger", "Im Batman", "The Real Scorpion King",
    "Botanist", "Reaper", "Zoologist", "MechaLord", "Battlemage", "Arachnid", "Dragon Tamer",
};


// Index = title id: what each title adds, as its cell announces it.
constexpr std::array<std::string_view, LeaderboardFlair::kTitleCount + 1> kTitleBonuses{
    "",
    "+25% DPS",
    "+50% DPS",
    "+75% DPS",
    "+100% DPS",
    "+5% Gold Drop",
    "+10% Gold Drop",
    "+15% Gold Drop",
    "+20% Gold Drop",
    "+3% Kill Exp",
    "+5% Kill Exp",
    "+7% Kill Exp",
    "+10% Kill Exp",
    "+10% Prestige Points",
    "+20% Prestige Points",
    "+30% Prestige Points",
    "+40% Prestige Points",
    "+5% Game Speed",
    "+10% Game Speed",
    "+15% Game Speed",
    "+20% Game Speed",
    "+25% DPS",
    "+25% Gold Drop",
    "",
    "+10% Kill Exp",
    "+10% Kill Exp",
    "-5% Spell Cooldown",
    "+250% DPS",
    "+50% Gold Drop",
    "+25% Kill Exp",
    "+100% Prestige Points",
    "+50% Game Speed",
    "+25% Cards in Deck",
    "+25% Gold Drop",
    "+10 Gems per Tank",
    "+5 Tech per Necro",
    "+25% Gold Drop",
    "+50% DPS",
    "+3 Energy per Boss",
    "+25% Tournament Points",
    "+5 Daily Reward Multiplier",
    "-5% Enemy Speed",
    "-10% Enemy Health",
    "+5 Max Spell Level",
    "-5% Skill Cooldown",
    "+25% Game Speed",
    "+5 Gems per Tank",
    "+5 Tech per Necro",
    "+10% Map Perks",
    "+5 Tech per Necro",
    "+50% Pet Perk Chance",
    "+10% Kill Exp",
    "+25% DPS",
    "+25% Gold Drop",
    "+25% Crit Damage",
    "+25% Gold Drop",
    "+25% DPS",
    "+25% Game Speed",
    "+10% Kill Exp",
    "+5s Spell Duration",
    "+5% Crit Chance",
    "+50% DPS"};

// Index = title id: the goals of the challenge and secret titles (ladders read their table; -1).
constexpr std::array<int, LeaderboardFlair::kTitleCount + 1> kTitleGoals{
    0,
    -1,
    -1,
    -1,
    -1,
    -1,
    -1,
    -1,
    -1,
    -1,
    -1,
    -1,
    -1,
    -1,
    -1,
    -1,
    -1,
    -1,
    -1,
    -1,
    -1,
    40,
    4,
    50,
    40,
    5,
    12,
    -1,
    -1,
    -1,
    -1,
    -1,
    1500,
    2500000,
    325,
    2750,
    500,
    1000,
    100000000,
    60,
    20,
    25,
    25,
    25,
    25,
    1250,
    10000,
    15000,
    6,
    250,
    20,
    25000000,
    5000000,
    30,
    30,
    10000,
    10000,
    10000,
    10000,
    10000,
    50000,
    1000000};

// Secret titles 41..61 in id order.
constexpr std::array<bool GM::*, 21> kSecretFlags{
    &GM::lbTitleFalseStart, &GM::lbTitleNeverLucky, &GM::lbTitleSpellCaster, &GM::lbTitleTheAssassin, &GM::lbTitleSpeedDemon, &GM::lbTitleHoarder, &GM::lbTitleTechnician, &GM::lbTitleDivergent, &GM::lbTitleThePowerful, &GM::lbTitleDexMaster, &GM::lbTitlePredator, &GM::lbTitleTheStinger, &GM::lbTitleImBatman, &GM::lbTitleScorpionKing, &GM::lbTitleBotanist, &GM::lbTitleReaper, &GM::lbTitleZoologist, &GM::lbTitleMechalord, &GM::lbTitleBattlemage, &GM::lbTitleArachnid, &GM::lbTitleDragonTamer};
// Same order as kSecretFlags: index i in both belongs to title 41 + i. Index 13, for example, is
// title 54.
constexpr std::array<int GM::*, 21> kSecretTrackers{
    &GM::lbTrackFalseStart, &GM::lbTrackNeverLucky, &GM::lbTrackSpellCaster, &GM::lbTrackTheAssassin, &GM::lbTrackSpeedDemon, &GM::lbTrackHoarder, &GM::lbTrackTechnician, &GM::lbTrackDivergent, &GM::lbTrackThePowerful, &GM::lbTrackDexMaster, &GM::lbTrackPredator, &GM::lbTrackTheStinger, &GM::lbTrackImBatman, &GM::lbTrackScorpionKing, &GM::lbTrackBotanist, &GM::lbTrackReaper, &GM::lbTrackZoologist, &GM::lbTrackMechalord, &GM::lbTrackBattlemage, &GM::lbTrackArachnid, &GM::lbTrackDragonTamer};

// Title ids of each ladder's levels 1..5, in Ladder order.
constexpr std::array<std::array<int, 5>, 5> kLadderTitleIds{{
    {1, 2, 3, 4, 27}, {5, 6, 7, 8, 28}, {9, 10, 11, 12, 29}, {13, 14, 15, 16, 30}, {17, 18, 19, 20, 31}}};
// The first secret id plus the 21 entries of the secret tables ends exactly at kTitleCount (41 +
// 21 - 1 = 61), so the upper bound on title ids also bounds those tables.
constexpr int kFirstSecretTitle = 41;

}  // namespace

// Ids start at 1 and the table at 0, hence the shift. The pointer leads into a constant table, so
// it stays valid for the whole run and is never the caller's to delete.
const LeaderboardFlair::Icon* LeaderboardFlair::icon(int iconId) {
    if (iconId < 1 || iconId > kIconCount) return nullptr;
    return &kIcons[static_cast<std::size_t>(iconId - 1)];
}

// The number must be 1..14; it is not checked here. A 0 would turn into a huge index after the
// conversion to an unsigned type. Damage number 14 gives 2.50, game speed number 14 gives 0.30.
float LeaderboardFlair::baseFraction(IconKind kind, int number) {
    const auto& fractions = kind == IconKind::Damage ? kDamageFractions : kGoldSpeedFractions;
    return fractions[static_cast<std::size_t>(number - 1)];
}

const std::array<bool GameManager::*, LeaderboardFlair::kIconsPerKind>& LeaderboardFlair::flagsOf(IconKind kind) {
    return kind == IconKind::Damage ? kDamageFlags : kind == IconKind::GoldDrop ? kGoldDropFlags : kGameSpeedFlags;
}

// The span views a constant table, so callers may keep it. A value outside the enumeration gives
// an empty span, which must not be indexed.
std::span<const LeaderboardTitles::LadderStep> LeaderboardFlair::ladder(Ladder ladder) {
    switch (ladder) {
        case Ladder::HighestWave: return kHighestWaveLadder;
        case Ladder::GemsSpent: return kGemsSpentLadder;
        case Ladder::EnemyKills: return kEnemyKillsLadder;
        case Ladder::Prestiges: return kPrestigesLadder;
        case Ladder::TimePlayed: return kTimePlayedLadder;
    }
    return {};
}

// Id 0 passes the check and yields the empty first row, so "no title" and an unknown id look the
// same to the caller.
std::string_view LeaderboardFlair::titleName(int titleId) {
    if (titleId < 0 || titleId > kTitleCount) return {};
    return kTitleNames[static_cast<std::size_t>(titleId)];
}

std::string_view LeaderboardFlair::titleBonus(int titleId) {
    if (titleId < 0 || titleId > kTitleCount) return {};
    return kTitleBonuses[static_cast<std::size_t>(titleId)];
}

// Searches the id table, because levels 1 to 4 have consecutive ids but level 5 lies in a block of
// its own. Id 28 is found in row 1, column 4: GemsSpent, level 5. When the id is no ladder title,
// both output arguments keep what they held.
bool LeaderboardFlair::ladderLevelOf(int titleId, Ladder& ladder, int& level) {
    for (std::size_t l = 0; l < kLadderTitleIds.size(); ++l)
        for (std::size_t i = 0; i < kLadderTitleIds[l].size(); ++i)
            if (kLadderTitleIds[l][i] == titleId) {
                // The row number becomes the enumerator, so the rows of kLadderTitleIds must stay
                // in the order in which Ladder declares its values.
                ladder = static_cast<Ladder>(l);
                level = static_cast<int>(i) + 1;
                return true;
            }
    return false;
}

// The ladders are asked first, since their rows in kTitleGoals hold only the marker -1, which must
// not reach a caller as a goal. Title 28 gives step 5 of GemsSpent, 50000; title 23 is on no
// ladder and gives its table goal, 50.
int LeaderboardFlair::titleNeededVal(int titleId) {
    if (titleId < 1 || titleId > kTitleCount) return 0;
    Ladder l{};
    int level = 0;
    if (ladderLevelOf(titleId, l, level)) return ladder(l)[static_cast<std::size_t>(level - 1)].threshold;
    return kTitleGoals[static_cast<std::size_t>(titleId)];
}

// The result is a null member pointer for titles that are not secret, so test it before applying
// it with ->*. Title 41 maps to index 0 and title 61 to index 20, the last one.
bool GameManager::*LeaderboardFlair::secretFlag(int titleId) {
    if (titleId < kFirstSecretTitle || titleId > kTitleCount) return nullptr;
    return kSecretFlags[static_cast<std::size_t>(titleId - kFirstSecretTitle)];
}

int GameManager::*LeaderboardFlair::secretTracker(int titleId) {
    if (titleId < kFirstSecretTitle || titleId > kTitleCount) return nullptr;
    return kSecretTrackers[static_cast<std::size_t>(titleId - kFirstSecretTitle)];
}
