#pragma once
// A headless game for the rule tests: an engine with a seeded random source and the managers the
// record's rules reach (record, saved container, main screen, towers, enemies), the game loaded.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "_scripts/battle/EnemyManager.h"
#include "_scripts/battle/TowerDefinitions.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

// Reads and sets the record's private timers.
struct GameManagerProbe {
    static float& timePlayedTimer(GameManager& g) { return g.timePlayedTimer; }
    static float& timePlayedTimerAdj(GameManager& g) { return g.timePlayedTimerAdj; }
    static float& getTimeTimer(GameManager& g) { return g.getTimeTimer; }
    static float& updateLeaderboardsTimer(GameManager& g) { return g.updateLeaderboardsTimer; }
    static int& savedEnergy(GameManager& g) { return g.savedEnergy; }
};

class RulesFixture : public ::testing::Test {
protected:
    RulesFixture() {
        eng.random.setSeed(7);
        gm = &add<GameManager>("GameManager");
        data = &add<DataManager>("DataManager");
        ui = &add<UIManager>("UIManager");
        towers = &add<TowerManager>("TowerManager");
        enemies = &add<EnemyManager>("EnemyManager");
        data->gameIsLoaded = true;
    }

    // A component on a new object of the active scene (woken at once: the scene is live).
    template <class T>
    T& add(const std::string& objectName) {
        return eng.activeScene().createObject(objectName).addComponent<T>();
    }

    // An enemy of the given kind, parked, not yet in the registry.
    Enemy& makeEnemy(int type) {
        Enemy& e = add<Enemy>("enemy" + std::to_string(++enemyCount));
        e.enemyType = type;
        return e;
    }

    // The 40 roster towers, in save-slot order and by name, none placed.
    void makeRoster() {
        std::vector<Tower*> roster;
        for (std::string_view id : TowerDefinitions::rosterOrder)
            roster.push_back(&add<Tower>("tower_" + std::string(id)));
        towers->setRoster(std::move(roster));
    }

    engine::Engine eng;
    GameManager* gm = nullptr;
    DataManager* data = nullptr;
    UIManager* ui = nullptr;
    TowerManager* towers = nullptr;
    EnemyManager* enemies = nullptr;
    int enemyCount = 0;
};
