#pragma once
// The research panel on the game's scene, shown, with the helpers its tests share.
#include <stdexcept>
#include <string>
#include <string_view>

#include "_scripts/menus/ResearchCell.h"
#include "_scripts/menus/ResearchMenu.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "tests/support/BattleHarness.h"

// A player past the tutorial in a running battle, with the research panel shown: the upgrades
// menu on its research sub-tab. open() and close() are the one place that knows where it stands.
struct ResearchScene {
    ResearchScene() {
        h.startBattle();
        open();
    }
    void open() {
        if (!h.shown("UpgradesMainMenu")) h.ui().clickedMainMenuButton(2);
        h.ui().clickedSubTabUpgrades(3);
        h.frame();
    }
    void close() {
        h.ui().exitMainMenu();
        h.frame();
    }
    ResearchMenu& menu() { return *ResearchMenu::Instance; }
    ResearchCell& cell(std::string_view id) {
        for (ResearchCell* c : menu().listCells)
            if (c->cellId == id) return *c;
        throw std::out_of_range(std::string(id));
    }
    std::string buyButton(std::string_view id) { return cell(id).gameObject().name() + "Buy"; }
    bool buyable(std::string_view id) { return cell(id).button->interactable; }
    // Taps the object once it is scrolled into the panel's view, as a player would reach it.
    void tapInView(const std::string& name) {
        h.scrollIntoView(name);
        h.tap(name);
    }
    float blockY(int tierNum) { return h.object("ResearchTier" + std::to_string(tierNum)).rect.anchoredPosition.y; }
    float contentHeight() { return h.object("ResearchContent").rect.sizeDelta.y; }
    void redraw() { menu().updPanel(); }

    BattleHarness h;
};
