// The outside links on the real scene: the privacy acceptance with its opt-out, the community and
// rate prompts of the prestige, and the review request, driven by taps and keys.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "platform/LocalServices.h"
#include "tests/support/BattleHarness.h"
#include "tests/support/TextFit.h"

namespace {

// Takes the frame as it stands at the call, so each call sits right after the state it should
// show.
void picture(BattleHarness& h, const std::string& name) {
    const std::filesystem::path file = std::filesystem::path(VORLANTH_TEST_PICTURES) / (name + ".png");
    std::filesystem::create_directories(file.parent_path());
    h.writeFramePng(file);
}

// The list grows over the whole test, so a comparison covers every link opened so far and in what
// order.
const std::vector<std::string>& opened(BattleHarness& h) { return h.services().linkOpener.opened(); }

// The remote configuration as an operator sets it for this install: its override file, fetched
// and made active.
void setCommunityLink(BattleHarness& h, const std::string& link) {
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the fetch. The link is pasted into the JSON as it is and must hold no quote or
    // backslash.
    std::ofstream(h.dataDir() / "remote-config.json") << R"({"ZRK193_Vorlanth_discord": ")" + link + R"("})";
    // Fetching and activating are separate steps, each followed by a frame, and only the second
    // makes the fetched value count.
    h.services().remoteConfig.fetch(nullptr);
    h.frame();
    h.services().remoteConfig.activate(nullptr);
    h.frame();
}

// The prestige that makes `count` prestiges in all.
void prestigeTo(BattleHarness& h, int count) {
    // The prestige itself adds the last one: for 8 the count is set to 7 first. The earlier count
    // does not matter, so a test may go back from 8 to 5 or repeat 200.
    h.gm().achPrestigesValue = count - 1;
    h.gm().doPrestige();
    h.frame();
}

TEST(PrivacyPanel, TheCheckUncoversAcceptAndAcceptingClosesBothPanelsForGood) {
    BattleHarness h({.platform = "android"});
    h.frame();
    ASSERT_TRUE(h.gm().showPrivacyPolicyPanel);
    h.ui().privacyPanel->setActive(true);  // as the tutorial's end shows it
    h.tap("PrivacyPanelAcceptButton");
    EXPECT_TRUE(h.shown("PrivacyPanel")) << "the cover takes the tap";

    // Two taps tick and untick the row, so the cover must be back and the next tap on accept must
    // fail again.
    for (int flips = 0; flips < 2; ++flips) h.tap("PrivacyPanelCheckRow");
    EXPECT_TRUE(h.shown("PrivacyCover"));
    EXPECT_FALSE(h.shown("PrivacyCheck"));
    h.tap("PrivacyPanelAcceptButton");
    EXPECT_TRUE(h.shown("PrivacyPanel"));
    // The back key must neither close this panel nor fall through to the quit question behind it.
    h.pressKey(engine::Key::Escape);
    EXPECT_TRUE(h.shown("PrivacyPanel")) << "it must be answered";
    EXPECT_FALSE(h.shown("QuitPanel"));

    // This third tap leaves the row ticked, which lifts the cover for the rest of the test.
    h.tap("PrivacyPanelCheckRow");
    EXPECT_TRUE(h.shown("PrivacyCheck"));
    EXPECT_FALSE(h.shown("PrivacyCover"));
    h.tap("PrivacyPanelTermsButton");
    h.tap("PrivacyPanelPolicyButton");
    const std::filesystem::path pages = std::filesystem::path(VORLANTH_SHIPPED_DATA) / "pages";
    // With no address set by the test, the two buttons open the shipped pages as absolute,
    // normalised paths, in the order tapped.
    EXPECT_EQ(opened(h), (std::vector<std::string>{std::filesystem::absolute(pages / "terms.html").lexically_normal().string(),
                                                   std::filesystem::absolute(pages / "privacy.html").lexically_normal().string()}));
    picture(h, "privacy-panel-android");

    h.tap("PrivacyPanelDataPrivacyButton");
    ASSERT_TRUE(h.shown("CcpaPanel"));
    EXPECT_FALSE(h.shown("CcpaPanelCheck"));
    h.tap("CcpaPanelCheckRow");
    // The choice is stored by the tap itself, before anything is accepted.
    EXPECT_TRUE(h.data().optOut);
    EXPECT_TRUE(h.shown("CcpaPanelCheck"));
    picture(h, "privacy-opt-out");
    // The opt-out lies over the accept button; accepting by name closes both.
    h.ui().clickedPrivacyButton(4);
    EXPECT_FALSE(h.shown("PrivacyPanel"));
    EXPECT_FALSE(h.shown("CcpaPanel"));
    EXPECT_FALSE(h.gm().showPrivacyPolicyPanel) << "neither the loading nor the tutorial's end shows it again";
    EXPECT_TRUE(h.data().optOut);
}

TEST(LinkButtons, AButtonWhosePageHasNoAddressIsHiddenEachTimeItsPanelShows) {
    BattleHarness h({.platform = "android"});
    h.frame();
    // Whether a button shows is settled when its panel is shown, so the panel is hidden first, the
    // address cleared, and the panel shown again.
    h.ui().privacyPanel->setActive(false);  // the loading showed it to the new player
    h.services().settings.pages.terms.clear();
    h.ui().privacyPanel->setActive(true);
    EXPECT_FALSE(h.shown("PrivacyPanelTermsButton"));
    EXPECT_TRUE(h.shown("PrivacyPanelPolicyButton"));
    // Calling the handler directly gets past the hidden button; without an address it must still
    // open nothing.
    h.ui().clickedPrivacyButton(0);
    EXPECT_TRUE(opened(h).empty());
    h.ui().privacyPanel->setActive(false);
    h.ui().discordPanel->setActive(true);
    EXPECT_FALSE(h.shown("DiscordPanelJoinButton")) << "the shipped community link is empty";
    // The panel is closed before the link arrives, because the button is looked at afresh on the
    // next showing.
    h.ui().discordPanel->setActive(false);
    setCommunityLink(h, "https://community.example.org/invite");
    h.ui().discordPanel->setActive(true);
    EXPECT_TRUE(h.shown("DiscordPanelJoinButton"));
}

TEST(PrivacyPanel, TheOptOutPanelShowsTheStoredChoiceAndTheBackKeyClosesIt) {
    BattleHarness h;
    h.frame();
    // Set before the panel opens, so the check mark can only come from the stored value. The tap
    // below then turns it back to false.
    h.data().optOut = true;
    h.ui().clickedPrivacyButton(2);
    EXPECT_TRUE(h.shown("CcpaPanelCheck"));
    h.tap("CcpaPanelCheckRow");
    EXPECT_FALSE(h.data().optOut);
    EXPECT_FALSE(h.shown("CcpaPanelCheck"));
    h.pressKey(engine::Key::Escape);
    EXPECT_FALSE(h.shown("CcpaPanel"));
    EXPECT_FALSE(h.shown("QuitPanel"));
}

TEST(CommunityPrompt, ItsCheckStopsItAndJoinOpensTheRemoteLink) {
    BattleHarness h;
    h.startBattle();
    // The link has to be active before the prestige, since a prompt with no link is skipped.
    setCommunityLink(h, "https://community.example.org/invite");
    prestigeTo(h, 8);
    ASSERT_TRUE(h.shown("DiscordPanel"));
    EXPECT_FALSE(h.shown("DiscordPanelCheck"));
    picture(h, "community-prompt");

    // The tick means "do not show again", so ticking clears the flag and unticking sets it. Three
    // taps in all leave it ticked when the panel closes.
    h.tap("DiscordPanelCheckRow");
    EXPECT_FALSE(h.gm().showDiscordPopup);
    EXPECT_TRUE(h.shown("DiscordPanelCheck"));
    h.tap("DiscordPanelCheckRow");
    EXPECT_TRUE(h.gm().showDiscordPopup);
    h.tap("DiscordPanelCheckRow");
    h.tap("DiscordPanelClose");
    EXPECT_FALSE(h.shown("DiscordPanel"));
    EXPECT_TRUE(opened(h).empty());

    prestigeTo(h, 16);
    EXPECT_FALSE(h.shown("DiscordPanel")) << "ticked, it no longer comes";

    // Only the flag is restored before the next prestige, which shows that it was the flag that
    // held the prompt back.
    h.gm().showDiscordPopup = true;
    prestigeTo(h, 24);
    ASSERT_TRUE(h.shown("DiscordPanel"));
    // Joining does three things: it closes the panel, clears the flag as the tick does, and opens
    // the link.
    h.tap("DiscordPanelJoinButton");
    EXPECT_FALSE(h.shown("DiscordPanel"));
    EXPECT_FALSE(h.gm().showDiscordPopup);
    EXPECT_EQ(opened(h), std::vector<std::string>{"https://community.example.org/invite"});
}

TEST(CommunityPrompt, ALinkThatIsNoWebAddressIsRefusedNamingTheRemoteValue) {
    BattleHarness h;
    h.frame();
    setCommunityLink(h, "file:///etc/passwd");
    // Button 1 is the join button, called by number because the panel is not open.
    h.ui().clickedDiscordButton(1);
    EXPECT_TRUE(opened(h).empty());
    // This must be an ASSERT: back() on an empty log would be undefined, so the test has to stop
    // here.
    ASSERT_FALSE(h.logLines().empty());
    EXPECT_NE(h.logLines().back().find("ZRK193_Vorlanth_discord"), std::string::npos) << h.logLines().back();
}

TEST(PrestigePrompts, APromptWithNowhereToLeadIsSkippedAndItsFlagKept) {
    BattleHarness h;
    h.startBattle();
    prestigeTo(h, 8);  // the shipped community link is empty
    EXPECT_FALSE(h.shown("DiscordPanel"));
    // The flag survives a skipped prompt, so the prompt can still come once a link exists.
    EXPECT_TRUE(h.gm().showDiscordPopup);
    prestigeTo(h, 5);  // the shipped desktop store page is empty
    EXPECT_FALSE(h.shown("RateMePanel"));
    EXPECT_TRUE(h.gm().showRatePanel);
    prestigeTo(h, 200);  // a rate prestige that leads nowhere gives way to the community prompt
    EXPECT_FALSE(h.shown("RateMePanel"));
    setCommunityLink(h, "https://community.example.org/invite");
    // The same count as before, now with a link, so the link is the only thing that changed
    // between the two outcomes.
    prestigeTo(h, 200);
    EXPECT_TRUE(h.shown("DiscordPanel"));
}

TEST(RatePrompt, TheDesktopOpensItsStorePageOnce) {
    BattleHarness h;
    h.startBattle();
    // Set before the prestige, because the rate prompt is skipped while this platform's store page
    // is empty.
    h.services().settings.pages.storeDesktop = "https://store.example.org/vorlanth";
    prestigeTo(h, 12);
    ASSERT_TRUE(h.shown("RateMePanel"));
    EXPECT_TRUE(h.shown("RateMePanelDescSteam"));
    EXPECT_FALSE(h.shown("RateMePanelDescMobile"));
    picture(h, "rate-prompt-desktop");
    h.tap("RateMePanelRateButton");
    EXPECT_FALSE(h.shown("RateMePanel"));
    EXPECT_FALSE(h.gm().showRatePanel);
    EXPECT_EQ(opened(h), std::vector<std::string>{"https://store.example.org/vorlanth"});
    // The tap on rate cleared the flag, so a later prestige must not ask again.
    prestigeTo(h, 25);
    EXPECT_FALSE(h.shown("RateMePanel"));
}

TEST(RatePrompt, AndroidAsksItsReviewServiceAndAFailedRequestShowsNothing) {
    // Each round builds its own harness, so the cleared flag and the count of launches start
    // afresh.
    for (const bool requestFails : {false, true}) {
        SCOPED_TRACE(requestFails ? "request fails" : "request answers");
        BattleHarness h({.platform = "android"});
        h.frame();
        h.ui().privacyPanel->setActive(false);  // the loading showed it to the new player, over the rest
        // The failure is queued before the tap, so it is the request made by that tap that fails.
        if (requestFails) h.services().inAppReview.requestFailures.failNext({7, "no review today"});
        h.ui().openRateMePanel();
        EXPECT_TRUE(h.shown("RateMePanelDescMobile"));
        EXPECT_FALSE(h.shown("RateMePanelDescSteam"));
        h.tap("RateMePanelRateButton");
        // Gives the review service time to answer before the results are read.
        h.advance(0.1f);
        EXPECT_FALSE(h.shown("RateMePanel"));
        EXPECT_FALSE(h.gm().showRatePanel);
        // A failed request launches no review, but the panel has closed and the flag is cleared in
        // both rounds. No store page opens in its place.
        EXPECT_EQ(h.services().inAppReview.launches(), requestFails ? 0 : 1);
        EXPECT_TRUE(opened(h).empty());
    }
}

TEST(UpdatePanels, GetUpdateOpensThisPlatformsStorePageAndClosesTheOptionalPanel) {
    BattleHarness h({.platform = "ios"});
    h.frame();
    h.services().settings.pages.storeIos = "https://apps.example.org/vorlanth";
    // False asks for the optional panel, the one that the button may close.
    h.ui().showUpdatePanel(false);
    ASSERT_TRUE(h.shown("OptionalUpdateMobileButton"));
    h.frame();  // the button row is laid out
    h.tap("OptionalUpdateMobileButton");
    EXPECT_FALSE(h.shown("OptionalUpdatePanel"));
    EXPECT_EQ(opened(h), std::vector<std::string>{"https://apps.example.org/vorlanth"});
}

TEST(LinkPanels, EveryTextFitsOnEachPlatform) {
    for (const char* platform : {"desktop", "android"}) {
        SCOPED_TRACE(platform);
        BattleHarness h({.platform = platform});
        h.frame();
        // Without a link the join button would be hidden and its text left out of the check, so
        // this comes before the panels are shown.
        setCommunityLink(h, "https://community.example.org/invite");
        // Opened through its own call, which picks the description for the platform; the other
        // panels are simply switched on.
        h.ui().openRateMePanel();
        for (engine::GameObject* panel : {h.ui().discordPanel, h.ui().privacyPanel, h.ui().ccpaPanel}) panel->setActive(true);
        // Lays out the newly shown panels before their texts are measured.
        h.frame();
        TextFit fit;
        for (const char* panel : {"DiscordPanel", "RateMePanel", "PrivacyPanel", "CcpaPanel"})
            for (const std::string& unreadable : fit.unreadableTexts(h, h.object(panel), [](const std::string& name) {
                     // Sets how many lines a text may take, by its name: RateMePanelDescMobile
                     // gets 4, a name ending in Label 2, anything else 1. Each misfit is reported
                     // as its own failure, so one run lists them all.
                     if (name.ends_with("PanelText") || name.starts_with("RateMePanelDesc")) return 4;
                     return name.ends_with("Label") ? 2 : 1;
                 }))
                ADD_FAILURE() << unreadable;
    }
}

}  // namespace
