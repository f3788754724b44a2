// Awake, start, enable and disable: when each comes and to whom.
#include <memory>

#include <gtest/gtest.h>

#include "tests/engine/core/TraceProbe.h"

namespace enginetest {
namespace {

TEST_F(EngineTest, AwakeBeforeAnyStartAndStartBeforeTheFirstUpdateOfActiveComponents) {
    // The scene is built before the engine makes it active, so its callbacks are held back until
    // setActiveScene.
    auto level = std::make_unique<engine::Scene>(eng, "Level");
    level->createObject("A").addComponent<TraceProbe>(trace, "A");
    auto& b = level->createObject("B");
    b.addComponent<TraceProbe>(trace, "B");
    b.setActive(false);
    EXPECT_TRUE(trace.empty()) << "nothing runs while the scene is being built";

    eng.setActiveScene(std::move(level));
    // Both components awake before the first enable. B's object is inactive, so B awakes but is
    // not enabled.
    EXPECT_EQ(trace, (Trace{"A.awake", "B.awake", "A.enable"}));

    EXPECT_EQ(frame(0.0f), (Trace{"A.start", "A.update", "A.late"})) << "an inactive component does not start";

    eng.activeScene().find("B")->setActive(true);
    EXPECT_EQ(frame(0.0f), (Trace{"B.start", "A.update", "B.update", "A.late", "B.late"}));
    EXPECT_EQ(only(frame(0.0f), ".start"), Trace{}) << "start runs once";
}

TEST_F(EngineTest, AComponentEnabledDuringTheUpdatesStartsOnTheNextFrameBeforeItsUpdate) {
    auto& a = probe("A", 0);
    auto& b = probe("B", 10);
    b.gameObject().setActive(false);
    // B has the higher order, so its turn in this frame is still to come when A switches it on. It
    // must still wait, because it has not started.
    a.onUpdate = [&b] { b.gameObject().setActive(true); };

    EXPECT_EQ(frame(0.0f), (Trace{"A.start", "A.update", "B.enable", "A.late"}));
    EXPECT_EQ(frame(0.0f), (Trace{"B.start", "A.update", "B.update", "A.late", "B.late"}));
}

TEST_F(EngineTest, SetActiveOnAParentNotifiesOnlyComponentsWhoseActivityChanges) {
    auto& parent = probe("P").gameObject();
    auto& shown = probe("Shown", 0, &parent).gameObject();
    // This component is off by itself, and the "Hidden" object below is inactive by itself.
    // Switching the parent changes nothing for either, so neither may appear in the traces.
    shown.addComponent<TraceProbe>(trace, "Off").setEnabled(false);
    auto& hidden = probe("Hidden", 0, &parent).gameObject();
    hidden.setActive(false);
    frame(0.0f);
    trace.clear();

    parent.setActive(false);
    EXPECT_EQ(trace, (Trace{"P.disable", "Shown.disable"}));
    trace.clear();
    // Setting the state it already has sends no callbacks.
    parent.setActive(false);
    EXPECT_EQ(trace, Trace{});

    parent.setActive(true);
    EXPECT_EQ(trace, (Trace{"P.enable", "Shown.enable"}));
    trace.clear();
    // Its parent is active again, so its own flag is now all that kept it inactive.
    hidden.setActive(true);
    EXPECT_EQ(trace, Trace{"Hidden.enable"});
}

TEST_F(EngineTest, AnObjectKeptAcrossScenesWakesExactlyOnce) {
    auto level = std::make_unique<engine::Scene>(eng, "Level");
    auto& kept = level->createObject("Kept");
    kept.addComponent<TraceProbe>(trace, "Kept");
    // Moves the object out of a scene that is not active yet into the persistent one, which is
    // live, so it wakes at once. When the level becomes active later, it must not wake the object
    // again.
    eng.dontDestroyOnLoad(kept);
    EXPECT_EQ(trace, (Trace{"Kept.awake", "Kept.enable"})) << "arriving in the live persistent scene wakes it";

    trace.clear();
    eng.setActiveScene(std::move(level));
    auto& live = probe("Live").gameObject();
    eng.dontDestroyOnLoad(live);
    EXPECT_EQ(trace, (Trace{"Live.awake", "Live.enable"})) << "an object already awake is not woken again";

    eng.setActiveScene(std::make_unique<engine::Scene>(eng, "Next"));
    // No frame has run until now, so both objects start here, after the scene they came from has
    // been replaced.
    EXPECT_EQ(frame(0.0f), (Trace{"Kept.start", "Live.start", "Kept.update", "Live.update", "Kept.late", "Live.late"}));
    // The same address shows that the object itself was moved, not copied.
    EXPECT_EQ(eng.find("Live"), &live);
}

}  // namespace
}  // namespace enginetest
