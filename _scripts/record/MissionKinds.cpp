/*
 * A fixed table describes every kind of daily mission, and two lookups hand out read-only views of
 * it. Each row pairs nine requirements, one per mission slot, with an optional scale that turns
 * the player's highest wave into a factor. The scales share step ladders, and a row refers to its
 * scale by address, so ladders, scales and rows all have static lifetime. Callers reach a row by
 * its id or walk the whole table, then ask the row's scale, if it has one, for the factor.
 */
#include "_scripts/record/MissionKinds.h"

#include <algorithm>

#include "_scripts/screen/UIManager.h"

namespace {

using Step = MissionKind::ScaleStep;
using Scale = MissionKind::Scale;

// Bounds must rise along a ladder, because the first one above the wave decides. Here wave 600
// fails 250 and 500, passes at 1000 and gives 1.0.
constexpr std::array<Step, 4> kStepsA{{{250, 0.5f}, {500, 0.75f}, {1000, 1.0f}, {2000, 1.25f}}};
constexpr std::array<Step, 4> kStepsB{{{250, 0.5f}, {500, 0.75f}, {1000, 1.0f}, {2000, 1.5f}}};
// This ladder ends early: from wave 500 on, the scale's closing value of 1.0 holds.
constexpr std::array<Step, 2> kStepsHauler{{{250, 0.5f}, {500, 0.75f}}};
// The first step is already 1.0, so this scale never lowers a requirement; wave 4500 gives 6.0.
constexpr std::array<Step, 5> kStepsSwarm{{{1000, 1.0f}, {2000, 2.0f}, {3000, 3.0f}, {4000, 4.0f}, {5000, 6.0f}}};
constexpr std::array<Step, 3> kStepsLevels{{{250, 0.4f}, {500, 0.6f}, {1000, 0.8f}}};
constexpr std::array<Step, 4> kStepsCrits{{{250, 0.3f}, {500, 0.6f}, {1000, 0.9f}, {2000, 1.25f}}};
constexpr std::array<Step, 3> kStepsPetPerks{{{600, 0.5f}, {1250, 1.0f}, {2000, 1.5f}}};

// A scale holds only a span over its ladder and owns nothing. Its second value applies from the
// last bound on, so here wave 2000 and beyond give 1.5.
const Scale kScaleA{kStepsA, 1.5f};
const Scale kScaleB{kStepsB, 2.0f};
const Scale kScaleHauler{kStepsHauler, 1.0f};
const Scale kScaleSwarm{kStepsSwarm, 8.0f};
const Scale kScaleLevels{kStepsLevels, 1.0f};
const Scale kScaleCrits{kStepsCrits, 1.5f};
const Scale kScalePetPerks{kStepsPetPerks, 2.0f};

// Target lists shared by several rows below; changing one number changes that slot's requirement
// for each kind that uses the list.
constexpr std::array<int, 9> kSkillTargets{25, 50, 100, 250, 500, 750, 1000, 1250, 1500};
constexpr std::array<int, 9> kSmallTargets{15, 50, 100, 150, 250, 350, 500, 750, 1000};

// Columns are id, notice name, label, targets for slots 1 to 9, scale and icon. The icon is a
// pointer to a UIManager member, so the table needs no UIManager object to exist. The size must
// equal the number of rows: a larger one would compile and leave blank rows whose empty id a
// lookup could match.
const std::array<MissionKind, 25> kKinds{{
    {"timePlayed", "Time Played", "<b>Time Played:</b> ",
     {1800, 3600, 7200, 10800, 14400, 18000, 21600, 25200, 28800}, nullptr, &UIManager::timePlayedSprite},
    {"totalWaves", "Total Waves", "<b>Total Waves:</b> ",
     {250, 500, 1000, 1500, 2000, 2500, 3500, 5000, 7500}, &kScaleA, &UIManager::waveSprite},
    {"prestiges", "Prestiges", "<b>Prestiges:</b> ",
     {1, 2, 3, 4, 5, 6, 8, 10, 12}, nullptr, &UIManager::prestigeSprite},
    {"enemyKills", "Enemy Kills", "<b>Enemy Kills:</b> ",
     {1500, 2500, 5000, 10000, 15000, 25000, 35000, 50000, 75000}, &kScaleA, &UIManager::enemyKillsSprite},
    {"resHaulerKills", "Res Hauler Kills", "<b>Res Hauler Kills:</b> ",
     kSmallTargets, &kScaleHauler, &UIManager::resHaulerSprite},
    {"bossKills", "Boss Kills", "<b>Boss Kills:</b> ",
     {100, 200, 350, 500, 750, 1000, 1500, 2250, 3000}, &kScaleA, &UIManager::bossSprite},
    {"swarmKills", "Peasant Mob Kills", "<b>Peasant Mob Kills:</b> ",
     {100, 200, 300, 400, 500, 750, 1000, 1250, 1500}, &kScaleSwarm, &UIManager::swarmSprite},
    {"tankKills", "Tank Swordsman Spawns", "<b>Tank Swordsman Spawns:</b> ",
     {1, 1, 1, 1, 2, 2, 3, 3, 4}, nullptr, &UIManager::tankSprite},
    {"techKills", "Necromancer Spawns", "<b>Necromancer Spawns:</b> ",
     {1, 2, 3, 4, 5, 6, 7, 8, 10}, nullptr, &UIManager::techSprite},
    {"towerCards", "Tower Cards", "<b>Tower Cards:</b> ",
     {10, 25, 50, 75, 100, 150, 200, 250, 350}, &kScaleB, &UIManager::cardsSprite},
    {"towerLevels", "Tower Levels", "<b>Tower Levels:</b> ",
     {100, 250, 500, 750, 1000, 1500, 2500, 5000, 7500}, &kScaleLevels, &UIManager::levelsSprite},
    {"critHits", "Critical Hits", "<b>Critical Hits:</b> ",
     {750, 1500, 2500, 5000, 7500, 10000, 15000, 25000, 35000}, &kScaleCrits, &UIManager::critChanceSprite},
    {"skillsUsed", "Tower Skills Used", "<b>Tower Skills Used:</b> ",
     {250, 500, 1000, 1500, 2500, 3500, 5000, 7500, 10000}, &kScaleA, &UIManager::skillsSprite},
    {"spellsUsed", "Spells Used", "<b>Spells Used:</b> ",
     kSmallTargets, &kScaleA, &UIManager::spellsSprite},
    {"pierceShot", "Pierce Shots", "<b>Pierce Shot Skill:</b> ",
     kSkillTargets, &kScaleA, &UIManager::skillsSprite},
    {"explosiveShot", "Explosive Shots", "<b>Explosive Shot Skill:</b> ",
     kSkillTargets, &kScaleA, &UIManager::skillsSprite},
    {"headshot", "Headshots", "<b>Headshot Skill:</b> ",
     kSkillTargets, &kScaleA, &UIManager::skillsSprite},
    {"goldLust", "Gold Lusts", "<b>Gold Lust Skill:</b> ",
     kSkillTargets, &kScaleB, &UIManager::skillsSprite},
    {"expBoost", "Exp Boosts", "<b>Exp Boost Skill:</b> ",
     kSkillTargets, &kScaleB, &UIManager::skillsSprite},
    {"energySource", "Energy Source", "<b>Energy Source Skill:</b> ",
     kSmallTargets, &kScaleB, &UIManager::skillsSprite},
    {"stun", "Stun Skill", "<b>Stun Skill:</b> ",
     kSkillTargets, &kScaleA, &UIManager::skillsSprite},
    {"weaken", "Weaken Skill", "<b>Weaken Skill:</b> ",
     kSkillTargets, &kScaleA, &UIManager::skillsSprite},
    {"confuse", "Confuse Skill", "<b>Confuse Skill:</b> ",
     kSkillTargets, &kScaleA, &UIManager::skillsSprite},
    {"teleport", "Teleport Skill", "<b>Teleport Skill:</b> ",
     {15, 30, 50, 75, 100, 150, 250, 500, 750}, &kScaleA, &UIManager::skillsSprite},
    {"petPerks", "Pet Perks Triggered", "<b>Pet Perks Triggered:</b> ",
     {50, 100, 200, 350, 500, 750, 1000, 1500, 2500}, &kScalePetPerks, &UIManager::petPerksSprite},
}};

}  // namespace

float MissionKind::Scale::factorAt(int highestWave) const {
    for (const ScaleStep& step : steps)
        if (highestWave < step.belowWave) return step.factor;
    return otherwise;
}

// A linear scan for an exact, case-sensitive match. The result points into the static table, so it
// stays valid for the whole run and the caller must not free it.
const MissionKind* MissionKind::find(std::string_view id) {
    const auto it = std::find_if(kKinds.begin(), kKinds.end(), [&](const MissionKind& kind) { return kind.id == id; });
    return it == kKinds.end() ? nullptr : &*it;
}

// The span covers the table itself, in the order written above, without copying a row.
std::span<const MissionKind> MissionKind::all() { return kKinds; }
