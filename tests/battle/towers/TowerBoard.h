#pragma once
// A headless board for the tower tests: the managers, the 40 towers of data/towers.json and their
// looks, four slots and the six damage pets; the warnings the towers log are kept.
#include <string>
#include <string_view>
#include <vector>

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
        for (int n = 1; n <= 6; ++n) towers->dmgPets.push_back(&add<Pet>("petDmg" + std::to_string(n)));
    }
    ~TowerBoard() override { engine::Log::setSink(previousSink); }

    // Stats depend on the ranges of the other placed towers: refresh twice, as the game's full
    // recalculation does after loading.
    void refreshPlaced() {
        for (int pass = 0; pass < 2; ++pass)
            for (TowerPlacement* slot : towers->placementsUseList)
                if (slot->thisTower) slot->thisTower->updStats();
    }

    // Slots 1 and 2 three units apart, slot 3 far away, slot 4 beside slot 1.
    const std::vector<engine::Vec3> slotPositions{{0, 0, 0}, {3, 0, 0}, {20, 0, 0}, {0, 0, 2}};
    std::vector<std::string> warnings;
    engine::Log::Sink previousSink;
};
