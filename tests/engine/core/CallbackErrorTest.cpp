// A callback that throws is logged once, with its object, component and message, and the frame
// goes on with the next callback.
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/core/TraceProbe.h"

namespace enginetest {
namespace {

// Throws "<hook> broke" from the one hook it is told to.
class Breaker final : public engine::Component {
public:
    // Registers "tick" so that invoke can schedule it by name. Its hook text is "delayed call
    // tick", the same words the log uses for such a call.
    explicit Breaker(std::string hook) : hook_(std::move(hook)) {
        defineMethod("tick", [this](const engine::MethodArg&) { breakIn("delayed call tick"); });
    }
    void start() override { breakIn("start"); }
    void fixedUpdate() override { breakIn("fixedUpdate"); }
    void update() override { breakIn("update"); }
    void lateUpdate() override { breakIn("lateUpdate"); }
    void onPointerDown(const engine::PointerEvent&) override { breakIn("onPointerDown"); }
    // Each callback passes its own name and only the matching one throws. For "routine" and "main
    // thread" none matches, so the fault comes from the coroutine or the posted callback instead.
    void breakIn(const std::string& hook) const {
        if (hook == hook_) throw std::runtime_error(hook + " broke");
    }

private:
    std::string hook_;
};

// The co_return makes this a coroutine, so the exception is raised inside its body and passes
// through the routine's promise, not straight out of an ordinary call.
engine::Routine breaks(bool now) {
    if (now) throw std::runtime_error("routine broke");
    co_return;
}

// Keeps the error lines of the log.
class ErrorLog {
public:
    // The sink writes to lines through this, so lines must be declared before previous_, whose
    // initializer installs the sink. The captured pointer is also why copying is deleted: a copy's
    // destructor would put the old sink back too early.
    ErrorLog()
        : previous_(engine::Log::setSink([this](engine::LogLevel level, std::string_view line) {
              if (level == engine::LogLevel::Error) lines.emplace_back(line);
          })) {}
    ~ErrorLog() { engine::Log::setSink(previous_); }
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;
    std::vector<std::string> lines;

private:
    engine::Log::Sink previous_;
};

// A breaker between two probes in scene order, so the trace shows whether the callbacks after
// the one that threw still ran.
struct Board {
    // The order of creation sets the scene order Before, Gauge, After. The name given to attach is
    // the one that appears in the log line, and the cast recovers the type that was just made.
    explicit Board(const std::string& hook) {
        auto& scene = eng.activeScene();
        scene.createObject("Before").addComponent<TraceProbe>(trace);
        breaker = static_cast<Breaker*>(&scene.createObject("Gauge").attach(std::make_unique<Breaker>(hook), "Breaker"));
        after = &scene.createObject("After").addComponent<TraceProbe>(trace);
        after->defineNoting("next");
    }
    // Clears the trace first, so the result covers this frame only. A step of 0.02 s is enough for
    // the fixed update to run.
    Trace frame() {
        trace.clear();
        eng.runFrame(0.02f);
        return trace;
    }
    engine::Engine eng;
    Trace trace;
    Breaker* breaker = nullptr;
    TraceProbe* after = nullptr;
};

// Matches a whole entry, not a part of one.
bool contains(const Trace& trace, const std::string& entry) {
    return std::find(trace.begin(), trace.end(), entry) != trace.end();
}

TEST(CallbackErrors, AThrowingUpdateIsLoggedOnceAndTheOthersKeepUpdating) {
    ErrorLog log;
    Board board("update");
    // The two probes must update in all three frames, while the breaker's repeated error leaves a
    // single log line.
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(only(board.frame(), ".update"), (Trace{"Before.update", "After.update"})) << "frame " << n;
    EXPECT_EQ(log.lines, std::vector<std::string>{"update of Breaker on \"Gauge\" threw: update broke"})
        << "the same fault every frame is logged once";
}

TEST(CallbackErrors, EveryKindOfCallbackIsCaughtAndTheRestOfTheFrameRuns) {
    struct Case {
        std::string hook;
        std::string logged;
    };
    // The first field picks the one place that throws; the second is the full log line expected. A
    // main-thread callback has no owner, so its line names no component or object.
    const std::vector<Case> cases{
        {"start", "start of Breaker on \"Gauge\" threw: start broke"},
        {"fixedUpdate", "fixedUpdate of Breaker on \"Gauge\" threw: fixedUpdate broke"},
        {"lateUpdate", "lateUpdate of Breaker on \"Gauge\" threw: lateUpdate broke"},
        {"onPointerDown", "onPointerDown of Breaker on \"Gauge\" threw: onPointerDown broke"},
        {"delayed call tick", "delayed call tick of Breaker on \"Gauge\" threw: delayed call tick broke"},
        {"routine", "routine of Breaker on \"Gauge\" threw: routine broke"},
        {"main thread", "a main-thread callback threw: main thread broke"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hook);
        ErrorLog log;
        // A fresh log and engine for each case keep an error already reported in one case from
        // hiding the same error in another.
        Board board(c.hook);
        // Each case sets up all the kinds of callback, and c.hook decides which one fails. This
        // raycaster hits the breaker's object, so the press below reaches its onPointerDown.
        board.eng.addRaycaster(std::make_unique<HitsOneObject>(board.breaker->gameObject()));
        board.eng.input.pointerDown({10.0f, 10.0f});
        board.breaker->invoke("tick", 0.0f);
        board.breaker->startRoutine(breaks(c.hook == "routine"));
        // Capturing c by reference is fine because the frame that runs this callback comes within
        // the same loop pass.
        board.eng.mainThread.post([&c] {
            if (c.hook == "main thread") throw std::runtime_error("main thread broke");
        });
        // Each queue's next entry comes after the breaker's.
        board.after->invoke("next", 0.0f);
        board.eng.mainThread.post([&board] { board.trace.push_back("queued"); });

        // Keeps a copy, as the next frame clears the trace. The entries checked come from the
        // main-thread queue, the delayed calls, the updates and the late updates, so a fault that
        // cut any of these short would show.
        const Trace first = board.frame();
        for (const char* later : {"queued", "After.next", "After.update", "After.late"})
            EXPECT_TRUE(contains(first, later)) << later;
        // The second frame makes the per-frame hooks throw again, and the log must still hold one
        // line.
        board.frame();
        EXPECT_EQ(log.lines, std::vector<std::string>{c.logged});
    }
}

}  // namespace
}  // namespace enginetest
