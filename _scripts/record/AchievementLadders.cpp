/*
 * Defines the achievement ladders as data: rising requirement tables, and one row per ladder tying
 * its table to the GameManager members that hold its counter and level. The lookups and checks
 * below work on any row through those member pointers, so they need no code per achievement. A
 * level doubles as the index of the next requirement, which makes the length of a table its top
 * level. Nothing here changes the record; the functions only read it.
 */
#include "_scripts/record/AchievementLadders.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

using GM = GameManager;

// In each table, entry n is the total needed to go from level n to n + 1, compared with the whole
// counter and not with the gain since the last level. Keep the entries rising and their number
// equal to the declared size: missing entries would be filled with 0, which isReady treats as
// nothing to reach.
constexpr std::array<int, 20> kTimePlayed{3600,     28800,    86400,    172800,   432000,   691200,   1036800,
                                          1555200,  2160000,  4320000,  6480000,  8640000,  10800000, 12960000,
                                          15120000, 17280000, 19440000, 21600000, 23760000, 25920000};
constexpr std::array<int, 20> kHighestWave{25,   75,   150,  250,   500,   1000,  2000,  4000,  6000,  7500,
                                           9000, 10000, 11000, 12000, 13000, 14000, 15000, 16000, 18000, 20000};
constexpr std::array<int, 20> kPrestiges{1,    5,    10,   25,   50,   100,  200,  400,  750,  1000,
                                         1500, 2000, 3000, 4000, 5000, 6000, 7000, 8500, 10000, 12500};
constexpr std::array<int, 20> kDailyMissions{5,    15,   30,   50,   75,   100,  150,  250,  500,  750,
                                             1000, 1250, 1500, 1750, 2000, 2250, 2500, 2750, 3000, 3500};
// Ten steps instead of twenty, so this ladder tops out at level 10: level 0 asks for 2, level 9
// for 36, and level 10 has no further requirement.
constexpr std::array<int, 10> kLbIcons{2, 5, 7, 10, 13, 16, 20, 25, 30, 36};
constexpr std::array<int, 20> kTournaments{1,  2,   4,   6,   8,   10,  15,  20,  25,  50,
                                           75, 100, 125, 150, 175, 200, 225, 250, 275, 300};
// Requirements and counters are int, so a new step must stay below about 2.147 billion; the
// highest here is 750 million.
constexpr std::array<int, 20> kEnemyKills{1000,      10000,     50000,     100000,    250000,    1000000,   5000000,
                                          10000000,  25000000,  50000000,  75000000,  100000000, 125000000, 150000000,
                                          175000000, 200000000, 250000000, 350000000, 500000000, 750000000};
constexpr std::array<int, 20> kBossKills{25,      150,     500,     1500,    5000,    15000,   50000,
                                         100000,  250000,  1000000, 1500000, 2000000, 2500000, 3000000,
                                         4000000, 5000000, 6000000, 7000000, 8500000, 10000000};
// Shares its first nine steps with kBossKills and parts from it at the tenth, 750000 against
// 1000000, so the two tables cannot be merged.
constexpr std::array<int, 20> kResHaulerKills{25,      150,     500,     1500,    5000,    15000,   50000,
                                              100000,  250000,  750000,  1000000, 1250000, 1500000, 1750000,
                                              2000000, 2250000, 2500000, 3000000, 4000000, 5000000};
constexpr std::array<int, 20> kSwarmKills{50,      250,     750,     2500,    7500,    25000,   75000,
                                          150000,  500000,  1000000, 1500000, 2000000, 2500000, 3000000,
                                          3500000, 4000000, 5000000, 6000000, 7500000, 10000000};
constexpr std::array<int, 20> kTankKills{1,   5,   15,  30,  50,  100, 150, 200, 250, 300,
                                         350, 400, 450, 500, 600, 700, 800, 900, 950, 1000};
constexpr std::array<int, 20> kTechKills{1,    10,   30,   50,   100,  200,  400,  600,  800,  1000,
                                         1250, 1500, 2000, 2500, 3000, 4000, 5000, 7500, 10000, 15000};
// Also a ten-step ladder. Ten is the shortest a table can be while its steps still lead up to
// kCompletionistLevel.
constexpr std::array<int, 10> kUniqueTowers{4, 8, 12, 16, 20, 24, 28, 32, 36, 40};
constexpr std::array<int, 20> kEvolutions{1,    3,    7,    15,   25,   50,   75,   100,  150,  250,
                                          500,  750,  1000, 1250, 1500, 1750, 2000, 2250, 2500, 3000};
constexpr std::array<int, 10> kPetsUnlocked{2, 4, 6, 8, 10, 12, 14, 16, 18, 20};
constexpr std::array<int, 20> kCardPacks{2,    5,    10,   20,   35,   75,   150,  250,  500,  750,
                                         1000, 1250, 1500, 1750, 2000, 2500, 3000, 3500, 4000, 5000};
constexpr std::array<int, 20> kTowerLevels{100,     500,     2500,    10000,   25000,   100000,  500000,
                                           1000000, 1500000, 2000000, 2500000, 3000000, 3500000, 4000000,
                                           5000000, 6000000, 7000000, 8000000, 9000000, 10000000};
constexpr std::array<int, 20> kCritHits{100,       1000,      5000,      25000,     100000,    250000,    1000000,
                                        2500000,   7500000,   15000000,  25000000,  50000000,  75000000,  100000000,
                                        125000000, 150000000, 175000000, 200000000, 250000000, 300000000};
// Differs from kCritHits only in the seventh to tenth steps; a change to one table does not carry
// over to the other.
constexpr std::array<int, 20> kSkillsUsed{100,       1000,      5000,      25000,     100000,    250000,    500000,
                                          1000000,   3500000,   10000000,  25000000,  50000000,  75000000,  100000000,
                                          125000000, 150000000, 175000000, 200000000, 250000000, 300000000};
constexpr std::array<int, 20> kSpellsUsed{10,      50,      100,     500,     2500,    10000,   25000,
                                          50000,   100000,  250000,  500000,  750000,  1000000, 1250000,
                                          1500000, 2000000, 2500000, 3000000, 4000000, 5000000};

// Each row holds a span over its table, which works because the tables live as long as the
// program. The row count must match the array size: a row removed without lowering the 20 would
// leave an empty ladder with a null level pointer, which allAtLeast would then read through. The
// id is what find compares, so renaming one breaks lookups by the old text. Labels carry bold
// markup and a trailing space for the value that follows, while notice words are plain.
const std::array<AchievementLadder, 20> kLadders{{
    {"timePlayed", &GM::achTimePlayedValue, &GM::achTimePlayedLevel, kTimePlayed, "<b>Time Played:</b> ", "Time Played"},
    {"highestWave", &GM::achHighestWaveValue, &GM::achHighestWaveLevel, kHighestWave, "<b>Highest Wave:</b> ",
     "Highest Wave"},
    {"prestiges", &GM::achPrestigesValue, &GM::achPrestigesLevel, kPrestiges, "<b>Prestiges:</b> ", "Prestiges"},
    {"dailyMissions", &GM::achDailyMissionsValue, &GM::achDailyMissionsLevel, kDailyMissions,
     "<b>Daily Missions:</b> ", "Daily Missions"},
    {"lbIcons", &GM::achLbIconsValue, &GM::achLbIconsLevel, kLbIcons, "<b>Leaderboard Icons:</b> ",
     "Leaderboard Icons"},
    {"tournaments", &GM::achTournamentsValue, &GM::achTournamentsLevel, kTournaments, "<b>PvP Tournaments:</b> ",
     "PvP Tournaments"},
    {"enemyKills", &GM::achEnemyKillsValue, &GM::achEnemyKillsLevel, kEnemyKills, "<b>Enemy Kills:</b> ",
     "Enemy Kills"},
    {"bossKills", &GM::achBossKillsValue, &GM::achBossKillsLevel, kBossKills, "<b>Boss Kills:</b> ", "Boss Kills"},
    {"resHaulerKills", &GM::achResHaulerKillsValue, &GM::achResHaulerKillsLevel, kResHaulerKills,
     "<b>Res Hauler Kills:</b> ", "Res Hauler Kills"},
    {"swarmKills", &GM::achSwarmKillsValue, &GM::achSwarmKillsLevel, kSwarmKills, "<b>Mob Kills:</b> ",
     "Peasant Mob Kills"},
    {"tankKills", &GM::achTankKillsValue, &GM::achTankKillsLevel, kTankKills, "<b>Tank Kills:</b> ",
     "Tank Swordsman Kills"},
    {"techKills", &GM::achTechKillsValue, &GM::achTechKillsLevel, kTechKills, "<b>Necromancer Kills:</b> ",
     "Necromancer Kills"},
    {"uniqueTowers", &GM::achUniqueTowersValue, &GM::achUniqueTowersLevel, kUniqueTowers, "<b>Unique Towers:</b> ",
     "Unique Towers"},
    {"evolutions", &GM::achEvolutionsValue, &GM::achEvolutionsLevel, kEvolutions, "<b>Evolutions:</b> ",
     "Tower Evolutions"},
    {"petsUnlocked", nullptr, &GM::achPetsUnlockedLevel, kPetsUnlocked, "<b>Pets Unlocked:</b> ", "Pets Unlocked"},
    {"cardPacks", &GM::achCardPacksValue, &GM::achCardPacksLevel, kCardPacks, "<b>Completed Card Packs:</b> ",
     "Card Packs"},
    {"towerLevels", &GM::achTowerLevelsValue, &GM::achTowerLevelsLevel, kTowerLevels, "<b>Tower Levels:</b> ",
     "Tower Levels"},
    {"critHits", &GM::achCritHitsValue, &GM::achCritHitsLevel, kCritHits, "<b>Critical Hits:</b> ", "Critical Hits"},
    {"skillsUsed", &GM::achSkillsUsedValue, &GM::achSkillsUsedLevel, kSkillsUsed, "<b>Skills Used:</b> ",
     "Tower Skills Used"},
    {"spellsUsed", &GM::achSpellsUsedValue, &GM::achSpellsUsedLevel, kSpellsUsed, "<b>Spells Used:</b> ",
     "Spells Used"},
}};

}  // namespace

// Both bounds are checked before the cast, since a negative level would turn into a huge index.
// For kPrestiges, level 2 gives 10, level 19 gives 12500 and level 20 gives 0.
int AchievementLadder::requirementAt(int level) const {
    if (level < 0 || level >= topLevel()) return 0;
    return requirements[static_cast<std::size_t>(level)];
}

// Tests only the step at the current level. With 30 prestiges the ladder is ready at levels 0 to
// 3, which ask for 1, 5, 10 and 25, and not at level 4, which asks for 50.
bool AchievementLadder::isReady(const GameManager& gm) const {
    const int required = requirementAt(gm.*this->level);
    // The first test is needed because requirementAt answers 0 at the top, and a counter of 0 or
    // more would otherwise make a finished ladder look ready for ever.
    return required >= 1 && valueOf(gm) >= required;
}

// One ladder below the asked level is enough for false: nineteen at 10 and one at 9 fail for level
// 10. Counters play no part, so a step that is ready but not yet reflected in the level does not
// count.
bool AchievementLadder::allAtLeast(const GameManager& gm, int level) {
    return std::all_of(kLadders.begin(), kLadders.end(), [&](const AchievementLadder& l) { return gm.*l.level >= level; });
}

// Compares the id exactly, including case, and returns null for an unknown one, so callers must
// check. The pointer leads into the static table: it stays valid for the run and must not be
// deleted.
const AchievementLadder* AchievementLadder::find(std::string_view id) {
    const auto it = std::find_if(kLadders.begin(), kLadders.end(), [&](const AchievementLadder& l) { return l.id == id; });
    return it == kLadders.end() ? nullptr : &*it;
}

// A view of the table itself, not a copy, in row order.
std::span<const AchievementLadder> AchievementLadder::all() { return kLadders; }
