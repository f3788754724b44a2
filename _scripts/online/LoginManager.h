#pragma once
#include <string>

#include "engine/core/Component.h"
#include "platform/backend/BackendError.h"

// Sign-in to the game backend and the connection state the rest of the game checks before it
// talks to the backend.
class LoginManager : public engine::Component {
public:
    static LoginManager* Instance;

    ~LoginManager() override;
    void awake() override;
    // The first frame hands over to the loading once the sign-in has answered.
    void update() override;

    bool isConnectedBackend = false;
    // The signed-in player's backend id; empty while offline.
    std::string backendPlayerId;

    // The four errors that mean the session is gone (not authenticated, invalid session ticket,
    // service unavailable, expired token) put the game offline.
    void checkForConnectionError(const platform::BackendError& error);

private:
    bool loadingStarted = false;
};
