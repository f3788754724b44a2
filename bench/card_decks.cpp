// "Max" on the Starter Deck at the energy ceiling: 150,000,000 decks, 450,000,000 cards, drawn by
// their laws. The whole click (pay, draw, give, the result panel and the redraw) and the draw alone.
#include <benchmark/benchmark.h>

#include "_scripts/battle/TowerManager.h"
#include "_scripts/menus/TowerUnlockMenu.h"
#include "_scripts/menus/TowerUnlockMenuCell.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "tests/support/BattleHarness.h"

namespace {

// The menu setup and the refill of energy stay outside the timing, so the time covers
// clickedBuyButton alone.
void BM_MaxStarterDeckClick(benchmark::State& state) {
    BattleHarness h;
    h.loadBattle();
    h.gm().achUniqueTowersValue = 2;
    h.gm().towersBuyMultSetting = 4;
    h.ui().clickedMainMenuButton(1);
    h.ui().clickedSubTabTowers(1);
    auto& menu = h.component<TowerUnlockMenu>("CardDecksRoot");
    engine::GameObject& starter = h.object("TowerUnlockMenuCell1");
    std::int64_t decks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The click spends the energy, so each iteration starts from the ceiling again; otherwise
        // later clicks would buy fewer decks.
        h.gm().resEnergy = GameManager::kEnergyCeiling;
        menu.updatePanel();
        // Read before the click, because paying and redrawing can leave another amount in the
        // cell.
        decks = starter.getComponent<TowerUnlockMenuCell>()->useUnlockAmt;
        state.ResumeTiming();
        menu.clickedBuyButton(&starter);
    }
    state.counters["decks"] = static_cast<double>(decks);
    state.counters["energyLeft"] = h.gm().resEnergy;
}
BENCHMARK(BM_MaxStarterDeckClick)->Unit(benchmark::kMicrosecond);

// The count is the 150,000,000 decks times 3 cards. The three weights add up to 100, one for each
// list in the same order. The fixed seed repeats the sequence from run to run, while the generator
// moves on between iterations.
void BM_DrawFourHundredFiftyMillionCards(benchmark::State& state) {
    BattleHarness h;
    const std::array<std::vector<Tower*>, 3> lists{h.towers().commonTowers, h.towers().uncommonTowers, h.towers().rareTowers};
    engine::Random random(9);
    for (auto _ : state) benchmark::DoNotOptimize(TowerUnlockMenu::drawCards(random, 450000000, {70, 26, 4}, lists));
}
BENCHMARK(BM_DrawFourHundredFiftyMillionCards)->Unit(benchmark::kMicrosecond);

}  // namespace
