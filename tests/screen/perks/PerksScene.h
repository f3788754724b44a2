#pragma once
// The prestige-perk panel on the game's scene, shown, with the helpers its tests share.
#include <stdexcept>
#include <string>
#include <string_view>

#include "_scripts/menus/PrestigeCell.h"
#include "_scripts/menus/PrestigeMenu.h"
#include "_scripts/menus/PrestigeTempCell.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "tests/support/BattleHarness.h"

// A player past the tutorial in a running battle, with the upgrades menu on its perks sub-tab.
struct PerksScene {
    explicit PerksScene(BattleHarness::Options options = {}) : h(options) {
        h.startBattle();
        open();
    }
    // The player's taps: the upgrades tab (unless its menu is open), then the perks sub-tab.
    void open() {
        if (!h.shown("UpgradesMainMenu")) h.tap("UpgradesTab");
        h.tap("UpgPrestigeTab");
    }
    PrestigeMenu& menu() { return *PrestigeMenu::Instance; }
    PrestigeCell& cell(std::string_view id) {
        for (PrestigeCell* c : menu().listCells)
            if (c->cellId == id) return *c;
        throw std::out_of_range(std::string(id));
    }
    std::string cellName(std::string_view id) { return cell(id).gameObject().name(); }
    // Every perk at `level` (0 locks them all).
    void setAllPerks(int level) {
        for (const auto& perk : GameManager::kPrestigeUnlocks) h.gm().*perk.level = level;
    }
    void tapInView(const std::string& name) {
        h.scrollIntoView(name);
        h.tap(name);
    }
    void redraw() { menu().updPanel(); }

    BattleHarness h;
};
