/*
 * Counts the towers, pets, spells and achievements that have reached a fixed threshold, reading
 * the live values on each call and storing nothing. Tables of member pointers let one loop run
 * over many separately named GameManager fields. maxedPets() builds on maxedPetsByType() and adds
 * the sixth pets, which the per-type counts leave out.
 */
#include "_scripts/online/LeaderboardTitleCounts.h"

#include <algorithm>

#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/record/AchievementLadders.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/SpellFields.h"

namespace {

using GM = GameManager;

// Pets 1 to 5 of each tower type (the sixth is the tier the titles leave out).
using PetLevels = std::array<int GM::*, 5>;
// The row order fixes the meaning of each index in the result of maxedPetsByType(): damage,
// support, debuff, special.
constexpr std::array<PetLevels, 4> kPetLevelsByType{{
    {&GM::petLvlDmg1, &GM::petLvlDmg2, &GM::petLvlDmg3, &GM::petLvlDmg4, &GM::petLvlDmg5},
    {&GM::petLvlSupport1, &GM::petLvlSupport2, &GM::petLvlSupport3, &GM::petLvlSupport4, &GM::petLvlSupport5},
    {&GM::petLvlDebuff1, &GM::petLvlDebuff2, &GM::petLvlDebuff3, &GM::petLvlDebuff4, &GM::petLvlDebuff5},
    {&GM::petLvlSpecial1, &GM::petLvlSpecial2, &GM::petLvlSpecial3, &GM::petLvlSpecial4, &GM::petLvlSpecial5},
}};
constexpr std::array<int GM::*, 4> kSixthPetLevels{&GM::petLvlDmg6, &GM::petLvlSupport6, &GM::petLvlDebuff6,
                                                  &GM::petLvlSpecial6};
constexpr int kMaxedPetLevel = 10;

// The level above which spell 1..12 counts as maxed (its auto-cast must be unlocked too).
constexpr std::array<int, 12> kSpellTopLevelAbove{14, 9, 14, 14, 14, 14, 14, 14, 9, 14, 14, 9};

}  // namespace

int LeaderboardTitleCounts::towersAtEvolution(const TowerManager& towers, int minLevel) {
    // Empty roster slots are skipped, and a tower exactly at minLevel counts.
    return static_cast<int>(std::count_if(towers.allTowers.begin(), towers.allTowers.end(),
                                          [&](const Tower* t) { return t != nullptr && t->evolveLvl >= minLevel; }));
}

std::array<int, 4> LeaderboardTitleCounts::maxedPetsByType(const GameManager& gm) {
    std::array<int, 4> out{};
    // Damage pets at levels 10, 10, 9, 12 and 0 give out[0] = 3.
    for (std::size_t type = 0; type < kPetLevelsByType.size(); ++type)
        out[type] = static_cast<int>(std::count_if(kPetLevelsByType[type].begin(), kPetLevelsByType[type].end(),
                                                   [&](auto lvl) { return gm.*lvl >= kMaxedPetLevel; }));
    return out;
}

int LeaderboardTitleCounts::maxedPets(const GameManager& gm) {
    const std::array<int, 4> firstFive = maxedPetsByType(gm);
    // At most 4 * 5 = 20 from the first five pets, plus 4 sixth pets, makes 24.
    int n = firstFive[0] + firstFive[1] + firstFive[2] + firstFive[3];
    for (int GM::*level : kSixthPetLevels)
        if (gm.*level >= kMaxedPetLevel) ++n;
    return n;
}

int LeaderboardTitleCounts::maxedSpells(const GameManager& gm) {
    int n = 0;
    // One index reads both tables, so kSpellTopLevelAbove must keep the order and length of
    // kSpellFields. The comparison is strict: an entry of 14 needs level 15, and an entry of 9
    // needs level 10. A spell at that level without its auto-cast unlocked is not counted.
    for (std::size_t i = 0; i < kSpellFields.size(); ++i)
        if (gm.*kSpellFields[i].level > kSpellTopLevelAbove[i] && gm.*kSpellFields[i].autoUnlocked) ++n;
    return n;
}

int LeaderboardTitleCounts::achievementsAtLevel10(const GameManager& gm) {
    const auto ladders = AchievementLadder::all();
    return static_cast<int>(std::count_if(ladders.begin(), ladders.end(), [&](const AchievementLadder& l) {
        // Each ladder names its level field by member pointer, so a ladder added to all() is
        // counted with no change here.
        return gm.*l.level >= AchievementLadder::kCompletionistLevel;
    }));
}
