#pragma once
// The real battlefield with towers on the first map's slots, for the board's scene tests.
#include <string>

#include <gtest/gtest.h>

#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/battle/TowerPlacement.h"
#include "engine/core/GameObject.h"
#include "engine/world/SpriteRenderer.h"
#include "tests/support/BattleHarness.h"

class BoardScene : public ::testing::Test {
protected:
    BoardScene() { h.loadBattle(); }

    TowerPlacement& slot(int placeNum) { return *h.towers().towerSlot(placeNum); }
    std::string slotName(int placeNum) { return slot(placeNum).gameObject().name(); }
    engine::Vec3 slotPosition(int placeNum) { return slot(placeNum).gameObject().worldPosition(); }
    engine::Vec3 positionOf(const Tower& tower) { return tower.gameObject().worldPosition(); }

    // Every slot's tower stands on it by number, and every placed tower's slot holds it.
    void expectSlotsAndTowersAgree() {
        for (const TowerPlacement* s : h.towers().placementsUseList)
            if (s->thisTower != nullptr) {
                EXPECT_EQ(s->thisTower->onPlaceNum, s->placeNum) << "slot " << s->placeNum;
            }
        for (Tower* tower : h.towers().allTowers)
            if (tower->isPlaced()) {
                EXPECT_EQ(slot(tower->onPlaceNum).thisTower, tower) << tower->towerInfo.towerId;
            }
    }

    BattleHarness h;
};
