// The battle's cost on one core: one frame of a ten-tower board with a full wave on the path, and
// how many game seconds a headless run simulates per second of CPU time (CPU, not wall-clock, so a
// busy machine does not move the figure). The second argument is the presentation: every text and
// particle setting on (1) or all off (0). A counting operator new measures what the steady battle
// asks of the heap per hit.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <new>
#include <string>
#include <string_view>

#include <time.h>

#include <benchmark/benchmark.h>

#include "_scripts/battle/Enemy.h"
#include "_scripts/battle/EnemyManager.h"
#include "_scripts/battle/Commander.h"
#include "_scripts/battle/ObjectPoolManager.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/record/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "bench/BattleBoard.h"
#include "tests/support/BattleHarness.h"

// Every heap request of the program is counted.
namespace {
std::size_t heapRequests = 0;
}  // namespace

// The replacements pair malloc with free, which the compiler cannot see through new and delete.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++heapRequests;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {
using namespace bench_board;

// Damage numbers shown since the last call: an element hidden then and shown now is a new one.
// A number hidden and shown again within one frame goes uncounted, so this is a floor on hits.
class DamageNumbersSeen {
public:
    DamageNumbersSeen() : pool_(ObjectPoolManager::Instance->textDmg), shown_(pool_.size()) {}
    int newSinceLastCall() {
        int fresh = 0;
        for (std::size_t i = 0; i < pool_.size(); ++i) {
            const bool now = pool_[i]->gameObject().activeSelf();
            if (now && !shown_[i]) ++fresh;
            shown_[i] = now;
        }
        return fresh;
    }

private:
    const std::vector<engine::Text*>& pool_;
    std::vector<bool> shown_;
};

double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void BM_BattleFrame(benchmark::State& state) {
    BattleHarness h;
    readyBoard(h, state.range(1) != 0);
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
BENCHMARK(BM_BattleFrame)
    ->ArgsProduct({{1, 10}, {0, 1}})
    ->ArgNames({"speed", "presentation"})
    ->Unit(benchmark::kMicrosecond);

// Heap requests of the steady battle with everything shown: after 30 s of warm-up, over 20 s of frames,
// per frame and per hit (hits counted as the damage numbers that appeared), and the frames that
// asked at all: the autosave (every 90 s) and the offline sign-in's retry (every 30 s) ask in a
// frame of their own, hits in none.
void BM_HeapRequestsPerHit(benchmark::State& state) {
    BattleHarness h;
    readyBoard(h, true);
    const auto speed = static_cast<float>(state.range(0));
    h.gm().gameSpeed = speed;
    releaseFullWave(h);
    h.gm().gameSpeed = speed;
    DamageNumbersSeen seen;
    // A wave near the path's end is replaced before it can end the battle, outside the count.
    auto keepTheWaveOnThePath = [&] {
        if (!waveNearsThePathEnd(h)) return;
        releaseFullWave(h);
        h.gm().gameSpeed = speed;
        seen.newSinceLastCall();
    };
    // The warm-up: every pool element shown once, every pool and buffer grown to its size.
    for (int i = 0; i < 1800; ++i) {
        keepTheWaveOnThePath();
        h.frame();
    }
    seen.newSinceLastCall();
    std::size_t requests = 0;
    long hits = 0, frames = 0, askingFrames = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1200; ++i) {
            keepTheWaveOnThePath();
            const std::size_t before = heapRequests;
            h.frame();
            requests += heapRequests - before;
            if (heapRequests != before) ++askingFrames;
            hits += seen.newSinceLastCall();
            ++frames;
        }
    }
    state.counters["heapRequestsPerFrame"] = static_cast<double>(requests) / static_cast<double>(frames);
    state.counters["heapRequestsPerHit"] = hits > 0 ? static_cast<double>(requests) / static_cast<double>(hits) : 0.0;
    state.counters["hitsSeen"] = static_cast<double>(hits);
    state.counters["framesAskingTheHeap"] = static_cast<double>(askingFrames);
}
BENCHMARK(BM_HeapRequestsPerHit)->Arg(1)->Arg(10)->Iterations(1)->Unit(benchmark::kMillisecond);

// 600 game seconds of ordinary play (waves die, pay out and advance) at 60 frames a second of real
// time; the counter is game seconds per second of the thread's CPU time.
void BM_HeadlessFastForward(benchmark::State& state) {
    const auto speed = static_cast<float>(state.range(0));
    const bool presentation = state.range(1) != 0;
    constexpr double kGameSeconds = 600.0;
    double cpu = 0.0;
    int wavesReached = 0;
    for (auto _ : state) {
        BattleHarness h;
        h.startBattle();
        placeBoard(h);
        setPresentation(h, presentation);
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
BENCHMARK(BM_HeadlessFastForward)
    ->ArgsProduct({{1, 10}, {0, 1}})
    ->ArgNames({"speed", "presentation"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
