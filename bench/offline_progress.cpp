// Offline progress runs inside the loading, before the player sees the game: what one call costs
// for a ten-tower board at the wave cap away for 30 days at game speed 3 (every one of its 259,200
// waves is simulated: at the cap nothing advances, and each wave still pays), and for a board that
// stops beating the waves after about 200 of them. The allocations a call makes are counted, to
// show that none is made per simulated wave.
#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <new>
#include <string_view>

#include <benchmark/benchmark.h>

#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/record/GameManager.h"
#include "tests/support/BattleHarness.h"

namespace {

std::atomic<long long> allocations{0};

constexpr std::array<std::string_view, 10> kBoard{"bee",  "bird", "rabbit",   "flower", "sunflower",
                                                  "deliverybot", "skeleton", "mushroom", "wolf", "firemage"};
constexpr int kThirtyDays = 30 * 86400;

// Ten placed towers of the given DPS, past every first-time wave unlock, at game speed 3.
void placeBoard(BattleHarness& h, double dps) {
    h.startBattle();
    const auto slots = static_cast<int>(h.towers().placementsUseList.size());
    for (int n = 0; n < std::min(slots, static_cast<int>(kBoard.size())); ++n)
        h.placeTower(kBoard[static_cast<std::size_t>(n)], n + 1).useDps = dps;
    GameManager& gm = h.gm();
    gm.achHighestWaveValue = GameManager::kWaveCap;
    gm.currHighestWave = GameManager::kWaveCap;
    gm.gameSpeed = 3.0f;
}

void reportCall(benchmark::State& state, const GameManager& gm, long long allocationsMade) {
    const auto calls = static_cast<double>(state.iterations());
    const double waves = gm.lastOfflineProgress ? gm.lastOfflineProgress->waves : 0;
    state.counters["wavesPerCall"] = waves;
    state.counters["allocationsPerCall"] = static_cast<double>(allocationsMade) / calls;
    state.counters["nsPerWave"] = benchmark::Counter(waves * calls, benchmark::Counter::kIsRate |
                                                                        benchmark::Counter::kInvert);
}

void BM_OfflineProgressAtTheCap(benchmark::State& state) {
    BattleHarness h;
    placeBoard(h, 1e12);
    GameManager& gm = h.gm();
    gm.onWaveNum = GameManager::kWaveCap;
    // Beaten forever: at the cap the health no longer grows.
    gm.baseEnemyHp = 1e9;
    long long made = 0;
    for (auto _ : state) {
        const long long before = allocations.load();
        gm.doOfflineProgress(kThirtyDays);
        made += allocations.load() - before;
    }
    reportCall(state, gm, made);
}
BENCHMARK(BM_OfflineProgressAtTheCap)->Unit(benchmark::kMillisecond);

void BM_OfflineProgressStallingBoard(benchmark::State& state) {
    BattleHarness h;
    // The health of the first enemy of wave 201, from wave 1's 10: the towers beat 200 waves.
    double hp = 10.0;
    for (int w = 2; w <= 201; ++w) hp = GameManager::nextBaseEnemyHp(w, hp);
    placeBoard(h, hp);
    GameManager& gm = h.gm();
    long long made = 0;
    for (auto _ : state) {
        state.PauseTiming();
        gm.onWaveNum = 1;
        gm.baseEnemyHp = 10.0;
        gm.calcBaseKillGold();
        gm.calcBaseKillExp();
        state.ResumeTiming();
        const long long before = allocations.load();
        gm.doOfflineProgress(kThirtyDays);
        made += allocations.load() - before;
    }
    reportCall(state, gm, made);
}
BENCHMARK(BM_OfflineProgressStallingBoard)->Unit(benchmark::kMicrosecond);

}  // namespace

// Every allocation of the program is counted (the benchmark reads the count around each call).
// Kept out of line, so the compiler never pairs an inlined malloc with the library's own delete.
[[gnu::noinline]] void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size != 0 ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
