#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "platform/DataDirectory.h"
#include "platform/FileLog.h"
#include "platform/LocalServices.h"
#include "platform/services/XdgLinkOpener.h"

namespace app {

// The program: the engine with every component type, the services in the data directory, the boot
// scene, and one of the run modes of the command line.
class GameApp {
public:
    explicit GameApp(Options options);
    ~GameApp();
    int run();

    // The saved container's JSON as a new game starts: the game started headless in a throw-away
    // data directory and run until its loading is done. Throws std::runtime_error when it is not.
    static std::string newGameContainer(std::optional<std::uint64_t> seed);

private:
    int runWindow();
    int runHeadless();
    int runScreenshot();
    void boot(platform::FileLog::Echo echo = platform::FileLog::Echo::Stderr);
    // One frame of a run without a window.
    void headlessFrame(float step);
    // Frames of the headless step until the game's loading is done or `maxFrames` have run.
    bool runUntilLoaded(int maxFrames);

    Options options_;
    std::filesystem::path dataDir_;
    std::unique_ptr<platform::DataDirectoryLock> lock_;  // released last
    std::unique_ptr<platform::FileLog> log_;
    engine::ComponentRegistry registry_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<platform::LocalServices> services_;
    // The window's opener of outside pages, in the services while the window runs.
    std::unique_ptr<platform::XdgLinkOpener> browser_;
    platform::Services* previousServices_ = nullptr;
};

// Every registered component type: the engine's and the game's.
void registerAllComponents(engine::ComponentRegistry& registry);

}  // namespace app
