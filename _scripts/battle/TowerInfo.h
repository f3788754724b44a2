#pragma once
#include <string>

// The fixed definition of a tower (or a commander): game data, never saved.
struct TowerInfo {
    std::string towerId;
    int towerType = 1;     // 1 damage, 2 support, 3 debuff, 4 special (a commander's also 5)
    int rarity = 1;        // 1 common ... 8 godly
    float attSpeed = 1.0f; // base seconds between attacks
    // Skill name and tier ("Pierce Shot II"); an empty title is no skill.
    std::string skillTitle1;
    std::string skillTitle2;
    std::string skillTitle3;
    std::string skillTitle4;
};
