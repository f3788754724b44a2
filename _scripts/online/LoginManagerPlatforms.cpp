// The platform sign-ins in front of the backend's: the Android games service and Sign in with
// Apple. Each chain ends in exactly one answer: the load's (isGameLoad) or the cloud connect's.
#include <string>

#include "_scripts/online/LoginManager.h"
#include "engine/core/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/SecureStore.h"
#include "platform/Services.h"
#include "platform/backend/GameBackend.h"
#include "platform/services/GamesService.h"

namespace {
// Handed to cloudConnectFailed and cloudLoginFailed by the Apple paths below, so a failed attempt,
// a failed login and a failed link carry the same text.
const char* const kAppleFailureText = "AppleAuthentication";
}

// ---- Games service ----

namespace {
// Looked up again at each use instead of being kept, because the answers below arrive later and
// the service may have changed or gone by then. Null means there is no games service to ask.
platform::GamesService* gamesService() { return platform::Services::current().gamesService; }
}  // namespace

void LoginManager::googleActivateService() {
    // The flag is set even when no games service was found, so a later call returns here and does
    // not look for one again.
    if (hasActivatedService) return;
    if (platform::GamesService* games = gamesService()) games->activate();
    hasActivatedService = true;
}

// Runs authenticate, then requestServerAuthCode, then signInWith, each started from the answer of
// the one before. isGameLoad travels through the whole chain and picks who hears of a failure:
// OnLoginFailure at load, OnGoogleLoginFailure during a cloud connect. Both get nullopt, because
// the backend has not been asked yet.
void LoginManager::googleLogin(bool isGameLoad) {
    // Captures only the bool and goes through Instance instead of this, so the later callbacks can
    // hold copies of it that stay valid after the manager is destroyed.
    auto notAuthenticated = [isGameLoad] {
        if (Instance == nullptr) return;
        if (isGameLoad) Instance->OnLoginFailure(std::nullopt);
        else Instance->OnGoogleLoginFailure(std::nullopt);
    };
    if (gamesService() == nullptr) {
        notAuthenticated();
        return;
    }
    gamesService()->authenticate([isGameLoad, notAuthenticated](bool authenticated) {
        if (Instance == nullptr || gamesService() == nullptr) return;
        if (!authenticated) {
            notAuthenticated();
            return;
        }
        Instance->setLoading(0.15f, "Connecting to Game Server");
        // The name is read only after authentication has succeeded, and it is stored before the
        // backend has accepted the sign-in.
        Instance->googleUsername = gamesService()->userName();
        gamesService()->requestServerAuthCode(false, [isGameLoad, notAuthenticated](const platform::ServiceResult<std::string>& code) {
            if (Instance == nullptr) return;
            // value may be dereferenced only once ok() has been tested, which is why the failure
            // branch comes first.
            if (!code.ok()) notAuthenticated();
            else Instance->signInWith(platform::SignInKind::ServerAuthCode, *code.value, false, isGameLoad);
        });
    });
}

// A sign-in that counts as a game load throughout: failures go to OnLoginFailure and signInWith
// gets true as its last argument. Unlike googleLogin it shows no loading step and stores the user
// name only once the server code has arrived.
void LoginManager::googleReconnect() {
    if (gamesService() == nullptr) {
        OnLoginFailure(std::nullopt);
        return;
    }
    gamesService()->authenticate([](bool authenticated) {
        if (Instance == nullptr || gamesService() == nullptr) return;
        if (!authenticated) {
            Instance->OnLoginFailure(std::nullopt);
            return;
        }
        gamesService()->requestServerAuthCode(true, [](const platform::ServiceResult<std::string>& code) {
            if (Instance == nullptr || gamesService() == nullptr) return;
            if (!code.ok()) {
                Instance->OnLoginFailure(std::nullopt);
                return;
            }
            Instance->googleUsername = gamesService()->userName();
            Instance->signInWith(platform::SignInKind::ServerAuthCode, *code.value, false, true);
        });
    });
}

// Attaches the games account to the backend account through link instead of signing in with it. It
// asks for the server code directly, without calling authenticate first.
void LoginManager::googleLinkAccount() {
    if (gamesService() == nullptr) {
        OnGoogleLinkFailure(std::nullopt);
        return;
    }
    gamesService()->requestServerAuthCode(true, [](const platform::ServiceResult<std::string>& code) {
        platform::GameBackend* backend = platform::Services::current().backend;
        if (Instance == nullptr || gamesService() == nullptr) return;
        // The backend is looked up when the code arrives, not when it was requested. A missing
        // backend is reported like a missing code, with nullopt; only a refusal by link itself
        // brings a BackendError.
        if (!code.ok() || backend == nullptr) {
            Instance->OnGoogleLinkFailure(std::nullopt);
            return;
        }
        Instance->googleUsername = gamesService()->userName();
        backend->link({platform::SignInKind::ServerAuthCode, *code.value, false},
                      [] { if (Instance) Instance->OnGoogleLinkSuccess(); },
                      [](const platform::BackendError& error) { if (Instance) Instance->OnGoogleLinkFailure(error); });
    });
}

// ---- Sign in with Apple ----

void LoginManager::appleCheckCredentialStatusForUserId(const std::string& userId, bool isGameLoad) {
    // Entry for a user ID that is already known. Authorized goes on to the backend with the stored
    // token, a different state falls back to the quick login, and a failed query ends the attempt.
    platform::AppleSignIn* apple = platform::Services::current().appleSignIn;
    if (apple == nullptr) {
        appleAttemptFailed(isGameLoad);
        return;
    }
    apple->credentialState(userId, [isGameLoad](const platform::ServiceResult<platform::AppleCredentialState>& state) {
        LoginManager* login = Instance;
        if (login == nullptr) return;
        // A failed query says nothing about the credential, so the stored user ID is kept for the
        // next attempt.
        if (!state.ok()) {
            engine::Log::warning("Error while trying to get credential state " + std::to_string(state.error.code) + " " +
                                 state.error.message);
            login->appleAttemptFailed(isGameLoad);
            return;
        }
        if (*state.value == platform::AppleCredentialState::Authorized) {
            login->appleLoginBackend(isGameLoad);
            return;
        }
        // The state was read and is not Authorized, so the ID is dropped before a new login
        // starts. If that login succeeds, appleStoreCredential writes the new one.
        if (platform::PreferenceStore* prefs = platform::Services::current().preferences) {
            prefs->deleteKey(kAppleUserIdKey);
            prefs->flush();
        }
        login->appleAttemptQuickLogin(isGameLoad);
    });
}

// First of two attempts to obtain a credential. A failure here does not end the chain but moves on
// to appleNormalLogin.
void LoginManager::appleAttemptQuickLogin(bool isGameLoad) {
    platform::AppleSignIn* apple = platform::Services::current().appleSignIn;
    if (apple == nullptr) {
        appleAttemptFailed(isGameLoad);
        return;
    }
    apple->quickLogin([isGameLoad](const platform::ServiceResult<platform::AppleIdCredential>& credential) {
        if (Instance != nullptr)
            Instance->appleCredentialAnswered(credential, isGameLoad, "Quick Login Failed ", &LoginManager::appleNormalLogin);
    });
}

// The last attempt: its failure goes to appleAttemptFailed and not back to the quick login, so the
// chain cannot loop.
void LoginManager::appleNormalLogin(bool isGameLoad) {
    platform::AppleSignIn* apple = platform::Services::current().appleSignIn;
    if (apple == nullptr) {
        appleAttemptFailed(isGameLoad);
        return;
    }
    apple->signIn([isGameLoad](const platform::ServiceResult<platform::AppleIdCredential>& credential) {
        if (Instance != nullptr)
            Instance->appleCredentialAnswered(credential, isGameLoad, "Sign in with Apple failed ",
                                              &LoginManager::appleAttemptFailed);
    });
}

void LoginManager::appleCredentialAnswered(const platform::ServiceResult<platform::AppleIdCredential>& credential,
                                           bool isGameLoad, const char* failureText,
                                           void (LoginManager::*afterFailure)(bool)) {
    // Both Apple logins answer here. Success takes the same path for both, while afterFailure
    // names the step that follows a failure: appleNormalLogin after the quick login,
    // appleAttemptFailed after the normal one.
    if (credential.ok()) {
        appleStoreCredential(*credential.value, isGameLoad);
        return;
    }
    // The code is appended directly, so failureText has to end in a space: code 7 after a quick
    // login logs "Quick Login Failed 7 " and then the message.
    engine::Log::warning(failureText + std::to_string(credential.error.code) + " " + credential.error.message);
    (this->*afterFailure)(isGameLoad);
}

void LoginManager::appleStoreCredential(const platform::AppleIdCredential& credential, bool isGameLoad) {
    const platform::Services& services = platform::Services::current();
    if (services.preferences != nullptr) {
        services.preferences->setString(kAppleUserIdKey, credential.userId);
        services.preferences->flush();
    }
    // The token has to be stored before appleLoginBackend runs, because that method takes no token
    // and reads it back from the secure store.
    if (services.secureStore != nullptr) services.secureStore->set(kAppleWebTokenKey, credential.identityToken);
    appleLoginBackend(isGameLoad);
}

// The attempt ends without a backend error. At load that is the offline start; during a cloud
// connect the cover must not stay on "connecting", where it pauses the game and blocks every save.
void LoginManager::appleAttemptFailed(bool isGameLoad) {
    if (isGameLoad) OnLoginFailure(std::nullopt);
    else cloudConnectFailed(std::nullopt, kAppleFailureText);
}

// Reads the token from the store so that it serves both a credential just received and one found
// still authorized from earlier. Without a store or a token it sends an empty string and leaves
// the answer to signInWith.
void LoginManager::appleLoginBackend(bool isGameLoad) {
    setLoading(0.15f, "Connecting to Game Server");
    const platform::SecureStore* secure = platform::Services::current().secureStore;
    const std::string token = secure ? secure->get(kAppleWebTokenKey).value_or("") : "";
    signInWith(platform::SignInKind::AppleIdentityToken, token, false, isGameLoad);
}

// Links with the token already in the secure store and asks Apple for nothing new. Without a
// backend the cloud connect is ended here, since no callback would come to end it.
void LoginManager::appleLinkAccount() {
    const platform::Services& services = platform::Services::current();
    if (services.backend == nullptr) {
        cloudConnectFailed(std::nullopt, kAppleFailureText);
        return;
    }
    const std::string token = services.secureStore ? services.secureStore->get(kAppleWebTokenKey).value_or("") : "";
    services.backend->link({platform::SignInKind::AppleIdentityToken, token, false},
                           [] { if (Instance) Instance->OnAppleLinkSuccess(); },
                           [](const platform::BackendError& error) { if (Instance) Instance->OnAppleLinkFailure(error); });
}

void LoginManager::OnAppleLinkSuccess() { cloudLinkSucceeded(); }

void LoginManager::OnAppleLinkFailure(const std::optional<platform::BackendError>& error) {
    cloudConnectFailed(error, kAppleFailureText);
}

void LoginManager::OnAppleLoginSuccess(const platform::SignInResult& result) { cloudLoginSucceeded(result); }

// Passes appleLinkAccount along as the Apple way to link, so the shared cloudLoginFailed needs no
// knowledge of the platform.
void LoginManager::OnAppleLoginFailure(const std::optional<platform::BackendError>& error) {
    cloudLoginFailed(error, &LoginManager::appleLinkAccount, kAppleFailureText);
}
