// The battle's cost on one core: one frame of a ten-tower board with a full wave on the path, and
// how many game seconds a headless run simulates per second of CPU time (CPU, not wall-clock, so a
// busy machine does not move the figure).
#include <algorithm>
#include <array>
#include <string_view>

#include <time.h>

#include <benchmark/benchmark.h>

#include "_scripts/battle/Enemy.h"
#include "_scripts/battle/EnemyManager.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/record/GameManager.h"
#include "tests/support/BattleHarness.h"

namespace {

// Ten towers of every type, the hit-skill towers among them.
constexpr std::array<std::string_view, 10> kBoard{"bee",  "bird", "rabbit",   "flower", "sunflower",
                                                  "deliverybot", "skeleton", "mushroom", "wolf", "firemage"};

void placeBoard(BattleHarness& h) {
    const auto slots = static_cast<int>(h.towers().placementsUseList.size());
    for (int n = 0; n < std::min(slots, static_cast<int>(kBoard.size())); ++n)
        h.placeTower(kBoard[static_cast<std::size_t>(n)], n + 1);
}

// A stage's tenth wave (ten of the first kind, four, three and two of the others and the stage
// boss) that the towers cannot kill, released and walked in until every enemy is on the path.
void releaseFullWave(BattleHarness& h) {
    h.enemies().removeAllEnemies(true);
    h.gm().onWaveNum = 10;
    h.gm().baseEnemyHp = 1e15;
    h.enemies().spawnNewWave();
    h.advanceUntil(
        [&] {
            const auto wave = h.waveEnemies();
            return std::all_of(wave.begin(), wave.end(), [](const Enemy* e) { return e->isInGameArea; });
        },
        60.0f);
}

double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

bool waveNearsThePathEnd(BattleHarness& h) {
    const auto last = static_cast<int>(h.enemies().pathUseList.size()) - 1;
    const auto wave = h.waveEnemies();
    return std::any_of(wave.begin(), wave.end(), [&](const Enemy* e) { return e->onPathNum >= last; });
}

void BM_BattleFrame(benchmark::State& state) {
    BattleHarness h;
    h.startBattle();
    placeBoard(h);
    h.gm().gameSpeedSlider = 1.0f;
    const auto speed = static_cast<float>(state.range(0));
    h.gm().gameSpeed = speed;
    releaseFullWave(h);
    for (auto _ : state) {
        h.frame();
        if (waveNearsThePathEnd(h)) {
            state.PauseTiming();
            releaseFullWave(h);
            h.gm().gameSpeed = speed;
            state.ResumeTiming();
        }
    }
    state.counters["enemies"] = static_cast<double>(h.waveEnemies().size());
}
BENCHMARK(BM_BattleFrame)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

// 600 game seconds of ordinary play (waves die, pay out and advance) at 60 frames a second of real
// time; the counter is game seconds per second of the thread's CPU time.
void BM_HeadlessFastForward(benchmark::State& state) {
    const auto speed = static_cast<float>(state.range(0));
    constexpr double kGameSeconds = 600.0;
    double cpu = 0.0;
    int wavesReached = 0;
    for (auto _ : state) {
        BattleHarness h;
        h.startBattle();
        placeBoard(h);
        h.gm().gameSpeed = speed;
        const double started = threadCpuSeconds();
        for (double game = 0.0; game < kGameSeconds; game += BattleHarness::kFrame * speed) {
            h.frame();
            h.gm().gameSpeed = speed;  // held fixed so both runs cover the same game time
        }
        cpu += threadCpuSeconds() - started;
        wavesReached = h.gm().onWaveNum;
    }
    state.counters["gameSecondsPerCpuSecond"] = kGameSeconds * static_cast<double>(state.iterations()) / cpu;
    state.counters["waveReached"] = wavesReached;
}
BENCHMARK(BM_HeadlessFastForward)->Arg(1)->Arg(10)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
