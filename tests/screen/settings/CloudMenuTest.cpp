// The cloud tab shows the one panel of the sign-in state and the platform, and redraws when a
// platform account is linked or unlinked.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "_scripts/online/LoginManager.h"
#include "_scripts/screen/UIManager.h"
#include "platform/PreferenceStore.h"
#include "platform/Services.h"
#include "tests/support/BattleHarness.h"

namespace {

// The checks see only the panels named here, so a new cloud panel has to be added or its showing
// by mistake goes unnoticed.
const std::vector<std::string> kPanels{"CloudNotConnectedPanel", "CloudGoogleSignInPanel", "CloudGoogleConnectedPanel",
                                       "CloudAppleSignInPanel",  "CloudAppleConnectedPanel", "CloudSteamPanel"};

// Returns every shown panel in the order of kPanels. Comparing the result with a list of one
// therefore also proves that the others are hidden.
std::vector<std::string> shownPanels(BattleHarness& h) {
    std::vector<std::string> shown;
    for (const std::string& panel : kPanels)
        if (h.shown(panel)) shown.push_back(panel);
    return shown;
}

TEST(CloudMenu, ShowsThePanelOfTheSignInAndThePlatform) {
    struct Case {
        const char* platform;
        bool signedIn;
        int hasSetupCloud;
        const char* panel;
    };
    // Without a sign-in the setup mark makes no difference: android with 1 still gets the
    // not-connected panel. Once signed in, the mark chooses between the phone's sign-in and
    // connected panels.
    for (const Case& c : std::vector<Case>{{"desktop", false, 0, "CloudNotConnectedPanel"},
                                           {"android", false, 1, "CloudNotConnectedPanel"},
                                           {"desktop", true, 0, "CloudSteamPanel"},
                                           {"android", true, 0, "CloudGoogleSignInPanel"},
                                           {"android", true, 1, "CloudGoogleConnectedPanel"},
                                           {"ios", true, 0, "CloudAppleSignInPanel"},
                                           {"ios", true, 1, "CloudAppleConnectedPanel"}}) {
        SCOPED_TRACE(std::string(c.platform) + (c.signedIn ? " signed in " : " offline ") + std::to_string(c.hasSetupCloud));
        BattleHarness::Options o;
        o.platform = c.platform;
        BattleHarness h(o);
        ASSERT_TRUE(h.advanceUntilLoaded());
        // The state is put in place before the tab opens, since opening it is what picks the
        // panel.
        LoginManager::Instance->isConnectedBackend = c.signedIn;
        LoginManager::Instance->googleUsername = "<b>Sam</b>";
        platform::Services::current().preferences->setInt(LoginManager::kHasSetupCloudKey, c.hasSetupCloud);
        // Opened by direct calls, so a panel lying over the screen on a phone cannot catch a tap.
        // The unlinking test does tap and has to hide the privacy panel first.
        h.ui().clickedMainMenuButton(6);
        h.ui().clickedSubTabSettings(2);
        EXPECT_EQ(shownPanels(h), std::vector<std::string>{c.panel});
        if (std::string(c.panel) == "CloudGoogleConnectedPanel") {
            // The name must come through with its tags unchanged.
            EXPECT_EQ(h.text("CloudGoogleConnectedUsername"), "<b>Sam</b>");
        }
    }
}

TEST(CloudMenu, UnlinkingRedrawsTheShownTab) {
    BattleHarness::Options o;
    o.platform = "android";
    BattleHarness h(o);
    ASSERT_TRUE(h.advanceUntilLoaded());
    h.ui().privacyPanel->setActive(false);  // the loading showed it to the new player, over the rest
    LoginManager::Instance->isConnectedBackend = true;
    platform::Services::current().preferences->setInt(LoginManager::kHasSetupCloudKey, 1);
    h.ui().clickedMainMenuButton(6);
    h.ui().clickedSubTabSettings(2);
    ASSERT_TRUE(h.shown("CloudGoogleConnectedPanel"));
    // The tab is not reopened before the check, so the redraw must come from the unlinking itself.
    // The player is still signed in, hence the sign-in panel and not the not-connected one.
    h.tap("CloudGoogleUnlinkButton");
    EXPECT_EQ(shownPanels(h), std::vector<std::string>{"CloudGoogleSignInPanel"});
}

}  // namespace
