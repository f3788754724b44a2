// What drawing one frame costs the SDL software renderer: the ten-tower battle with the HUD drawn
// into an offscreen surface of the window's opening size, at quality level 1 (high quality), at
// level 0, and with the battery saver's black cover (no world, no HUD). Only the draw is timed; the
// game's frame runs untimed between draws, so the board keeps moving.
#include <memory>

#include <benchmark/benchmark.h>

#include "_scripts/screen/UIManager.h"
#include "bench/BattleBoard.h"
#include "engine/core/Engine.h"
#include "engine/render/SdlRenderer.h"
#include "tests/support/BattleHarness.h"

namespace {

enum Mode { kQuality0 = 0, kQuality1 = 1, kBatterySaver = 2 };

void BM_RenderFrame(benchmark::State& state) {
    BattleHarness h;
    bench_board::readyBoard(h, true);
    bench_board::releaseFullWave(h);
    const auto mode = static_cast<Mode>(state.range(0));
    h.engine().app.qualityLevel = mode == kQuality0 ? 0 : 1;
    if (mode == kBatterySaver) engine::setShown(h.ui().batterySaverCover, true);
    // The window's size when the game opens.
    h.engine().screenSize = {540.0f, 960.0f};
    h.frame();
    engine::SdlRenderer renderer(BattleHarness::shippedLooks());
    for (auto _ : state) {
        state.PauseTiming();
        h.frame();
        if (bench_board::waveNearsThePathEnd(h)) bench_board::releaseFullWave(h);
        state.ResumeTiming();
        renderer.render(h.engine());
    }
}
BENCHMARK(BM_RenderFrame)->Arg(kQuality1)->Arg(kQuality0)->Arg(kBatterySaver)->ArgName("mode")->Unit(benchmark::kMicrosecond);

}  // namespace
