// Timed routines: waits in real time, stopping, and running while hidden.
#include <gtest/gtest.h>

#include "tests/engine/core/TraceProbe.h"

namespace enginetest {
namespace {

// The notes end in "!" so that steps() can pick them out from hook entries such as "P.update" in
// the same trace.
engine::Routine threeSteps(TraceProbe* p) {
    p->note("one!");
    co_await engine::waitSeconds(0.5f);
    p->note("two!");
    co_await engine::nextFrame();
    p->note("three!");
}

// Has no end of its own, so it goes on once a frame until something stops it.
engine::Routine ticks(TraceProbe* p) {
    for (;;) {
        p->note("tick!");
        co_await engine::nextFrame();
    }
}

// Takes a pointer because the id is known only after startRoutine() returns. The body first runs
// inside the next frame, when the id has been stored.
engine::Routine stopsItself(TraceProbe* p, const int* ownId) {
    p->note("before!");
    // The body still runs on to its next co_await. It is the resumption after it that must not
    // happen, so "after!" stays out of the trace.
    p->stopRoutine(*ownId);
    co_await engine::nextFrame();
    p->note("after!");
}

class RoutineTest : public EngineTest {
protected:
    RoutineTest() : owner(probe("P")) {}
    Trace steps(float seconds) { return only(frame(seconds), "!"); }
    TraceProbe& owner;
};

// The first frame notes "one!" and begins the wait of 0.5. The second brings 0.25 of it and the
// third completes it, giving "two!". nextFrame() then puts "three!" in the fourth, and the
// finished routine leaves the scheduler.
TEST_F(RoutineTest, WaitsInRealTimeBetweenItsSteps) {
    owner.startRoutine(threeSteps(&owner));
    EXPECT_EQ(steps(0.25f), Trace{"P.one!"});
    EXPECT_EQ(steps(0.25f), Trace{});
    EXPECT_EQ(steps(0.25f), Trace{"P.two!"});
    EXPECT_EQ(steps(0.25f), Trace{"P.three!"});
    EXPECT_EQ(eng.scheduler.routineCount(), 0);
}

TEST_F(RoutineTest, StopFromInsideItselfEndsOnlyThatRoutine) {
    int id = 0;
    id = owner.startRoutine(stopsItself(&owner, &id));
    owner.startRoutine(ticks(&owner));
    EXPECT_EQ(steps(0.01f), (Trace{"P.before!", "P.tick!"}));
    EXPECT_EQ(steps(0.01f), Trace{"P.tick!"});
    EXPECT_EQ(eng.scheduler.routineCount(), 1);
}

TEST_F(RoutineTest, StopFromOutsideAndStopAll) {
    int first = owner.startRoutine(ticks(&owner));
    EXPECT_EQ(steps(0.01f), Trace{"P.tick!"});
    owner.stopRoutine(first);
    EXPECT_EQ(steps(0.01f), Trace{});

    owner.startRoutine(ticks(&owner));
    owner.startRoutine(threeSteps(&owner));
    // Neither routine has had a frame yet, so stopping must also drop routines that have not taken
    // their first step.
    owner.stopAllRoutines();
    EXPECT_EQ(steps(0.01f), Trace{});
    EXPECT_EQ(eng.scheduler.routineCount(), 0);
}

TEST_F(RoutineTest, RunsWhileItsObjectIsInactive) {
    owner.startRoutine(ticks(&owner));
    owner.gameObject().setActive(false);
    EXPECT_EQ(steps(0.01f), Trace{"P.tick!"});
    EXPECT_EQ(steps(0.01f), Trace{"P.tick!"});
}

}  // namespace
}  // namespace enginetest
