#include "_scripts/online/LoginManager.h"

#include "_scripts/record/DataManager.h"
#include "engine/core/Log.h"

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
        case code::ExpiredToken: isConnectedBackend = false; break;
        default: break;
    }
}
