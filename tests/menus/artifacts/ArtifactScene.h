#pragma once
// The artifacts panel on the game's scene, shown, with the helpers its tests share.
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

#include "_scripts/menus/ArtifactCell.h"
#include "_scripts/menus/ArtifactMenu.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "tests/support/BattleHarness.h"

// A stored record of tests/data/records as the harness's start record.
inline BattleHarness::Options artifactRecord(const std::string& file) {
    std::ifstream in(std::string(VORLANTH_TEST_DATA) + "/records/" + file);
    if (!in) throw std::runtime_error("no record " + file);
    BattleHarness::Options o;
    o.startRecord.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return o;
}

// The upgrades menu on its artifacts sub-tab. Without a record: a player past the tutorial in a
// running battle; with one (a file of tests/data/records): that record loaded.
struct ArtifactScene {
    explicit ArtifactScene(const std::string& record = {}) : h(record.empty() ? BattleHarness::Options{} : artifactRecord(record)) {
        if (record.empty()) h.startBattle();
        else if (!h.advanceUntilLoaded()) throw std::runtime_error("the record did not load");
        open();
    }
    void open() {
        if (!h.shown("UpgradesMainMenu")) h.ui().clickedMainMenuButton(2);
        h.ui().clickedSubTabUpgrades(2);
        h.frame();
    }
    ArtifactMenu& menu() { return h.component<ArtifactMenu>("ArtifactPanel"); }
    ArtifactCell& cell(std::string_view id) {
        for (ArtifactCell* c : menu().listCells)
            if (c->cellId == id) return *c;
        throw std::out_of_range(std::string(id));
    }
    void redraw() { menu().updPanel(); }
    // Taps the object once it is scrolled into the panel's view, as a player would reach it.
    void tapInView(const std::string& name) {
        h.scrollIntoView(name);
        h.tap(name);
    }
    float blockY(int tierNum) { return h.object("ArtTier" + std::to_string(tierNum)).rect.anchoredPosition.y; }
    float contentHeight() { return h.object("ArtifactContent").rect.sizeDelta.y; }

    BattleHarness h;
};
