#pragma once
// The tech panel on the game's scene, shown, with the helpers its tests share.
#include <stdexcept>
#include <string>
#include <string_view>

#include "_scripts/menus/TechCell.h"
#include "_scripts/menus/TechMenu.h"
#include "engine/ui/Button.h"
#include "tests/support/BattleHarness.h"

// A player past the tutorial in a running battle, with the tech panel shown: the upgrades menu on
// its tech sub-tab. open() and close() are the one place that knows where it stands.
struct TechScene {
    TechScene() {
        h.startBattle();
        open();
    }
    void open() {
        if (!h.shown("UpgradesMainMenu")) h.ui().clickedMainMenuButton(2);
        h.ui().clickedSubTabUpgrades(5);
        h.frame();
    }
    void close() {
        h.ui().exitMainMenu();
        h.frame();
    }
    TechMenu& menu() { return h.component<TechMenu>("TechTreePanel"); }
    static std::string cellName(std::string_view id) { return "techCell_" + std::string(id); }
    TechCell& cell(std::string_view id) { return h.component<TechCell>(cellName(id)); }
    // Taps the node once it is scrolled into the tree's view, as a player would reach it.
    void select(std::string_view id) {
        h.scrollIntoView(cellName(id));
        h.tap(cellName(id));
    }
    bool open(std::string_view id) { return !h.shown(cellName(id) + "Lock"); }
    bool buyable() { return h.shown("techSelBuy") && h.component<engine::Button>("techSelBuy").interactable; }
    void redraw() { menu().updPanel(); }

    BattleHarness h;
};
