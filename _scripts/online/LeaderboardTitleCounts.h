#pragma once
#include <array>

class GameManager;
class TowerManager;

// What the challenge titles count that is not one record field: the grants and the titles panel
// read these same counts, so a cell reaches its goal exactly when its title is granted.
class LeaderboardTitleCounts {
public:
    // Towers of the roster with an evolution level of `minLevel` or more.
    static int towersAtEvolution(const TowerManager& towers, int minLevel);
    // Per tower type (damage, support, debuff, special): its pets 1-5 at level 10 or more.
    static std::array<int, 4> maxedPetsByType(const GameManager& gm);
    // All 24 pets at level 10 or more: training counts these for 'Dex Master' (the loading's
    // one-time grant counts pets 1-5 only).
    static int maxedPets(const GameManager& gm);
    // Spells at their top level with their auto-cast unlocked (of 12).
    static int maxedSpells(const GameManager& gm);
    // Achievements (of 20) whose claimed level is 10 or more.
    static int achievementsAtLevel10(const GameManager& gm);
};
