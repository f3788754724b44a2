#pragma once
// A headless game for the rule tests: the managers the record's rules reach, the game loaded, and
// a roster of plain towers for the rules that walk it.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "_scripts/battle/TowerDefinitions.h"
#include "tests/support/ManagerBoard.h"

// Reads and sets the record's private timers.
struct GameManagerProbe {
    static float& timePlayedTimer(GameManager& g) { return g.timePlayedTimer; }
    static float& timePlayedTimerAdj(GameManager& g) { return g.timePlayedTimerAdj; }
    static float& getTimeTimer(GameManager& g) { return g.getTimeTimer; }
    static float& updateLeaderboardsTimer(GameManager& g) { return g.updateLeaderboardsTimer; }
    static int& savedEnergy(GameManager& g) { return g.savedEnergy; }
};

class RulesFixture : public ManagerBoard {
protected:
    RulesFixture() : ManagerBoard(7) {}

    // The 40 roster towers, in save-slot order and by name, none placed: plain towers, without the
    // definitions of data/towers.json (buildShippedRoster makes those).
    void makeRoster() {
        std::vector<Tower*> roster;
        for (std::string_view id : TowerDefinitions::rosterOrder)
            roster.push_back(&add<Tower>("tower_" + std::string(id)));
        towers->setRoster(std::move(roster));
    }
};
