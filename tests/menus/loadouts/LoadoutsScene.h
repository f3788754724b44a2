#pragma once
// The battlefield with the loadouts panel, and the helpers its tests share.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "_scripts/battle/Commander.h"
#include "_scripts/battle/CommanderPlacement.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerCharInfo.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/battle/TowerPlacement.h"
#include "_scripts/menus/LoadoutsPanel.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/support/BattleHarness.h"

class LoadoutsScene : public ::testing::Test {
protected:
    LoadoutsScene() { h.loadBattle(); }

    LoadoutsPanel& panel() { return h.component<LoadoutsPanel>("LoadoutsPanel"); }
    void open() {
        h.ui().clickedLayoutsButton();
        h.frame();
    }
    TowerPlacement& slot(int placeNum) { return *h.towers().towerSlot(placeNum); }
    std::string slotName(int placeNum) { return slot(placeNum).gameObject().name(); }
    Tower& tower(const std::string& id) {
        for (Tower* t : h.towers().allTowers)
            if (t->towerInfo.towerId == id) return *t;
        throw std::out_of_range(id);
    }
    // A tower the player owns (a card) on a slot of the current map.
    Tower& owned(const std::string& id, int slotNum) {
        tower(id).cards = std::max(tower(id).cards, 1);
        return h.placeTower(id, slotNum);
    }
    Commander& commander(const std::string& name) {
        for (Commander* c : h.towers().listCommanders)
            if (c->gameObject().name() == name) return *c;
        throw std::out_of_range(name);
    }
    // The warnings the loadouts wrote since the test began.
    std::size_t loadoutWarnings() {
        return static_cast<std::size_t>(std::count_if(h.logLines().begin(), h.logLines().end(), [](const std::string& line) {
            return line.find("loadouts: ") != std::string::npos;
        }));
    }

    // Every slot's tower stands on it by number, every placed tower's slot holds it, and no
    // placed tower waits at the parking place.
    void expectBoardAgrees() {
        for (const TowerPlacement* s : h.towers().placementsUseList)
            if (s->thisTower != nullptr) {
                EXPECT_EQ(s->thisTower->onPlaceNum, s->placeNum) << "slot " << s->placeNum;
                EXPECT_EQ(s->thisTower->gameObject().worldPosition(), s->gameObject().worldPosition());
            }
        for (Tower* t : h.towers().allTowers) {
            if (t->isPlaced()) {
                EXPECT_EQ(slot(t->onPlaceNum).thisTower, t) << t->towerInfo.towerId;
            } else {
                EXPECT_EQ(t->gameObject().worldPosition(), Tower::parkedPosition) << t->towerInfo.towerId;
            }
        }
    }

    BattleHarness h;
};
