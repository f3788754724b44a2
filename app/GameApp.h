#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "platform/FileLog.h"
#include "platform/LocalServices.h"

namespace app {

// The program: the engine with every component type, the services in the data directory, the boot
// scene, and one of the run modes of the command line.
class GameApp {
public:
    explicit GameApp(Options options);
    ~GameApp();
    int run();

    // Where the shipped data lives (data/ of the source tree, or VORLANTH_DATA).
    static std::filesystem::path shippedDataDir();

private:
    int runWindow();
    int runHeadless();
    int runScreenshot();
    void boot();
    void printSummary(double wallSeconds) const;

    Options options_;
    std::filesystem::path dataDir_;
    std::unique_ptr<platform::FileLog> log_;
    engine::ComponentRegistry registry_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<platform::LocalServices> services_;
    platform::Services* previousServices_ = nullptr;
};

// Every registered component type: the engine's and the game's.
void registerAllComponents(engine::ComponentRegistry& registry);

}  // namespace app
