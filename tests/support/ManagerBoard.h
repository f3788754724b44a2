#pragma once
// A hand-built headless game for the tests that need the game's managers but not a scene file: an
// engine with a seeded random source and, on its live active scene, the record, the saved
// container, the main screen, the tower manager and the enemy manager, the game counted as loaded.
// Each board adds what its own tests need on top: towers, slots, a path, enemies. The real
// battlefield scene, built from its file, is BattleHarness's.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "_scripts/battle/Enemy.h"
#include "_scripts/battle/EnemyManager.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "tests/support/Toasts.h"

class ManagerBoard : public ::testing::Test {
protected:
    explicit ManagerBoard(std::uint64_t seed);

    // A component on a new object of the active scene (woken at once: the scene is live).
    template <class T>
    T& add(const std::string& objectName) {
        return eng.activeScene().createObject(objectName).addComponent<T>();
    }

    // An enemy of the given kind, parked, not yet in the registry.
    Enemy& makeEnemy(int type);

    // The 40 towers of data/towers.json with their looks, in save-slot order, none placed.
    void buildShippedRoster();
    // The roster tower of that id.
    Tower& tower(std::string_view id);
    // Loads the roster tower from a record that puts it on the slot (0: unplaced).
    Tower& load(std::string_view id, int slotNum = 0);
    // Tower slots numbered from 1, one at each position, in the placement list.
    void addSlots(const std::vector<engine::Vec3>& positions);
    // The main screen's toast slots, slot 1 (the newest) first.
    std::array<Toast, 3> toasts() const { return toastsOf(*ui); }

    engine::Engine eng;
    GameManager* gm = nullptr;
    DataManager* data = nullptr;
    UIManager* ui = nullptr;
    TowerManager* towers = nullptr;
    EnemyManager* enemies = nullptr;
    int enemyCount = 0;
};
