// Delayed calls by name: order, cancellation, and that they ignore the owner's activity.
#include <stdexcept>

#include <gtest/gtest.h>

#include "tests/engine/core/TraceProbe.h"

namespace enginetest {
namespace {

// Gives each test one probe whose delayed methods end in "!". That mark lets calls() filter a
// frame's trace down to the delayed calls, leaving out the probe's own hooks.
class DelayedCallTest : public EngineTest {
protected:
    DelayedCallTest() : caller(probe("P")) {
        for (const char* name : {"a!", "b!", "b2!", "c!"}) caller.defineNoting(name);
    }
    Trace calls(float seconds) { return only(frame(seconds), "!"); }
    TraceProbe& caller;
};

TEST_F(DelayedCallTest, RunInDueOrderAndEqualDueTimesInSchedulingOrder) {
    caller.invoke("c!", 0.3f);
    caller.invoke("b!", 0.2f);
    caller.invoke("a!", 0.1f);
    caller.invoke("b2!", 0.2f);
    // The first 0.25 s reach the calls due at 0.1 and 0.2; the one at 0.3 waits for the second
    // frame, which ends at 0.5. Both calls due at 0.2 keep the order in which they were scheduled.
    EXPECT_EQ(calls(0.25f), (Trace{"P.a!", "P.b!", "P.b2!"}));
    EXPECT_EQ(calls(0.25f), Trace{"P.c!"});
    EXPECT_FALSE(caller.isInvoking());
}

TEST_F(DelayedCallTest, CancelByNameLeavesTheOthersAndCancelAllLeavesNone) {
    caller.invoke("a!", 0.1f);
    caller.invoke("a!", 0.2f);
    caller.invoke("b!", 0.1f);
    // Removes both pending "a!" calls, not just the first.
    caller.cancelInvoke("a!");
    EXPECT_FALSE(caller.isInvoking("a!"));
    EXPECT_TRUE(caller.isInvoking("b!"));
    EXPECT_EQ(calls(0.25f), Trace{"P.b!"});
    EXPECT_FALSE(caller.isInvoking("b!"));

    caller.invoke("a!", 0.1f);
    caller.invoke("b!", 0.1f);
    EXPECT_TRUE(caller.isInvoking());
    caller.cancelInvoke();
    EXPECT_FALSE(caller.isInvoking());
    EXPECT_EQ(calls(0.25f), Trace{});
}

TEST_F(DelayedCallTest, RunsWhileItsObjectIsInactive) {
    caller.invoke("a!", 0.1f);
    caller.gameObject().setActive(false);
    EXPECT_EQ(calls(0.25f), Trace{"P.a!"});
}

TEST_F(DelayedCallTest, ACallScheduledWhileCallsRunWaitsForTheNextFrame) {
    caller.defineMethod("again!", [this](const engine::MethodArg&) {
        caller.note("again!");
        // With no delay the new call is due at once, so running it in the same pass would never
        // end.
        caller.invoke("again!", 0.0f);
    });
    caller.invoke("again!", 0.0f);
    EXPECT_EQ(calls(0.01f), Trace{"P.again!"});
    EXPECT_EQ(calls(0.01f), Trace{"P.again!"});
}

TEST_F(DelayedCallTest, AnUnknownMethodNameIsRefusedWhereItIsScheduled) {
    // The name is checked when the call is scheduled, and a refused call leaves nothing pending.
    EXPECT_THROW(caller.invoke("missing", 1.0f), std::logic_error);
    EXPECT_FALSE(caller.isInvoking());
}

}  // namespace
}  // namespace enginetest
