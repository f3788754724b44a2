#pragma once
// A headless board for the tower tests: the managers, the 40 towers of data/towers.json and their
// looks, four slots and the six damage pets; the warnings the towers log are kept.
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "_scripts/battle/Commander.h"
#include "_scripts/battle/Pet.h"
#include "_scripts/battle/TowerCharInfo.h"
#include "_scripts/battle/TowerPlacement.h"
#include "engine/core/Log.h"
#include "engine/world/SpriteRenderer.h"
#include "tests/support/ManagerBoard.h"

class TowerBoard : public ManagerBoard {
protected:
    TowerBoard() : ManagerBoard(1) {  // the engine's default seed
        previousSink = engine::Log::setSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
        });
        buildShippedRoster();
        addSlots(slotPositions);
        towers->placementsForest = towers->placementsUseList;  // the loading picks map 0's slots
        for (int n = 1; n <= 6; ++n) towers->dmgPets.push_back(&add<Pet>("petDmg" + std::to_string(n)));
    }
    ~TowerBoard() override { engine::Log::setSink(previousSink); }

    // Puts the towers on their slots as a stored container would, and loads it the way the game
    // does, to the full recalculation at its end.
    void loadBoard(const std::vector<std::pair<std::string_view, int>>& placed) {
        nlohmann::ordered_json container{{"doneTut", true}};
        for (int v = 1; v <= 8; ++v) container["hasV" + std::to_string(v)] = true;
        for (const auto& [id, slotNum] : placed) {
            const auto& roster = towers->allTowers;
            const auto saveSlot = std::find(roster.begin(), roster.end(), &tower(id)) - roster.begin();
            container["Tower" + std::to_string(saveSlot) + "Data"] = "{\"onPlaceNum\":" + std::to_string(slotNum) + "}";
        }
        std::string error;
        ASSERT_TRUE(data->loadContainer(container.dump(), &error)) << error;
        data->loadScene();
        ASSERT_TRUE(data->gameIsLoaded);
    }

    // A commander of that type standing on a commander slot (its cells count), put into `slot`.
    Commander& placedCommander(Commander*& slot, int towerType, const std::string& name) {
        Commander& c = add<Commander>(name);
        c.towerInfo.towerType = towerType;
        c.onPlaceNum = 11;
        slot = &c;
        return c;
    }

    // Slots 1 and 2 three units apart, slot 3 far away, slot 4 beside slot 1.
    const std::vector<engine::Vec3> slotPositions{{0, 0, 0}, {3, 0, 0}, {20, 0, 0}, {0, 0, 2}};
    std::vector<std::string> warnings;
    engine::Log::Sink previousSink;
};
