// One headless frame with 2,000 active objects that each run an update, and one where most objects
// have no per-frame hook and so should cost nothing.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"

namespace {

// Turns 90 degrees a second, so a frame of 1/60 s adds 1.5. One subtraction is enough to wrap the
// angle while a step stays below 360 degrees, that is, a frame under 4 s.
class Spinner final : public engine::Component {
public:
    void update() override {
        auto& t = gameObject().transform;
        t.yaw += 90.0f * engine().time.deltaTime;
        if (t.yaw > 360.0f) t.yaw -= 360.0f;
    }
};

void BM_FrameWith2000Objects(benchmark::State& state) {
    engine::Engine eng;
    auto& scene = eng.activeScene();
    for (int i = 0; i < 2000; ++i) scene.createObject("obj" + std::to_string(i)).addComponent<Spinner>();
    // One frame runs before the loop, so work done only on the first frame is not timed.
    eng.runFrame(1.0f / 60.0f);
    for (auto _ : state) eng.runFrame(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_FrameWith2000Objects)->Unit(benchmark::kMicrosecond);

// Overrides no hook, so its objects show what merely existing costs a frame.
class Idle final : public engine::Component {};

void BM_FrameWith100SpinnersAmong2000IdleObjects(benchmark::State& state) {
    engine::Engine eng;
    auto& scene = eng.activeScene();
    for (int i = 0; i < 2000; ++i) {
        auto& object = scene.createObject("obj" + std::to_string(i));
        // Every twentieth index (0, 20, up to 1980) gets a Spinner: 100 of the 2000.
        if (i % 20 == 0) object.addComponent<Spinner>();
        else object.addComponent<Idle>();
    }
    eng.runFrame(1.0f / 60.0f);
    for (auto _ : state) eng.runFrame(1.0f / 60.0f);
}
BENCHMARK(BM_FrameWith100SpinnersAmong2000IdleObjects)->Unit(benchmark::kMicrosecond);

}  // namespace
