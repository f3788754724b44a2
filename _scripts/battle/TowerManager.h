#pragma once
#include <vector>

#include "_scripts/battle/Commander.h"
#include "_scripts/battle/Tower.h"
#include "engine/core/Component.h"


// Holds the player's roster: the 40 towers (their index is their save slot) and the five
// commanders.
class TowerManager : public engine::Component {
public:
    static TowerManager* Instance;

    ~TowerManager() override;
    void awake() override;

    std::vector<Tower*> allTowers;
    Commander* commanderDps = nullptr;
    Commander* commanderSupport = nullptr;
    Commander* commanderDebuff = nullptr;
    Commander* commanderSpecial = nullptr;
    Commander* commanderExotic = nullptr;

};
