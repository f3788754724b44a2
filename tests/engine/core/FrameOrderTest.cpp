// The order of one frame, the update order and the fixed-step clock.
#include <memory>

#include <gtest/gtest.h>

#include "tests/engine/core/TraceProbe.h"

namespace enginetest {
namespace {

// Writes to the same trace as the probes, which places drawing among their callbacks. It holds a
// reference, so the trace must live as long as the renderer is used.
class TracingRenderer final : public engine::Renderer {
public:
    explicit TracingRenderer(Trace& trace) : trace_(trace) {}
    void render(engine::Engine&) override { trace_.push_back("render"); }
    bool saveScreenshot(const std::string&, std::string&) override { return false; }

private:
    Trace& trace_;
};

// Takes a pointer, which is copied into the coroutine, so the probe must still exist when the
// routine runs.
engine::Routine noteOnce(TraceProbe* probe) {
    probe->note("routine");
    co_return;
}

TEST_F(EngineTest, OneFrameRunsEveryStepInTheFixedOrder) {
    auto& a = probe("A");
    a.defineNoting("delayed");
    eng.addRaycaster(std::make_unique<HitsOneObject>(a.gameObject()));
    eng.setRenderer(std::make_unique<TracingRenderer>(trace));
    eng.mainThread.post([this] { trace.push_back("queue"); });
    a.invoke("delayed", 0.0f);
    a.startRoutine(noteOnce(&a));
    // Press and release are both queued before the frame and hit the same object, so a click
    // follows them.
    eng.input.pointerDown({10.0f, 10.0f});
    eng.input.pointerUp({10.0f, 10.0f});

    // 0.05 s holds two fixed steps of 0.02 s, hence two "A.fixed" entries. The delayed call has no
    // delay but still comes after the update.
    EXPECT_EQ(frame(0.05f), (Trace{"queue", "A.start", "A.fixed", "A.fixed", "A.down", "A.up", "A.click", "A.update",
                                   "A.delayed", "A.routine", "A.late", "render"}));
}

TEST_F(EngineTest, UpdatesRunByExecutionOrderThenSceneOrder) {
    auto& a = probe("A", 0);
    probe("B", -10);
    probe("C", 0, &a.gameObject());  // made after B, but a child of A comes right after A
    probe("D", 5);
    // Made last, yet it updates before A and C, which share its order of 0, because the persistent
    // scene comes before the active one.
    eng.persistentScene().createObject("P").addComponent<TraceProbe>(trace, "P", 0);

    EXPECT_EQ(only(frame(0.01f), ".update"), (Trace{"B.update", "P.update", "A.update", "C.update", "D.update"}));

    probe("E", -20);
    frame(0.01f);  // E starts and joins the order
    EXPECT_EQ(only(frame(0.01f), ".update"), (Trace{"E.update", "B.update", "P.update", "A.update", "C.update", "D.update"}));
}

TEST_F(EngineTest, FixedStepsAccumulateAndAreCappedPerFrame) {
    struct Case {
        const char* what;
        std::vector<float> frames;
        std::vector<int> steps;
    };
    // With a step of 0.02 s, the first 0.05 s frame runs 2 steps and leaves 0.01, so the next has
    // 0.06 and runs 3. After the 1/3 s frame nothing is carried over: 0.01 gives no step, and
    // another 0.01 completes one.
    const Case cases[] = {
        {"0.05 s frames carry the remainder over", {0.05f, 0.05f, 0.05f, 0.05f}, {2, 3, 2, 3}},
        {"short frames add up to a step", {0.015f, 0.015f, 0.015f}, {0, 1, 1}},
        {"a 1/3 s frame runs at most 5 steps and drops the rest", {1.0f / 3.0f, 0.01f, 0.01f}, {5, 0, 1}},
        {"a frame longer than the cap counts as the cap", {2.0f, 0.0f}, {5, 0}},
    };
    for (const auto& c : cases) {
        // A new engine for each case starts with no time carried over from the case before.
        engine::Engine fresh;
        Trace fixedTrace;
        fresh.activeScene().createObject("F").addComponent<TraceProbe>(fixedTrace, "F");
        std::vector<int> steps;
        for (float seconds : c.frames) {
            fixedTrace.clear();
            fresh.runFrame(seconds);
            steps.push_back(static_cast<int>(only(fixedTrace, ".fixed").size()));
        }
        EXPECT_EQ(steps, c.steps) << c.what;
    }
}

}  // namespace
}  // namespace enginetest
