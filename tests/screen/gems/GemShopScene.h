#pragma once
// The gem shop on the game's scene, shown, with the helpers its tests share.
#include <stdexcept>
#include <string>
#include <string_view>

#include "_scripts/menus/GemsCell.h"
#include "_scripts/menus/GemsMenu.h"
#include "tests/support/BattleHarness.h"

// A player past the tutorial in a running battle, with the store open on its gem shop. open() and
// close() are the one place that knows where the shop stands.
struct GemShopScene {
    GemShopScene() {
        h.startBattle();
        open();
    }
    void open() {
        if (!h.shown("StoreMainMenu")) h.ui().clickedMainMenuButton(3);
        h.ui().clickedSubTabStore(2);
        h.frame();
    }
    void close() {
        h.ui().exitMainMenu();
        h.frame();
    }
    GemsMenu& menu() { return h.component<GemsMenu>("StoreGemsContent"); }
    GemsCell& cell(std::string_view id) {
        for (GemsCell* c : menu().listCells)
            if (c->cellId == id) return *c;
        throw std::out_of_range(std::string(id));
    }
    std::string buyButton(std::string_view id) { return cell(id).gameObject().name() + "Buy"; }
    static std::string packButton(int num) { return "GemPack" + std::to_string(num) + "Buy"; }
    // Taps the object once it is scrolled into the shop's view, as a player would reach it.
    void tapInView(const std::string& name) {
        h.scrollIntoView(name);
        h.tap(name);
    }
    void redraw() { menu().updPanel(); }

    BattleHarness h;
};
