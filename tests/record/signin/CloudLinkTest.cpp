// Linking the backend account to a platform account from the cloud panel, the cover's panels and
// their ways out, and the take-over of another install's linked record.
#include <filesystem>
#include <functional>
#include <vector>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "_scripts/online/LoginManager.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "platform/LocalServices.h"
#include "platform/PreferenceStore.h"
#include "tests/support/BattleHarness.h"

namespace {

namespace code = platform::BackendErrorCode;
using platform::BackendCall;

LoginManager& login() { return *LoginManager::Instance; }

BattleHarness::Options signedIn(const std::string& platformName) {
    BattleHarness::Options o;
    o.realStart = true;
    o.platform = platformName;
    return o;
}

const char* const kPanels[] = {"CloudLoginConnecting", "CloudLoginSuccess", "CloudLoginLinked", "CloudLoginFailed"};

// The one panel of the four that shows, or "" with the cover hidden.
std::string coverPanel(const BattleHarness& h) {
    if (!h.shown("CloudLoginCover")) return "";
    std::string shown;
    for (const char* panel : kPanels)
        if (h.shown(panel)) shown += shown.empty() ? panel : std::string("+") + panel;
    return shown;
}

struct Connect {
    const char* name;
    const char* platformName;
    std::function<void(BattleHarness&)> setUp;
    std::string panel;
    std::string failure;  // the failed panel's text
};

TEST(CloudLink, ConnectOutcomesForBothServices) {
    auto none = [](BattleHarness&) {};
    const std::vector<Connect> cases{
        // No backend account is tied to the platform account: the current one is linked.
        {"games service, untied", "android", none, "CloudLoginLinked", ""},
        {"games service, link refused", "android",
         [](BattleHarness& h) { h.services().backend.failNext(BackendCall::Link, code::InternalServerError); },
         "CloudLoginFailed", "<b>Error (link):</b>\nInternalServerError"},
        {"games service, sign-in error", "android",
         [](BattleHarness& h) { h.services().backend.failNext(BackendCall::SignIn, code::ServiceUnavailable); },
         "CloudLoginFailed", "<b>Error (link):</b>\nServiceUnavailable"},
        {"games service, user declines", "android",
         [](BattleHarness& h) { h.services().gamesService.userAccepts = false; }, "CloudLoginFailed",
         "<b>Error (link):</b>\nGoogleAuthentication"},
        {"apple, untied", "ios", none, "CloudLoginLinked", ""},
        {"apple, link refused", "ios",
         [](BattleHarness& h) { h.services().backend.failNext(BackendCall::Link, code::LinkedIdentifierAlreadyClaimed); },
         "CloudLoginFailed", "<b>Error (link):</b>\nLinkedIdentifierAlreadyClaimed"},
        // Sign in with Apple itself fails: the cover must not stay on "connecting".
        {"apple, both sign-ins fail", "ios",
         [](BattleHarness& h) { h.services().appleSignIn.failures.failNext({1001, "canceled"}, 2); }, "CloudLoginFailed",
         "<b>Error (link):</b>\nAppleAuthentication"},
        {"apple, credential state fails", "ios",
         [](BattleHarness& h) {
             h.services().preferences.setString(LoginManager::kAppleUserIdKey, "000001.local.apple.user");
             h.services().appleSignIn.failures.failNext({1004, "not handled"});
         },
         "CloudLoginFailed", "<b>Error (link):</b>\nAppleAuthentication"},
    };
    for (const Connect& c : cases) {
        SCOPED_TRACE(c.name);
        BattleHarness h(signedIn(c.platformName));
        ASSERT_TRUE(h.advanceUntilLoaded());
        const std::string player = login().backendPlayerId;
        h.gm().resGold = 777.0;
        c.setUp(h);
        if (std::string(c.platformName) == "ios") login().appleCloudConnectButton();
        else login().googleCloudConnectButton();
        EXPECT_EQ(coverPanel(h), "CloudLoginConnecting");
        h.advance(0.2f);
        EXPECT_EQ(coverPanel(h), c.panel);
        if (!c.failure.empty()) {
            EXPECT_EQ(h.text("CloudLoginFailedErrorCode"), c.failure);
        }
        EXPECT_EQ(h.services().preferences.getInt(LoginManager::kHasSetupCloudKey, 0), c.failure.empty() ? 1 : 0);
        // Neither a link nor a failure changes the account or reloads the record.
        EXPECT_TRUE(login().isConnectedBackend);
        EXPECT_EQ(login().backendPlayerId, player);
        EXPECT_EQ(h.gm().resGold, 777.0);

        // While the cover shows nothing is saved; "OK" is the way out, and saving resumes.
        h.data().preferences->deleteKey(DataManager::kUserDataKey);
        h.advance(1.1f);
        h.data().saveData(false);
        EXPECT_FALSE(h.data().preferences->hasKey(DataManager::kUserDataKey));
        h.tap(c.failure.empty() ? "CloudLoginLinkedOkButton" : "CloudLoginFailedOkButton");
        EXPECT_EQ(coverPanel(h), "");
        h.data().saveData(false);
        EXPECT_TRUE(h.data().preferences->hasKey(DataManager::kUserDataKey));
    }
}

// The user withdraws the app's access in the device's settings: the kept Apple user id goes, so the
// next attempt starts with the quick login.
TEST(CloudLink, RevokedAppleCredentialsForgetTheAppleUserId) {
    BattleHarness h(signedIn("ios"));
    ASSERT_TRUE(h.advanceUntilLoaded());
    login().appleCloudConnectButton();
    h.advance(0.2f);
    ASSERT_TRUE(h.services().preferences.hasKey(LoginManager::kAppleUserIdKey));
    h.services().appleSignIn.revokeAccess();
    h.frame();
    EXPECT_FALSE(h.services().preferences.hasKey(LoginManager::kAppleUserIdKey));
}

TEST(CloudLink, UnlinkingChangesOnlyTheLocalKey) {
    BattleHarness h(signedIn("android"));
    ASSERT_TRUE(h.advanceUntilLoaded());
    login().googleCloudConnectButton();
    h.advance(0.2f);
    ASSERT_EQ(h.services().preferences.getInt(LoginManager::kHasSetupCloudKey, 0), 1);
    const std::string player = login().backendPlayerId;
    login().googleCloudUnlinkButton();
    EXPECT_EQ(h.services().preferences.getInt(LoginManager::kHasSetupCloudKey, 1), 0);
    EXPECT_TRUE(login().isConnectedBackend);
    EXPECT_EQ(login().backendPlayerId, player);
}

// Install A links its account to the games-service account; install B, on the same server, signs
// in to it from its cloud panel and, with the tap, plays A's record.
TEST(CloudLink, AnAndroidInstallTakesOverTheRecordAnotherInstallLinked) {
    const auto root = std::filesystem::temp_directory_path() / ("vorlanth-takeover-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    auto install = [&](const char* name) {
        BattleHarness::Options o = signedIn("android");
        o.dataDir = root / name;
        o.backendDir = root / "server";
        return o;
    };
    std::string playerA;
    {
        BattleHarness a(install("A"));
        ASSERT_TRUE(a.advanceUntilLoaded());
        playerA = login().backendPlayerId;
        a.gm().onWaveNum = 321;
        a.gm().resGems = 4242;
        a.gm().achTimePlayedValue = 50000;
        a.advance(11.0f, 0.25f);  // a forced save writes the cloud copy when the last one is 10 s old
        login().googleCloudConnectButton();  // its forced save writes A's cloud copy first
        a.advance(0.5f);
        ASSERT_EQ(coverPanel(a), "CloudLoginLinked");
    }
    // With more play time on B's device, B's record stays, and is later written over A's cloud copy.
    for (bool deviceLonger : {false, true}) {
        SCOPED_TRACE(deviceLonger ? "device copy played longer" : "cloud copy played longer");
        std::filesystem::remove_all(root / "B");
        BattleHarness b(install("B"));
        ASSERT_TRUE(b.advanceUntilLoaded());
        const std::string playerB = login().backendPlayerId;
        ASSERT_NE(playerB, playerA);
        b.gm().resGems = 5;
        b.gm().achTimePlayedValue = deviceLonger ? 90000 : 10;
        b.advance(1.1f);
        b.data().saveData(false);
        login().googleCloudConnectButton();
        b.advance(0.5f);
        ASSERT_EQ(coverPanel(b), "CloudLoginSuccess");
        // Signed in to A's account already, but B's record runs until the tap.
        EXPECT_EQ(login().backendPlayerId, playerA);
        EXPECT_EQ(b.gm().resGems, 5);
        b.tap("CloudLoginLoadButton");
        EXPECT_EQ(coverPanel(b), "");
        ASSERT_TRUE(b.advanceUntilLoaded());
        EXPECT_EQ(b.gm().resGems, deviceLonger ? 5 : 4242);
        EXPECT_EQ(b.gm().onWaveNum, deviceLonger ? 1 : 321);
        EXPECT_EQ(b.gm().playerId, playerA);
    }
    std::filesystem::remove_all(root);
}

}  // namespace
