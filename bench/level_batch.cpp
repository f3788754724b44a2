// The level-up panel's batch pass, which the panel runs on showing, after every click and once a
// second while the gold moves: Max from level 1 (about 9,100 steps) at the largest finite balance
// and at an infinite one, and one whole refresh of the panel in Max mode on the real scene.
#include <limits>

#include <benchmark/benchmark.h>

#include "_scripts/battle/TowerManager.h"
#include "_scripts/battle/TowerUpgradePanel.h"
#include "_scripts/record/GameManager.h"
#include "tests/support/BattleHarness.h"

namespace {

void BM_MaxBatchFromLevelOne(benchmark::State& state) {
    const double gold = state.range(0) == 0 ? std::numeric_limits<double>::max() : std::numeric_limits<double>::infinity();
    int levels = 0;
    for (auto _ : state) {
        const TowerUpgradePanel::LevelBatch batch =
            TowerUpgradePanel::levelBatch({1, TowerUpgradePanel::baseCost, 10.0}, 10.0, std::numeric_limits<int>::max(), gold);
        benchmark::DoNotOptimize(batch);
        levels = batch.levels;
    }
    state.counters["levels"] = levels;
}
BENCHMARK(BM_MaxBatchFromLevelOne)->Arg(0)->Arg(1)->ArgNames({"infiniteGold"})->Unit(benchmark::kMicrosecond);

void BM_UpdatePanelInMaxMode(benchmark::State& state) {
    BattleHarness h;
    h.loadBattle();
    Tower& bee = h.placeTower("bee", 3);
    h.gm().resGold = std::numeric_limits<double>::max();
    h.gm().highestTowerLvl = 0;
    h.towers().selectedTower = &bee;
    h.towers().showSelectedTowerPanel();
    auto& panel = h.component<TowerUpgradePanel>("SelectedTowerPanel");
    panel.clickedMultButton();  // x10
    panel.clickedMultButton();  // Max: the best level is below 50
    for (auto _ : state) panel.updatePanel();
}
BENCHMARK(BM_UpdatePanelInMaxMode)->Unit(benchmark::kMicrosecond);

}  // namespace
