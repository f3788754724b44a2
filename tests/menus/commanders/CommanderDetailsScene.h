#pragma once
// The commander details menu on the game's scene past wave 3,600, with the helpers its tests share.
#include <string>

#include <gtest/gtest.h>

#include "_scripts/battle/Commander.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/menus/CommanderDetailsMenu.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "tests/support/BattleHarness.h"

class CommanderDetailsScene : public ::testing::Test {
protected:
    CommanderDetailsScene() {
        h.loadBattle();
        h.gm().achHighestWaveValue = 3600;
    }
    Commander& dps() { return *h.towers().commanderDps; }
    Commander& exotic() { return *h.towers().commanderExotic; }
    CommanderDetailsMenu& menu() { return *h.ui().commanderDetailsMenu->getComponent<CommanderDetailsMenu>(); }
    // Shown for that commander on that tab, drawn.
    void open(Commander& commander, int tab = CommanderDetailsMenu::kKeepTab) {
        CommanderDetailsMenu::open(&commander, tab);
        h.frame();
    }
    bool takesTaps(const std::string& button) { return h.shown(button) && h.component<engine::Button>(button).interactable; }
    // A commander at `level` with its bar full.
    void readyAt(Commander& commander, int level) {
        commander.level = level;
        commander.progVal = TowerManager::getCommanderProgressReq(commander);
    }

    BattleHarness h;
};
