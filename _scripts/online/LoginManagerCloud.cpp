// Tying the backend account to a platform account from the cloud panel, its cover, and the
// take-over of the cloud account's record.
#include "_scripts/battle/EnemyManager.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/online/LoginManager.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/screen/CloudMenu.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "platform/PreferenceStore.h"
#include "platform/Services.h"

namespace {
const char* const kGoogleFailureText = "GoogleAuthentication";
}

void LoginManager::setHasSetupCloud(int value) {
    if (platform::PreferenceStore* prefs = platform::Services::current().preferences) {
        prefs->setInt(kHasSetupCloudKey, value);
        prefs->flush();
    }
    CloudMenu::redraw();
}

// Only the given panel of the four shows; none hides the cover.
void LoginManager::showCloudCoverPanel(engine::GameObject* panel) {
    if (UIManager* ui = UIManager::Instance; ui != nullptr && ui->setCloudLoginCover != nullptr)
        ui->setCloudLoginCover->setActive(panel != nullptr);
    for (engine::GameObject* each : {setCloudLoginCoverConnecting, setCloudLoginCoverLoginSuccess,
                                     setCloudLoginCoverLinkedSuccess, setCloudLoginCoverFailed})
        if (each != nullptr) each->setActive(each == panel);
}

// The device copy and the current account's cloud copy are brought up to date before the account
// may change.
void LoginManager::beginCloudConnect() {
    if (DataManager::Instance != nullptr) DataManager::Instance->saveData(true);
    showCloudCoverPanel(setCloudLoginCoverConnecting);
}

void LoginManager::googleCloudConnectButton() {
    beginCloudConnect();
    googleActivateService();
    googleLogin(false);
}

void LoginManager::appleCloudConnectButton() {
    beginCloudConnect();
    const platform::PreferenceStore* prefs = platform::Services::current().preferences;
    if (prefs != nullptr && prefs->hasKey(kAppleUserIdKey))
        appleCheckCredentialStatusForUserId(prefs->getString(kAppleUserIdKey), false);
    else
        appleAttemptQuickLogin(false);
}

// No backend call: the next start signs in by the install's own id again.
void LoginManager::googleCloudUnlinkButton() { setHasSetupCloud(0); }
void LoginManager::appleCloudUnlinkButton() { setHasSetupCloud(0); }

void LoginManager::OnGoogleLoginSuccess(const platform::SignInResult& result) { cloudLoginSucceeded(result); }

void LoginManager::OnGoogleLoginFailure(const std::optional<platform::BackendError>& error) {
    cloudLoginFailed(error, &LoginManager::googleLinkAccount, kGoogleFailureText);
}

void LoginManager::cloudLoginFailed(const std::optional<platform::BackendError>& error, void (LoginManager::*link)(),
                                    const std::string& withoutError) {
    namespace code = platform::BackendErrorCode;
    // No backend account is tied to the platform account yet: tie the current one to it.
    if (error && (error->code == code::AccountNotFound || error->code == code::InvalidAccount)) {
        (this->*link)();
        return;
    }
    cloudConnectFailed(error, withoutError);
}

void LoginManager::OnGoogleLinkSuccess() { cloudLinkSucceeded(); }

void LoginManager::OnGoogleLinkFailure(const std::optional<platform::BackendError>& error) {
    cloudConnectFailed(error, kGoogleFailureText);
}

// The backend is now signed in to the account tied to the platform account, while the old record
// still runs (the cover blocks its saves); the record is taken over only with the player's tap.
void LoginManager::cloudLoginSucceeded(const platform::SignInResult& result) {
    setHasSetupCloud(1);
    backendPlayerId = result.playerId;
    engine::Log::info("signed in to the cloud account (player " + result.playerId + "): its record loads on the tap");
    showCloudCoverPanel(setCloudLoginCoverLoginSuccess);
}

void LoginManager::cloudLinkSucceeded() {
    setHasSetupCloud(1);
    engine::Log::info("the game is now linked to the platform account");
    showCloudCoverPanel(setCloudLoginCoverLinkedSuccess);
}

// The current account and record stay as they were.
void LoginManager::cloudConnectFailed(const std::optional<platform::BackendError>& error,
                                      const std::string& withoutError) {
    const std::string text = "<b>Error (link):</b>\n" + (error ? error->name : withoutError);
    engine::Log::warning("the cloud connect failed (" + (error ? error->name : withoutError) + ")");
    if (setCloudLoginCoverFailedErrorCode != nullptr) setCloudLoginCoverFailedErrorCode->text = text;
    showCloudCoverPanel(setCloudLoginCoverFailed);
}

void LoginManager::clickedCloudConnectSuccessNotif() {
    if (loadingPanel != nullptr) loadingPanel->setActive(true);
    setLoading(0.25f, "Loading Data");
    if (EnemyManager::Instance != nullptr) EnemyManager::Instance->removeAllEnemies(true);
    if (DataManager* data = DataManager::Instance) {
        data->gameIsLoaded = false;
        // Nothing of the running game may survive in fields the other account's container lacks.
        data->resetToNewGame();
        data->loadData();
    }
    if (TowerManager::Instance != nullptr) TowerManager::Instance->closeUpgradePanel();
    showCloudCoverPanel(nullptr);
    if (UIManager::Instance != nullptr) UIManager::Instance->exitMainMenu();
}

// The linked-success and failed panels need a way out: the cover pauses the game and blocks
// every save while it shows.
void LoginManager::clickedCloudLoginCoverOk() { showCloudCoverPanel(nullptr); }
