#include "app/GameApp.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "_scripts/GameComponents.h"
#include "app/GameSummary.h"
#include "engine/core/Log.h"
#include "engine/render/Looks.h"
#include "engine/render/OffscreenScreenshot.h"
#include "engine/render/SdlWindowLoop.h"
#include "engine/audio/SdlAudio.h"
#include "engine/scene/SceneComponents.h"
#include "engine/scene/SceneFactory.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/world/WorldComponents.h"
#include "engine/world/WorldRaycaster.h"
#include "platform/DataDirectory.h"

namespace app {

namespace {
// Headless runs step the game at the frame rate a phone would, so a run of N seconds is the same
// game as N seconds in the window.
constexpr float kHeadlessStep = 1.0f / 60.0f;

engine::Looks loadLooks() {
    std::vector<std::string> errors;
    auto looks = engine::Looks::load((GameApp::shippedDataDir() / "looks.json").string(), errors);
    for (const auto& e : errors) engine::Log::warning(e);
    return looks;
}
}  // namespace

void registerAllComponents(engine::ComponentRegistry& registry) {
    engine::registerUiComponents(registry);
    engine::registerWorldComponents(registry);
    engine::registerSceneComponents(registry);
    registerGameComponents(registry);
}

std::filesystem::path GameApp::shippedDataDir() {
    if (const char* env = std::getenv("VORLANTH_DATA"); env && *env) return env;
    return VORLANTH_DATA_DIR;
}

GameApp::GameApp(Options options) : options_(std::move(options)) {}

GameApp::~GameApp() {
    engine_.reset();
    platform::Services::install(previousServices_);
}

void GameApp::boot() {
    dataDir_ = platform::DataDirectory::locate(options_.dataDir);
    std::string error;
    if (!platform::DataDirectory::create(dataDir_, error)) throw std::runtime_error(error);
    log_ = std::make_unique<platform::FileLog>(dataDir_);

    registerAllComponents(registry_);
    engine_ = std::make_unique<engine::Engine>();
    if (options_.seed) engine_->random.setSeed(*options_.seed);
    services_ = std::make_unique<platform::LocalServices>(engine_->mainThread, dataDir_, shippedDataDir());
    previousServices_ = platform::Services::install(&services_->services());

    engine_->addRaycaster(std::make_unique<engine::UiRaycaster>());
    engine_->addRaycaster(std::make_unique<engine::WorldRaycaster>());
    engine::installSceneFactory(*engine_, registry_, shippedDataDir() / "scene");
    engine_->loadSceneNow("Boot");
}

int GameApp::run() {
    try {
        switch (options_.mode) {
            case Options::Mode::Window: return runWindow();
            case Options::Mode::Headless: return runHeadless();
            case Options::Mode::Screenshot: return runScreenshot();
            default: break;
        }
        throw std::logic_error("GameApp::run called for a mode it does not run");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vorlanth: %s\n", e.what());
        return 1;
    }
}

int GameApp::runWindow() {
    boot();
    engine_->setAudio(std::make_unique<engine::SdlAudio>());
    engine::SdlWindowLoop loop(*engine_, loadLooks(), {});
    loop.run();
    return 0;
}

int GameApp::runHeadless() {
    boot();
    auto started = std::chrono::steady_clock::now();
    double simulated = 0.0;
    while (simulated < options_.seconds && !engine_->quitRequested()) {
        engine_->runFrame(kHeadlessStep);
        simulated += kHeadlessStep;
    }
    engine_->sendApplicationQuit();
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    printSummary(wall);
    return 0;
}

int GameApp::runScreenshot() {
    boot();
    std::string error;
    if (!engine::OffscreenScreenshot::run(*engine_, loadLooks(), options_.seconds, options_.screenshotPath, error)) {
        std::fprintf(stderr, "vorlanth: screenshot failed: %s\n", error.c_str());
        return 1;
    }
    engine_->sendApplicationQuit();
    std::printf("wrote %s\n", options_.screenshotPath.c_str());
    return 0;
}

void GameApp::printSummary(double wallSeconds) const {
    std::fputs(gameSummary(*engine_, wallSeconds).c_str(), stdout);
}

}  // namespace app
