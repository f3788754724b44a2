/*
 * Runs the SDL window loop and the offscreen screenshot on a real engine under headless drivers. A
 * component in the active scene counts the updates and quit calls that reach it, which shows what
 * the game saw before a loop ended. Each loop is built on the fixture's engine; step then makes
 * one pass, and run goes on until the loop has ended.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <SDL.h>

#include "engine/render/OffscreenScreenshot.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SdlWindowLoop.h"
#include "engine/ui/Image.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine {
namespace {

class QuitRecorder : public Component {
public:
    void onApplicationQuit() override { ++quits; }
    void update() override { ++updates; }
    int quits = 0;
    int updates = 0;
};

class SdlWindowLoopTest : public ::testing::Test {
protected:
    // This body runs after engine and recorder are built, but before a test creates its loop,
    // which is when the driver choice has to be in place.
    SdlWindowLoopTest() { test::useHeadlessSdlDrivers(); }
    Engine engine;
    // Must stay below engine: members are initialised in order of declaration, and the component
    // lives in the engine's scene.
    QuitRecorder& recorder = engine.activeScene().createObject("Recorder").addComponent<QuitRecorder>();
};

TEST_F(SdlWindowLoopTest, OpensAWindowOfTheDefaultSizeAndDrawsIntoIt) {
    SdlWindowLoop loop(engine, test::testLooks(), {});
    EXPECT_EQ(engine.screenSize, (Vec2{540.0f, 960.0f}));
    ASSERT_NE(loop.window(), nullptr);
    EXPECT_STREQ(SDL_GetWindowTitle(loop.window()), "Vorlanth");
    EXPECT_TRUE(SDL_GetWindowFlags(loop.window()) & SDL_WINDOW_RESIZABLE);
    EXPECT_TRUE(loop.step(0.016f));
    EXPECT_EQ(recorder.updates, 1);
    auto* renderer = dynamic_cast<SdlRenderer*>(&engine.renderer());
    ASSERT_NE(renderer, nullptr);
    EXPECT_NE(renderer->frame(), nullptr);
}

// The quit event is handled before the game's update, so the count stays at 0. The second step
// checks that an ended loop stays ended and does not report the quit again.
TEST_F(SdlWindowLoopTest, AQuitEventEndsTheLoopAfterTellingTheGameOnce) {
    SdlWindowLoop loop(engine, test::testLooks(), {});
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(loop.step(0.016f));
    EXPECT_FALSE(loop.step(0.016f));
    EXPECT_EQ(recorder.quits, 1);
    EXPECT_EQ(recorder.updates, 0);
}

// Unlike a quit event, a request made by the game still lets one frame run, hence one update
// before run returns.
TEST_F(SdlWindowLoopTest, TheGameAskingToQuitEndsTheLoop) {
    SdlWindowLoop loop(engine, test::testLooks(), {});
    engine.requestQuit();
    loop.run();
    EXPECT_TRUE(loop.ended());
    EXPECT_EQ(recorder.quits, 1);
    EXPECT_EQ(recorder.updates, 1);
}

// 0.5 seconds in steps of 0.02 make 25 frames, and each updates the recorder once.
TEST_F(SdlWindowLoopTest, OffscreenScreenshotRunsTheSecondsThenWritesTheLastFrame) {
    engine.screenSize = {270.0f, 480.0f};
    engine.activeScene().createObject("Panel").addComponent<Image>();
    // The process id keeps test processes that run at the same time from sharing a file.
    auto path = std::filesystem::temp_directory_path() / ("vorlanth-offscreen-" + std::to_string(::getpid()) + ".png");
    std::string error;
    ASSERT_TRUE(OffscreenScreenshot::run(engine, test::testLooks(), 0.5, path.string(), error, 0.02f)) << error;
    EXPECT_EQ(engine.time.frameCount, 25);
    EXPECT_EQ(recorder.updates, 25);
    std::ifstream in(path, std::ios::binary);
    char signature[8] = {};
    in.read(signature, 8);
    std::filesystem::remove(path);
    // The array has no terminating zero, so both strings are given their length of 8.
    EXPECT_EQ(std::string(signature, 8), std::string("\x89PNG\r\n\x1a\n", 8));

    // Even with 0 seconds to run the file is written, so a bad path must return false and be named
    // in the error.
    EXPECT_FALSE(OffscreenScreenshot::run(engine, test::testLooks(), 0.0, "/nonexistent-dir/x.png", error));
    EXPECT_NE(error.find("/nonexistent-dir/x.png"), std::string::npos);
}

}  // namespace
}  // namespace engine
