#pragma once
// The spells menu on the game's scene, shown, with the helpers its tests share.
#include <stdexcept>
#include <string>

#include "_scripts/menus/SpellsCell.h"
#include "_scripts/menus/SpellsPanel.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/SpellFields.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "tests/support/BattleHarness.h"

// A player past the tutorial in a running battle, with the upgrades menu open on its spells
// sub-tab. open() and close() are the one place that knows where the menu stands.
struct SpellsScene {
    SpellsScene() {
        h.startBattle();
        open();
    }
    void open() {
        if (!h.shown("UpgradesMainMenu")) h.ui().clickedMainMenuButton(2);
        h.ui().clickedSubTabUpgrades(1);
        h.frame();
    }
    void close() {
        h.ui().exitMainMenu();
        h.frame();
    }
    SpellsPanel& panel() { return h.component<SpellsPanel>("SpellsMenuPanel"); }
    SpellsCell& cell(int spellId) { return h.component<SpellsCell>(name(spellId)); }
    static std::string name(int spellId) { return "SpellsCell" + std::to_string(spellId); }
    int& level(int spellId) { return h.gm().*SpellFields::of(spellId)->level; }
    // Taps the object once it is scrolled into the panel's view, as a player would reach it.
    void tapInView(const std::string& objectName) {
        h.scrollIntoView(objectName);
        h.tap(objectName);
    }
    void redraw() { panel().updPanel(); }

    BattleHarness h;
};
