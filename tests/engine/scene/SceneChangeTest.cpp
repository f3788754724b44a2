// Changing scenes by name, at the end of the frame.
#include <gtest/gtest.h>

#include "tests/engine/scene/SceneProbe.h"

namespace enginetest {
namespace {

TEST_F(SceneTest, ARequestedSceneReplacesTheCurrentOneAtTheEndOfTheFrameAfterStart) {
    eng.loadSceneNow("Boot");
    EXPECT_EQ(frame(0.0f), (Trace{"Boot.start", "Boot.update", "Boot.late"}));
    EXPECT_EQ(eng.activeScene().name(), "Boot") << "the frame of its start asks for nothing";

    // The switch follows the late update within the same frame: the new scene is awake and enabled
    // at once, but its start waits for the next frame.
    EXPECT_EQ(frame(0.0f), (Trace{"Boot.update", "Boot.late", "Other.awake", "Other.enable"}));
    EXPECT_EQ(eng.activeScene().name(), "Second");
    EXPECT_EQ(eng.find("Boot"), nullptr);

    EXPECT_EQ(frame(0.0f), (Trace{"Other.start", "Other.update", "Other.late"}));
}

}  // namespace
}  // namespace enginetest
