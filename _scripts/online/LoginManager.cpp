#include "_scripts/online/LoginManager.h"

LoginManager* LoginManager::Instance = nullptr;

LoginManager::~LoginManager() {
    if (Instance == this) Instance = nullptr;
}

void LoginManager::awake() { Instance = this; }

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
