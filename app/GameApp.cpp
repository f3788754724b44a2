#include "app/GameApp.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "_scripts/GameComponents.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/TutorialWalker.h"
#include "_scripts/screen/UIManager.h"
#include "app/GameSummary.h"
#include "engine/core/Log.h"
#include "engine/render/Looks.h"
#include "engine/render/OffscreenScreenshot.h"
#include "engine/render/SdlWindowLoop.h"
#include "engine/audio/SdlAudio.h"
#include "engine/audio/SoundBank.h"
#include "engine/scene/SceneFactory.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/world/WorldComponents.h"
#include "engine/world/WorldRaycaster.h"
#include "platform/ScratchDirectory.h"
#include "platform/StoreFile.h"

namespace app {

namespace {
// Headless runs step the game at the frame rate a phone would, so a run of N seconds is the same
// game as N seconds in the window.
constexpr float kHeadlessStep = 1.0f / 60.0f;
// A new game is loaded within a few frames; a minute of them means it will not be.
constexpr int kLoadingFrames = 3600;

engine::Looks loadLooks() {
    std::vector<std::string> errors;
    auto looks = engine::Looks::load((platform::DataDirectory::shipped() / "looks.json").string(), errors);
    for (const auto& e : errors) engine::Log::warning(e);
    return looks;
}

// A faulty entry sounds as its name makes it; --check-data names the fault.
std::shared_ptr<const engine::SoundBank> loadSounds() {
    std::vector<std::string> errors;
    auto sounds = engine::SoundBank::load(platform::DataDirectory::shipped() / "sounds.json", errors);
    for (const auto& e : errors) engine::Log::warning(e);
    return std::make_shared<const engine::SoundBank>(std::move(sounds));
}

// The backend's clock for --backend-clock: from `start` on, as far as the frames have run, so a
// headless run of N seconds moves it N seconds however fast the machine is.
platform::LocalBackend::Clock frameClock(std::chrono::sys_seconds start, const engine::Engine& engine) {
    return [start, &engine] {
        return platform::BackendTime(start) +
               std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(engine.time.time));
    };
}

bool gameLoaded() { return DataManager::Instance != nullptr && DataManager::Instance->gameIsLoaded; }

// The crash report goes out before the exit, as far as the analytics service takes it: only once its
// start-up made such exceptions fatal, which a fault before the game scene's first frames is not.
void reportFatal(const std::exception& e) {
    if (platform::Analytics* analytics = platform::Services::current().analytics) analytics->reportUncaughtException(e.what());
}

// What the runs without a player do for one: the game starts paused with Play shown, and they press
// it once the game is loaded; a new player's tutorial hides Play, and they walk the tutorial
// instead, with a player's taps.
class NoPlayer {
public:
    explicit NoPlayer(engine::Engine& engine) : walker_(engine) {}
    void afterFrame() {
        pressPlayWhenLoaded();
        walker_.afterFrame();
    }

private:
    void pressPlayWhenLoaded() {
        if (playPressed_ || !gameLoaded() || UIManager::Instance == nullptr) return;
        playPressed_ = true;
        if (!UIManager::isShown(UIManager::Instance->playHudButton)) return;
        UIManager::Instance->clickedPlayPauseButton(true);
        engine::Log::info("pressed Play for the run: there is no player to press it");
    }

    bool playPressed_ = false;
    TutorialWalker walker_;
};

}  // namespace

void registerAllComponents(engine::ComponentRegistry& registry) {
    engine::registerUiComponents(registry);
    engine::registerWorldComponents(registry);
    registerGameComponents(registry);
}

GameApp::GameApp(Options options) : options_(std::move(options)) {}

GameApp::~GameApp() {
    engine_.reset();
    // Only a booted game installed its services; one that stopped before leaves the current ones.
    if (services_) platform::Services::install(previousServices_);
}

void GameApp::boot(platform::FileLog::Echo echo) {
    dataDir_ = platform::DataDirectory::locate(options_.dataDir);
    std::string error;
    if (!platform::DataDirectory::create(dataDir_, error)) throw std::runtime_error(error);
    // Before anything in the directory is touched, the log's rotation included.
    lock_ = platform::DataDirectoryLock::acquire(dataDir_, error);
    if (!lock_) throw std::runtime_error(error);
    log_ = std::make_unique<platform::FileLog>(dataDir_, echo);

    registerAllComponents(registry_);
    engine_ = std::make_unique<engine::Engine>();
    if (options_.seed) engine_->random.setSeed(*options_.seed);
    const std::filesystem::path shipped = platform::DataDirectory::shipped();
    const std::filesystem::path backendDir = options_.backendDir.empty() ? dataDir_ : std::filesystem::path(options_.backendDir);
    services_ = std::make_unique<platform::LocalServices>(engine_->mainThread, dataDir_, shipped, backendDir);
    if (options_.backendClock) services_->backend.setClock(frameClock(*options_.backendClock, *engine_));
    previousServices_ = platform::Services::install(&services_->services());

    engine_->setSounds(loadSounds());
    engine_->addRaycaster(std::make_unique<engine::UiRaycaster>());
    engine_->addRaycaster(std::make_unique<engine::WorldRaycaster>());
    engine::installSceneFactory(*engine_, registry_, shipped / "scene");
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
        reportFatal(e);
        std::fprintf(stderr, "vorlanth: %s\n", e.what());
        return 1;
    }
}

int GameApp::runWindow() {
    // Without a display there is nothing to play: say so before the video system's drivers try
    // every kind of display (and print their own complaints), and before anything is started.
    // A driver named in SDL_VIDEODRIVER (tests, a framebuffer console) is taken at its word.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER"))
        throw std::runtime_error("there is no display to open the game window on (neither DISPLAY nor WAYLAND_DISPLAY "
                                 "is set); run it with --headless --seconds N, or take a picture with --screenshot "
                                 "FILE --seconds N");
    boot();
    // The window before the sound: no sound device need be opened for a window that cannot be.
    engine::SdlWindowLoop loop(*engine_, loadLooks(), {});
    // Only a player at a window has a browser to look at the page.
    browser_ = std::make_unique<platform::XdgLinkOpener>(platform::DataDirectory::shipped() / "pages");
    services_->services().linkOpener = browser_.get();
    engine_->setAudio(std::make_unique<engine::SdlAudio>(engine_->soundsShared()));
    loop.run();
    return 0;
}

int GameApp::runHeadless() {
    boot();
    engine_->setAudio(std::make_unique<engine::SilentAudio>());
    auto started = std::chrono::steady_clock::now();
    RunTimes times;
    NoPlayer player(*engine_);
    while (times.realSeconds < options_.seconds && !engine_->quitRequested()) {
        headlessFrame(kHeadlessStep);
        player.afterFrame();
        times.realSeconds += kHeadlessStep;
        // The game's rules run on game time, which goes at the record's game speed once it is loaded.
        if (gameLoaded() && GameManager::Instance) times.gameSeconds += kHeadlessStep * GameManager::Instance->gameSpeed;
    }
    engine_->sendApplicationQuit();
    times.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::fputs(gameSummary(*engine_, times).c_str(), stdout);
    return 0;
}

int GameApp::runScreenshot() {
    boot();
    // The frames before the picture's own as the headless run steps them, then that one frame. A
    // float step is not exact, so a remainder under a ten-thousandth of a step is not a frame.
    constexpr float step = engine::OffscreenScreenshot::defaultStep;
    const long frames = std::max(1L, static_cast<long>(std::ceil(std::max(0.0, options_.seconds) / step - 1e-4)));
    NoPlayer player(*engine_);
    for (long i = 0; i + 1 < frames; ++i) {
        headlessFrame(step);
        player.afterFrame();
    }
    std::string error;
    if (!engine::OffscreenScreenshot::run(*engine_, loadLooks(), step, options_.screenshotPath, error, step)) {
        std::fprintf(stderr, "vorlanth: screenshot failed: %s\n", error.c_str());
        return 1;
    }
    engine_->sendApplicationQuit();
    std::printf("wrote %s\n", options_.screenshotPath.c_str());
    return 0;
}

// A run without a window is the same game however busy the machine is: the consent service, which
// answers from a thread of its own, has posted what it was asked before the next frame drains the
// queue, as it would within a frame of a real device's time.
void GameApp::headlessFrame(float step) {
    services_->consent.waitForAnswers();
    engine_->runFrame(step);
}

bool GameApp::runUntilLoaded(int maxFrames) {
    for (int frame = 0; frame < maxFrames && !gameLoaded(); ++frame) headlessFrame(kHeadlessStep);
    return gameLoaded();
}

std::string GameApp::newGameContainer(std::optional<std::uint64_t> seed) {
    platform::ScratchDirectory scratch("vorlanth-new");
    Options options;
    options.mode = Options::Mode::Headless;
    options.dataDir = scratch.path().string();
    options.seed = seed;
    GameApp game(options);
    game.boot(platform::FileLog::Echo::None);
    if (!game.runUntilLoaded(kLoadingFrames)) {
        std::string ignored;
        throw std::runtime_error("a new game did not finish loading; its log said:\n" +
                                 platform::StoreFile::readText(game.log_->file(), ignored).value_or(""));
    }
    // A new game belongs to no account yet: the player id of this throw-away sign-in stays out.
    if (GameManager::Instance != nullptr) GameManager::Instance->playerId.clear();
    DataManager::Instance->collectRecords();
    return DataManager::Instance->containerJson();
}

}  // namespace app
