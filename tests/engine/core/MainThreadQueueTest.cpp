// Callbacks from other threads reach the game only on the main thread, in the frame loop.
#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "tests/engine/core/TraceProbe.h"

namespace enginetest {
namespace {

TEST_F(EngineTest, ACallbackPostedWhileTheQueueDrainsRunsOnTheNextFrame) {
    eng.mainThread.post([this] {
        trace.push_back("first");
        eng.mainThread.post([this] { trace.push_back("second"); });
    });
    EXPECT_EQ(frame(0.01f), Trace{"first"});
    EXPECT_EQ(frame(0.01f), Trace{"second"});
    EXPECT_TRUE(eng.mainThread.empty());
}

TEST_F(EngineTest, CallbacksPostedFromAnotherThreadAllRunOnTheMainThread) {
    constexpr int kPosts = 5000;
    const auto mainThread = std::this_thread::get_id();
    int ran = 0, offMainThread = 0;
    std::atomic<bool> posted{false};
    std::thread worker([&] {
        for (int i = 0; i < kPosts; ++i)
            eng.mainThread.post([&] {
                ++ran;
                if (std::this_thread::get_id() != mainThread) ++offMainThread;
            });
        posted = true;
    });
    while (!posted) eng.runFrame(0.01f);  // frames drain while the worker still posts
    worker.join();
    eng.runFrame(0.01f);
    EXPECT_EQ(ran, kPosts);
    EXPECT_EQ(offMainThread, 0);
}

}  // namespace
}  // namespace enginetest
