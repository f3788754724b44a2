#pragma once
// A headless board for the tower tests: the record, the tower manager with the 40 towers of
// data/towers.json and their looks, four slots in a row and the six damage pets.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "_scripts/battle/Pet.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerCharInfo.h"
#include "_scripts/battle/TowerDefinitions.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/battle/TowerPlacement.h"
#include "_scripts/battle/TowerRoster.h"
#include "_scripts/record/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/world/SpriteRenderer.h"

class TowerBoard : public ::testing::Test {
protected:
    TowerBoard() {
        previousSink = engine::Log::setSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
        });
        engine::Scene& scene = eng.activeScene();
        record = &scene.createObject("GameManager").addComponent<GameManager>();
        towers = &scene.createObject("TowerManager").addComponent<TowerManager>();
        TowerRoster::build(scene, TowerDefinitions::load(TowerDefinitions::shippedFile()), *towers);
        for (int n = 1; n <= 4; ++n) {
            engine::GameObject& object = scene.createObject("slot" + std::to_string(n));
            object.transform.position = slotPositions[static_cast<std::size_t>(n - 1)];
            object.addComponent<engine::SpriteRenderer>();
            auto& slot = object.addComponent<TowerPlacement>();
            slot.placeNum = n;
            towers->placementsUseList.push_back(&slot);
        }
        for (int n = 1; n <= 6; ++n)
            towers->dmgPets.push_back(&scene.createObject("petDmg" + std::to_string(n)).addComponent<Pet>());
    }
    ~TowerBoard() override { engine::Log::setSink(previousSink); }

    Tower& tower(std::string_view id) { return *towers->allTowers.at(indexOf(id)); }
    static std::size_t indexOf(std::string_view id) {
        const auto& order = TowerDefinitions::rosterOrder;
        return static_cast<std::size_t>(std::find(order.begin(), order.end(), id) - order.begin());
    }
    // Loads the tower from a record that puts it on the slot (0: unplaced).
    Tower& load(std::string_view id, int slotNum = 0) {
        Tower& t = tower(id);
        t.loadData("{\"onPlaceNum\":" + std::to_string(slotNum) + "}");
        return t;
    }
    // Stats depend on the ranges of the other placed towers: refresh twice, as the game's full
    // recalculation does after loading.
    void refreshPlaced() {
        for (int pass = 0; pass < 2; ++pass)
            for (TowerPlacement* slot : towers->placementsUseList)
                if (slot->thisTower) slot->thisTower->updStats();
    }

    // Slots 1 and 2 three units apart, slot 3 far away, slot 4 beside slot 1.
    const std::vector<engine::Vec3> slotPositions{{0, 0, 0}, {3, 0, 0}, {20, 0, 0}, {0, 0, 2}};
    engine::Engine eng;
    GameManager* record = nullptr;
    TowerManager* towers = nullptr;
    std::vector<std::string> warnings;
    engine::Log::Sink previousSink;
};
