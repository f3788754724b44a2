#pragma once
// The game scene past the tutorial with bee on slot 3 and no wave running, for the tower details
// panel's tests: the panel, roster towers by id, and the panel opened for one of them.
#include <algorithm>
#include <string_view>

#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerDefinitions.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/menus/TowerDetailsPanel.h"
#include "_scripts/record/GameManager.h"
#include "tests/support/BattleHarness.h"

struct DetailsScene {
    BattleHarness h;
    Tower& bee;

    explicit DetailsScene(BattleHarness::Options options = {})
        : h(std::move(options)), bee((h.loadBattle(), h.placeTower("bee", 3))) {}

    TowerDetailsPanel& panel() { return h.component<TowerDetailsPanel>("TowerDetailsPanel"); }
    Tower& tower(std::string_view id) {
        const auto& order = TowerDefinitions::rosterOrder;
        return *h.towers().allTowers.at(static_cast<std::size_t>(std::find(order.begin(), order.end(), id) - order.begin()));
    }
    Tower& ofRarity(int rarity) {
        for (Tower* t : h.towers().allTowers)
            if (t->towerInfo.rarity == rarity) return *t;
        throw std::out_of_range("no tower of that rarity");
    }
    // Shows the details of `tower` on tab `tab` (1 general ... 4 targeting).
    TowerDetailsPanel& open(Tower& tower, int tab = 1) {
        TowerDetailsPanel::openFor(&tower);
        panel().clickedMenuTab(tab);
        return panel();
    }
    // Full kill experience and the energy for the next evolution of `tower`.
    void readyToEvolve(Tower& tower) {
        tower.evolveCurrExp = tower.evolveNextExp;
        h.gm().resEnergy = std::max(h.gm().resEnergy, tower.evolveCost());
    }
};
