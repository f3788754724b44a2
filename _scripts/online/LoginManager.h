#pragma once
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "platform/backend/BackendError.h"

namespace engine {
class GameObject;
class Slider;
class Text;
}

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

    // ---- The loading cover and the offline state the loading relies on ----
    // The cover that stays up from start until the loading finishes (or stops), its bar (0 ... 1)
    // and its line of text.
    engine::GameObject* loadingPanel = nullptr;
    engine::Slider* loadingSlider = nullptr;
    engine::Text* loadingText = nullptr;
    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;
    // The loading bar and its line; kept here too, so they read the same bound or not.
    void setLoading(float progress, const std::string& text);
    float loadingProgress() const { return loadingProgress_; }
    // The error of the last failed sign-in; none after a success or a failure without one.
    const std::optional<platform::BackendError>& signInError() const { return lastSignInError_; }
    // Puts the game offline: no connection, no time away counted from the last answer, and the
    // backend's event and tournament off (a recalculation when the event's bonuses end).
    void doDisconnectedChanges(const std::optional<platform::BackendError>& error);
    // A new sign-in attempt; this build has no sign-in, so the game stays offline.
    void loginToBackend();

private:
    bool loadingStarted = false;
    float loadingProgress_ = 0.0f;
    std::optional<platform::BackendError> lastSignInError_;
};
