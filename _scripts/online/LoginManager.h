#pragma once
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "platform/backend/BackendError.h"
#include "platform/backend/BackendTypes.h"
#include "platform/services/AppleSignIn.h"

namespace engine {
class GameObject;
class Slider;
class Text;
}  // namespace engine

// Knows the platform, signs the player in to the game backend, keeps the connected/offline state,
// starts the loading with the first sign-in answer, signs in again after the backend dropped the
// sign-in, and ties the backend account to a platform account (the Android games service or Sign
// in with Apple) so the cloud copy follows the player to another device. It owns the loading panel
// from creation until the loading closes it.
class LoginManager : public engine::Component {
public:
    // The first created stays; a later one does not replace it.
    static LoginManager* Instance;
    // Exactly one is set on the first frame, from the start-up platform setting; onSteam is the
    // desktop player.
    static bool onIOS;
    static bool onAndroid;
    static bool onSteam;
    static bool onOtherPlatform;

    // A sign-in starts at most once in this many seconds of real time, whoever asks.
    static constexpr float kReconnectGateSeconds = 30.0f;
    // Preference keys.
    static constexpr const char* kHasSetupCloudKey = "hasSetupCloud";
    static constexpr const char* kAppleUserIdKey = "AppleUserId";
    static constexpr const char* kAppleWebTokenKey = "AppleWebToken";  // in the secure store

    std::string backendTitleId;
    std::string backendPlayerId;  // empty until the first successful sign-in
    bool isConnectedBackend = false;
    bool initialLoad = true;  // until the first sign-in answer has started the loading
    bool hasActivatedService = false;
    std::string googleUsername;
    bool doReconnection = false;  // every success sets it: later games-service sign-ins reconnect
    engine::GameObject* loadingPanel = nullptr;
    engine::Slider* loadingSlider = nullptr;
    engine::Text* loadingText = nullptr;
    float reconnectCheckTimer = 0.0f;
    // False: the first frame starts the loading from the device copy without asking the backend,
    // as a test set-up that builds its own sign-in wants.
    bool signInOnFirstFrame = true;
    // The cloud-login cover's four panels (the cover itself is UIManager's) and the failure text.
    engine::GameObject* setCloudLoginCoverConnecting = nullptr;
    engine::GameObject* setCloudLoginCoverLoginSuccess = nullptr;
    engine::GameObject* setCloudLoginCoverLinkedSuccess = nullptr;
    engine::GameObject* setCloudLoginCoverFailed = nullptr;
    engine::Text* setCloudLoginCoverFailedErrorCode = nullptr;

    ~LoginManager() override;
    void awake() override;
    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;
    void update() override;

    // The loading bar and its line; kept here too, so they read the same bound or not.
    void setLoading(float progress, const std::string& text);
    float loadingProgress() const { return loadingProgress_; }
    const std::string& loadingMessage() const { return loadingMessage_; }

    // One sign-in attempt, through the 30 s gate.
    void loginToBackend();
    void OnLoginSuccess(const platform::SignInResult& result);
    void OnLoginFailure(const std::optional<platform::BackendError>& error);
    // The offline state: no backend features, no offline progress for the time away.
    void doDisconnectedChanges(const std::optional<platform::BackendError>& error);
    // The four codes of a dropped sign-in put the game offline and sign in again; others change nothing.
    void checkForConnectionError(const platform::BackendError& error);
    // The last failed sign-in's error name, for the summary; "none" after a platform-service failure.
    std::string offlineReason() const;
    // The error of the last sign-in that failed; none after a success.
    const std::optional<platform::BackendError>& signInError() const { return lastSignInError_; }

    // The cloud panel's buttons.
    void googleCloudConnectButton();
    void googleCloudUnlinkButton();
    void appleCloudConnectButton();
    void appleCloudUnlinkButton();
    // The login-success panel's "Load": the other account's record replaces the running one.
    void clickedCloudConnectSuccessNotif();
    // The linked-success and failed panels' "OK".
    void clickedCloudLoginCoverOk();

private:
    void setPlatformFlags();
    void signInWith(platform::SignInKind kind, const std::string& credential, bool createAccount, bool isGameLoad);
    // Games service.
    void googleActivateService();
    void googleLogin(bool isGameLoad);
    void googleReconnect();
    void googleLinkAccount();
    void OnGoogleLoginSuccess(const platform::SignInResult& result);
    void OnGoogleLoginFailure(const std::optional<platform::BackendError>& error);
    void OnGoogleLinkSuccess();
    void OnGoogleLinkFailure(const std::optional<platform::BackendError>& error);
    // Sign in with Apple.
    void appleCheckCredentialStatusForUserId(const std::string& userId, bool isGameLoad);
    void appleAttemptQuickLogin(bool isGameLoad);
    void appleNormalLogin(bool isGameLoad);
    void appleStoreCredential(const platform::AppleIdCredential& credential, bool isGameLoad);
    // One Apple sign-in attempt's answer: a credential goes on to the backend; a failure is logged
    // after `failureText` and hands over to `afterFailure`.
    void appleCredentialAnswered(const platform::ServiceResult<platform::AppleIdCredential>& credential, bool isGameLoad,
                                 const char* failureText, void (LoginManager::*afterFailure)(bool));
    void appleAttemptFailed(bool isGameLoad);
    void appleLoginBackend(bool isGameLoad);
    void appleLinkAccount();
    void OnAppleLinkSuccess();
    void OnAppleLinkFailure(const std::optional<platform::BackendError>& error);
    void OnAppleLoginSuccess(const platform::SignInResult& result);
    void OnAppleLoginFailure(const std::optional<platform::BackendError>& error);
    // Both services' cloud answers.
    void cloudLoginSucceeded(const platform::SignInResult& result);
    void cloudLinkSucceeded();
    void cloudConnectFailed(const std::optional<platform::BackendError>& error, const std::string& withoutError);
    // A cloud sign-in with a platform account failed: an account tied to none yet is linked with
    // `link`, anything else fails the connect.
    void cloudLoginFailed(const std::optional<platform::BackendError>& error, void (LoginManager::*link)(),
                          const std::string& withoutError);
    void beginCloudConnect();
    void setHasSetupCloud(int value);
    void showCloudCoverPanel(engine::GameObject* panel);

    bool firstFrameDone_ = false;
    float loadingProgress_ = 0.0f;
    std::string loadingMessage_;
    std::optional<platform::BackendError> lastSignInError_;
};
