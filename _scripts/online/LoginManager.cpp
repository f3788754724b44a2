#include "_scripts/online/LoginManager.h"

#include <nlohmann/json.hpp>

#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneBinding.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

LoginManager* LoginManager::Instance = nullptr;

LoginManager::~LoginManager() {
    if (Instance == this) Instance = nullptr;
}

void LoginManager::awake() { Instance = this; }

// This build has no sign-in yet, so its first frame is the failed answer: the game stays offline
// and the loading starts from the device copy. Doing it in the first update, not in start, lets
// every other component finish its own first-frame set-up before the first wave is released.
void LoginManager::update() {
    if (loadingStarted) return;
    loadingStarted = true;
    engine::Log::info("not signed in to the game backend: the game runs offline");
    if (DataManager::Instance == nullptr) {
        engine::Log::error("loading skipped: the scene has no DataManager");
        return;
    }
    DataManager::Instance->loadData();
}

void LoginManager::checkForConnectionError(const platform::BackendError& error) {
    namespace code = platform::BackendErrorCode;
    switch (error.code) {
        case code::NotAuthenticated:
        case code::InvalidSessionTicket:
        case code::ServiceUnavailable:
        case code::ExpiredToken:
            doDisconnectedChanges(error);
            loginToBackend();
            break;
        default: break;
    }
}

void LoginManager::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    for (const auto& [key, value] : props.items()) {
        if (!value.is_string()) binding.fail("LoginManager." + key + ": must be an object name (text)");
        const std::string name = value.get<std::string>();
        if (key == "loadingPanel") {
            loadingPanel = &binding.object(name);
        } else if (key == "loadingSlider") {
            loadingSlider = &binding.component<engine::Slider>(name);
        } else if (key == "loadingText") {
            loadingText = &binding.component<engine::Text>(name);
        } else {
            binding.fail("LoginManager." + key + ": unknown property");
        }
    }
}

void LoginManager::setLoading(float progress, const std::string& text) {
    loadingProgress_ = progress;
    if (loadingSlider != nullptr) loadingSlider->setValue(progress);
    if (loadingText != nullptr) loadingText->text = text;
}

void LoginManager::doDisconnectedChanges(const std::optional<platform::BackendError>& error) {
    isConnectedBackend = false;
    engine::Log::info("offline: " + (error ? error->name : std::string("no backend error")));
    GameManager* gm = GameManager::Instance;
    if (gm == nullptr) return;
    gm->lastPlayTime.clear();
    if (UIManager* ui = UIManager::Instance) {
        if (ui->dailyPlayButton != nullptr) ui->dailyPlayButton->setActive(false);
        if (ui->eventButton != nullptr) ui->eventButton->setActive(false);
    }
    const bool eventWasActive = gm->eventActive;
    gm->eventActive = false;
    gm->tournActive = false;
    gm->tournStatus = 0;
    // The event's bonuses enter several formulas; a record that is not loaded yet is recalculated
    // by the end of its loading.
    if (eventWasActive && DataManager::Instance != nullptr && DataManager::Instance->gameIsLoaded) gm->updEverything();
}

void LoginManager::loginToBackend() { engine::Log::info("no sign-in in this build: the game stays offline"); }
