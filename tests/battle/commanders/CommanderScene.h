#pragma once
// The real battlefield past wave 3,600 with the five commanders unlocked, for the commanders' scene
// tests: commanders put on slots as a stored record would, and the slot ↔ commander links.
#include <string>

#include <gtest/gtest.h>

#include "_scripts/battle/Commander.h"
#include "_scripts/battle/CommanderPlacement.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/record/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/world/SpriteRenderer.h"
#include "tests/support/BattleHarness.h"

class CommanderScene : public ::testing::Test {
protected:
    CommanderScene() {
        h.loadBattle();
        h.gm().achHighestWaveValue = 3600;
        for (Commander* c : h.towers().listCommanders) c->level = 1;
        h.towers().updCommanderPlacements();
    }

    Commander& dps() { return *h.towers().commanderDps; }
    Commander& support() { return *h.towers().commanderSupport; }
    CommanderPlacement& slot(int placeNum) { return *h.towers().commanderSlot(placeNum); }
    std::string slotName(int placeNum) { return slot(placeNum).gameObject().name(); }
    engine::Vec3 slotPosition(int placeNum) { return slot(placeNum).gameObject().worldPosition(); }
    engine::SpriteRenderer& slotLook(int placeNum) { return *slot(placeNum).spriteRenderer; }

    // Puts the commander on a commander slot as a stored record that names it would.
    Commander& place(Commander& commander, int placeNum) {
        commander.onPlaceNum = placeNum;
        commander.loadData("");
        EXPECT_EQ(commander.onPlaceNum, placeNum) << commander.towerInfo.towerId;
        h.towers().updCommanderPlacements();
        return commander;
    }

    // Every slot's commander stands on it by number, and every placed commander's slot holds it.
    void expectSlotsAndCommandersAgree() {
        for (const CommanderPlacement* s : h.towers().commPlacementsUseList)
            if (s->thisCommander != nullptr) {
                EXPECT_EQ(s->thisCommander->onPlaceNum, s->placeNum) << "slot " << s->placeNum;
            }
        for (Commander* c : h.towers().listCommanders)
            if (c->onPlaceNum != 0) {
                EXPECT_EQ(slot(c->onPlaceNum).thisCommander, c) << c->towerInfo.towerId;
            }
    }

    BattleHarness h;
};
