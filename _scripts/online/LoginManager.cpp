// The sign-in at load and after a dropped session, its two answers and the offline state.
#include "_scripts/online/LoginManager.h"

#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneBinding.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/PreferenceStore.h"
#include "platform/ServiceSettings.h"
#include "platform/Services.h"
#include "platform/backend/GameBackend.h"
#include "platform/services/DeviceFacts.h"

LoginManager* LoginManager::Instance = nullptr;
bool LoginManager::onIOS = false;
bool LoginManager::onAndroid = false;
bool LoginManager::onSteam = false;
bool LoginManager::onOtherPlatform = false;

LoginManager::~LoginManager() {
    // Sign-in answers look the manager up through Instance, so clearing it here makes an answer
    // that arrives later find nothing and be dropped.
    if (Instance == this) Instance = nullptr;
}

void LoginManager::awake() {
    if (Instance == nullptr) Instance = this;
    defineMethod("clickedCloudConnectSuccessNotif", &LoginManager::clickedCloudConnectSuccessNotif);
    defineMethod("clickedCloudLoginCoverOk", &LoginManager::clickedCloudLoginCoverOk);
    // The cloud tab's buttons on the phone platforms.
    defineMethod("googleCloudConnectButton", &LoginManager::googleCloudConnectButton);
    defineMethod("googleCloudUnlinkButton", &LoginManager::googleCloudUnlinkButton);
    defineMethod("appleCloudConnectButton", &LoginManager::appleCloudConnectButton);
    defineMethod("appleCloudUnlinkButton", &LoginManager::appleCloudUnlinkButton);
    if (loadingPanel != nullptr) loadingPanel->setActive(true);
    setLoading(0.05f, "Initializing");
    // Here, not on the first frame: every other component's first frame may read them.
    setPlatformFlags();
}

// Walks the given properties instead of asking for known ones, so a misspelt key is reported. A
// key that is left out keeps its pointer null, hence the null checks wherever these members are
// used.
void LoginManager::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    for (const auto& [key, value] : props.items()) {
        if (!value.is_string()) binding.fail("LoginManager." + key + ": must be an object name (text)");
        const std::string name = value.get<std::string>();
        if (key == "loadingPanel") loadingPanel = &binding.object(name);
        else if (key == "loadingSlider") loadingSlider = &binding.component<engine::Slider>(name);
        else if (key == "loadingText") loadingText = &binding.component<engine::Text>(name);
        else if (key == "setCloudLoginCoverConnecting") setCloudLoginCoverConnecting = &binding.object(name);
        else if (key == "setCloudLoginCoverLoginSuccess") setCloudLoginCoverLoginSuccess = &binding.object(name);
        else if (key == "setCloudLoginCoverLinkedSuccess") setCloudLoginCoverLinkedSuccess = &binding.object(name);
        else if (key == "setCloudLoginCoverFailed") setCloudLoginCoverFailed = &binding.object(name);
        else if (key == "setCloudLoginCoverFailedErrorCode")
            setCloudLoginCoverFailedErrorCode = &binding.component<engine::Text>(name);
        else binding.fail("LoginManager." + key + ": unknown property");
    }
}

void LoginManager::setLoading(float progress, const std::string& text) {
    loadingProgress_ = progress;
    loadingMessage_ = text;
    if (loadingSlider != nullptr) loadingSlider->setValue(progress);
    if (loadingText != nullptr) loadingText->text = text;
}

// The sign-in starts on the first update, not in start: every other component has finished its
// own first-frame set-up by then, and the answer comes on a later frame through the queue.
void LoginManager::update() {
    // Counts down ahead of the first-frame return, or the gate would stay shut after the first
    // sign-in. The value may end slightly below zero, which the gate treats as open.
    if (reconnectCheckTimer > 0.0f) reconnectCheckTimer -= engine().time.deltaTime;
    if (firstFrameDone_) return;
    firstFrameDone_ = true;
    if (const platform::ServiceSettings* settings = platform::Services::current().settings)
        backendTitleId = settings->backendTitleId;
    if (signInOnFirstFrame) {
        loginToBackend();
        return;
    }
    // Cleared before loading, so a sign-in answer that comes later counts as a reconnect and does
    // not load the record a second time.
    initialLoad = false;
    if (DataManager::Instance != nullptr) DataManager::Instance->loadData();
}

// Turns the platform name into the four flags: "ios", "android" and "desktop" set their own, and
// another name such as "web" sets onOtherPlatform.
void LoginManager::setPlatformFlags() {
    const std::string& platform = engine().app.platform;
    onIOS = platform == "ios";
    onAndroid = platform == "android";
    onSteam = platform == "desktop";
    onOtherPlatform = !onIOS && !onAndroid && !onSteam;
    if (!onIOS) return;
    if (platform::AppleSignIn* apple = platform::Services::current().appleSignIn) {
        // Forgetting the stored user id sends the next Apple sign-in through the quick login
        // instead of a credential check on a revoked id. The cloud set-up mark stays. The handler
        // captures nothing and looks up the preferences when it runs.
        apple->setCredentialsRevokedHandler([] {
            if (platform::PreferenceStore* prefs = platform::Services::current().preferences) {
                prefs->deleteKey(kAppleUserIdKey);
                prefs->flush();
            }
        });
    }
}

// Picks one of three routes: Apple or Google when the cloud was set up on that platform, otherwise
// the install's own id. Each passes true for isGameLoad where it takes that argument, so the
// answer goes to the load handlers.
void LoginManager::loginToBackend() {
    if (reconnectCheckTimer > 0.0f) {
        engine::Log::warning("attempting to reconnect too often... waiting...");
        return;
    }
    // Set before a route is chosen, so an attempt that fails at once also uses up the gate. A call
    // 10 seconds later finds about 20 left and returns with only a warning.
    reconnectCheckTimer = kReconnectGateSeconds;
    const platform::Services& services = platform::Services::current();
    // Without a preference store the answer is 0, which leads to the sign-in by the install's own
    // id.
    const int hasSetupCloud = services.preferences ? services.preferences->getInt(kHasSetupCloudKey, 0) : 0;
    if (onIOS && hasSetupCloud == 1) {
        setLoading(0.10f, "Connecting to Apple");
        if (services.preferences && services.preferences->hasKey(kAppleUserIdKey))
            appleCheckCredentialStatusForUserId(services.preferences->getString(kAppleUserIdKey), true);
        else
            appleAttemptQuickLogin(true);
        return;
    }
    if (onAndroid && hasSetupCloud == 1) {
        setLoading(0.10f, "Connecting to Google");
        googleActivateService();
        // doReconnection turns true in OnLoginSuccess, so the first sign-in of a run takes
        // googleLogin and those after a success take googleReconnect.
        if (doReconnection) googleReconnect();
        else googleLogin(true);
        return;
    }
    setLoading(0.15f, "Connecting to Game Server");
    if (services.deviceFacts == nullptr) {
        engine::Log::error("no device facts to sign in with: the game runs offline");
        // There is no backend error to report, so the failure handler gets an empty one and names
        // it "null" in the log and the notice.
        OnLoginFailure(std::nullopt);
        return;
    }
    // Each install signs in with an id of its own, so no two installs share an account (and
    // overwrite each other's cloud copy).
    if (onAndroid) signInWith(platform::SignInKind::AndroidDeviceId, services.deviceFacts->deviceId(), true, true);
    else signInWith(platform::SignInKind::CustomId, services.deviceFacts->customId(), true, true);
}

// A sign-in whose answers go to the load answers (isGameLoad) or to the cloud connect's.
void LoginManager::signInWith(platform::SignInKind kind, const std::string& credential, bool createAccount,
                              bool isGameLoad) {
    platform::GameBackend* backend = platform::Services::current().backend;
    if (backend == nullptr) {
        engine::Log::error("no game backend to sign in to");
        // A missing backend is answered as a connection error, straight away and within this call.
        // The cloud branch skips cloudLoginFailed, as there is nothing to link with either.
        const auto unreachable = platform::BackendError::of(platform::BackendErrorCode::ConnectionError);
        if (isGameLoad) OnLoginFailure(unreachable);
        else cloudConnectFailed(unreachable, {});
        return;
    }
    // The callbacks copy isGameLoad and kind and fetch the manager from Instance when they run,
    // because the answer can come after this call has returned. In the cloud branch, a kind other
    // than AppleIdentityToken is handled as Google.
    backend->signIn(
        {kind, backendTitleId, credential, createAccount},
        [isGameLoad, kind](const platform::SignInResult& result) {
            if (LoginManager* login = Instance) {
                if (isGameLoad) login->OnLoginSuccess(result);
                else if (kind == platform::SignInKind::AppleIdentityToken) login->OnAppleLoginSuccess(result);
                else login->OnGoogleLoginSuccess(result);
            }
        },
        [isGameLoad, kind](const platform::BackendError& error) {
            if (LoginManager* login = Instance) {
                if (isGameLoad) login->OnLoginFailure(error);
                else if (kind == platform::SignInKind::AppleIdentityToken) login->OnAppleLoginFailure(error);
                else login->OnGoogleLoginFailure(error);
            }
        });
}

// Serves both the first answer, which starts the loading, and a reconnect, which keeps the running
// record and refreshes the times.
void LoginManager::OnLoginSuccess(const platform::SignInResult& result) {
    setLoading(0.25f, "Loading Data");
    isConnectedBackend = true;
    // Rankings fetched for another account would frame the wrong row: fetch them anew.
    if (result.playerId != backendPlayerId) {
        // The comparison needs the old id, so it must stay ahead of the assignment below. The
        // first sign-in passes as a change too, since the stored id starts empty.
        if (UIManager* ui = UIManager::Instance) {
            ui->updateLeaderboardTimer = 999.0f;
            ui->updateTournLeaderboardTimer = 999.0f;
        }
    }
    backendPlayerId = result.playerId;
    lastSignInError_.reset();
    engine::Log::info("signed in to the game backend (player " + result.playerId + ")");
    if (UIManager* ui = UIManager::Instance) {
        if (ui->notifDisconnected != nullptr) ui->notifDisconnected->setActive(false);
        ui->updNotifPanelPos();
    }
    doReconnection = true;
    if (initialLoad) {
        // Whichever first answer comes, success or failure, clears this flag, so the record is
        // loaded once per start and a reconnect does not replace the running game.
        initialLoad = false;
        if (DataManager::Instance != nullptr) DataManager::Instance->loadData();
        else engine::Log::error("loading skipped: the scene has no DataManager");
        return;
    }
    // A reconnect refreshes the server time, the daily checks and the title data at once.
    if (GameManager::Instance != nullptr) GameManager::Instance->checkTimes(false);
}

void LoginManager::OnLoginFailure(const std::optional<platform::BackendError>& error) {
    // Shows the same progress as a success, because the loading goes on offline as well.
    setLoading(0.25f, "Loading Data");
    lastSignInError_ = error;
    engine::Log::warning("the sign-in to the game backend failed (" + (error ? error->name : std::string("null")) +
                         "): the game runs offline");
    doDisconnectedChanges(error);
    // A failed reconnect ends here: the game is already running and must keep its record.
    if (!initialLoad) return;
    initialLoad = false;
    if (DataManager::Instance != nullptr) DataManager::Instance->loadData();
    else engine::Log::error("loading skipped: the scene has no DataManager");
}

// Reached from a failed sign-in and from a dropped session. The connected flag falls first, and
// the rest copes with a missing UIManager or GameManager, so it also works while the scene is
// incomplete.
void LoginManager::doDisconnectedChanges(const std::optional<platform::BackendError>& error) {
    isConnectedBackend = false;
    UIManager* ui = UIManager::Instance;
    if (ui != nullptr) {
        if (ui->notifDisconnectedText != nullptr)
            ui->notifDisconnectedText->text = "Server error (" + (error ? error->name : std::string("null")) + "). Reconnecting...";
        // The notice appears only once doneTut is set; until then its text is prepared but the
        // panel is not switched on here.
        const bool doneTut = DataManager::Instance != nullptr && DataManager::Instance->doneTut;
        if (ui->notifDisconnected != nullptr && doneTut) ui->notifDisconnected->setActive(true);
        ui->updNotifPanelPos();
    }
    GameManager* gm = GameManager::Instance;
    if (gm == nullptr) return;
    // The time away while offline earns no offline progress; the next server time sets it anew.
    gm->lastPlayTime.clear();
    if (ui != nullptr) {
        if (ui->dailyPlayButton != nullptr) ui->dailyPlayButton->setActive(false);
        if (ui->eventButton != nullptr) ui->eventButton->setActive(false);
        ui->updPromoRectPos();
    }
    // Remembered before the flag is cleared, since the last step needs to know whether bonuses
    // were in force. That step must follow the clearing, so the numbers are worked out with the
    // event off.
    const bool eventWasActive = gm->eventActive;
    gm->eventActive = false;
    gm->tournActive = false;
    gm->tournStatus = 0;
    if (ui != nullptr) {
        // The buttons are updated after the event and tournament fields are reset, so that they
        // can reflect the offline values.
        ui->updTankEnemyButton();
        ui->updTechEnemyButton();
        ui->updTournButton();
    }
    // The event's bonuses leave the numbers with it.
    if (eventWasActive) gm->updEverything();
}

void LoginManager::checkForConnectionError(const platform::BackendError& error) {
    namespace code = platform::BackendErrorCode;
    switch (error.code) {
        case code::NotAuthenticated:
        case code::InvalidSessionTicket:
        case code::ServiceUnavailable:
        case code::ExpiredToken:
            // Goes offline before trying again, because the gate may refuse the attempt. With an
            // ExpiredToken 12 seconds after the last attempt, the offline state still applies
            // while the sign-in is skipped for another 18.
            doDisconnectedChanges(error);
            loginToBackend();
            break;
        default: break;
    }
}

// Reports failed sign-ins only: an error that went through checkForConnectionError is not stored,
// and a later success resets the value to "none".
std::string LoginManager::offlineReason() const { return lastSignInError_ ? lastSignInError_->name : "none"; }
