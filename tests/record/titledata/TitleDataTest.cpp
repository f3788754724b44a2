// The operators' title data: the version gate with its two panels, the tournament and event keys,
// values that do not read, and a failed answer.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "_scripts/online/LoginManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/Input.h"
#include "platform/Culture.h"
#include "tests/record/titledata/SignedInStart.h"

namespace {

using signedin::logged;

// One title-data request and its answer.
void askTitleData(BattleHarness& h) {
    h.gm().checkTitleData();
    h.frame();
}

TEST(VersionToDouble, ReadsEveryVersionAsEnUsWhateverTheRunningCulture) {
    platform::Culture::setCurrent(platform::Culture("de-DE", {.decimalSeparator = ",", .groupSeparator = "."}));
    struct Case {
        const char* text;
        double value;
    };
    const std::vector<Case> cases{{"6.8", 68},  {"1.10", 110}, {"1.2.3", 123},   {"7", 7},       {"6.", 6},
                                  {" 1.2 ", 12}, {"1.0.0", 100}, {"1.2-beta", 0}, {"", 0},        {"1,2", 0},
                                  {"v1.2", 0},   {"   ", 0}};
    for (const Case& c : cases) EXPECT_EQ(GameManager::VersionToDouble(c.text), c.value) << '"' << c.text << '"';
    platform::Culture::setCurrent(platform::Culture::enUS());
}

TEST(TitleData, OnlyAVersionAboveTheAppsIsOfferedAndTheOfferComesOncePerRun) {
    BattleHarness h;
    signedin::start(h);
    platform::LocalBackend& backend = h.services().backend;
    // The shipped keys stand at the app's own version: nothing shows.
    EXPECT_FALSE(h.shown("ForceUpdatePanel"));
    EXPECT_FALSE(h.shown("OptionalUpdatePanel"));
    backend.setTitleData("Z_VersionNumForce", "1.0.0");
    askTitleData(h);
    EXPECT_TRUE(h.data().gameIsLoaded);

    backend.setTitleData("Z_VersionNumCurrent", "1.0.1");
    askTitleData(h);
    EXPECT_TRUE(h.shown("OptionalUpdatePanel"));
    EXPECT_TRUE(h.shown("OptionalUpdateSteamDesc"));
    EXPECT_FALSE(h.shown("OptionalUpdateMobileDesc"));
    // No store page is set, so there is nothing to get it from.
    EXPECT_FALSE(h.shown("OptionalUpdateSteamButton"));
    std::filesystem::create_directories(VORLANTH_TEST_PICTURES);
    h.writeFramePng(std::filesystem::path(VORLANTH_TEST_PICTURES) / "optional-update.png");
    h.pressKey(engine::Key::Escape);  // the back key's second line
    EXPECT_FALSE(h.shown("OptionalUpdatePanel"));
    askTitleData(h);
    EXPECT_FALSE(h.shown("OptionalUpdatePanel"));
    EXPECT_TRUE(h.data().gameIsLoaded);
}

TEST(TitleData, APhoneShowsTheMobilePartsWithoutAStoreButton) {
    BattleHarness h({.platform = "android"});
    signedin::start(h);
    h.services().settings.pages.storeDesktop = "https://vorlanth.example/get";  // the desktop's page only
    h.services().backend.setTitleData("Z_VersionNumCurrent", "1.0.1");
    askTitleData(h);
    EXPECT_TRUE(h.shown("OptionalUpdateMobileDesc"));
    EXPECT_FALSE(h.shown("OptionalUpdateSteamDesc"));
    EXPECT_FALSE(h.shown("OptionalUpdateMobileButton"));
    EXPECT_FALSE(h.shown("OptionalUpdateSteamButton"));
    EXPECT_TRUE(h.shown("OptionalUpdateLaterButton"));
}

TEST(TitleData, OfBothForcedKeysTheLaterInKeyOrderWins) {
    for (const bool laterForces : {false, true}) {
        BattleHarness h;
        signedin::start(h);
        h.services().backend.setTitleData("Z_OnVersionNum", laterForces ? "1.0.0" : "9.9.9");
        h.services().backend.setTitleData("Z_VersionNumForce", laterForces ? "1.0.1" : "1.0.0");
        askTitleData(h);
        EXPECT_EQ(h.shown("ForceUpdatePanel"), laterForces);
        EXPECT_EQ(h.data().gameIsLoaded, !laterForces);
    }
}

TEST(TitleData, AForcedUpdateKeepsTheLastKillOnTheDeviceThenStopsPlay) {
    BattleHarness h;
    signedin::start(h);
    h.services().settings.pages.storeDesktop = "https://vorlanth.example/get";
    h.advance(2.0f);  // more than a second since the last device copy
    h.gm().achEnemyKillsValue = 4321;  // the kill just before the answer
    h.services().backend.setTitleData("Z_VersionNumForce", "1.0.1");
    askTitleData(h);

    EXPECT_EQ(signedin::deviceRecord(h).value("achEnemyKillsValue", 0), 4321);
    EXPECT_FALSE(h.data().gameIsLoaded);
    EXPECT_TRUE(h.shown("ForceUpdatePanel"));
    EXPECT_TRUE(h.shown("ForceUpdateSteam"));
    EXPECT_FALSE(h.shown("ForceUpdateMobile"));
    const int wave = h.gm().onWaveNum;
    h.gm().achEnemyKillsValue = 9999;
    h.pressKey(engine::Key::Escape);
    h.advance(30.0f);
    EXPECT_TRUE(h.shown("ForceUpdatePanel"));  // no way out but the update or quitting
    EXPECT_EQ(h.gm().onWaveNum, wave);
    h.tap("ForceUpdateSteam");
    EXPECT_EQ(h.services().linkOpener.opened(), std::vector<std::string>{"https://vorlanth.example/get"});
    h.engine().sendApplicationQuit();
    EXPECT_EQ(signedin::deviceRecord(h).value("achEnemyKillsValue", 0), 4321);  // nothing saves any more

    std::filesystem::create_directories(VORLANTH_TEST_PICTURES);
    h.writeFramePng(std::filesystem::path(VORLANTH_TEST_PICTURES) / "forced-update.png");
}

TEST(TitleData, TheTournamentDayAndTheEventKeysTakeEffectAtOnce) {
    BattleHarness h;
    signedin::start(h);
    // The backend's clock stands on a Sunday: that is the tournament day it answers.
    h.services().backend.setTitleData("B_EventType", "3");
    askTitleData(h);
    EXPECT_EQ(h.gm().tournStatus, 2);  // today, not joined
    EXPECT_EQ(h.gm().eventType, 3);
    EXPECT_EQ(GameManagerProbe::getTitleDataTimer(h.gm()), 0);

    // An answer without a key leaves its field as it was.
    h.gm().applyTitleData({{"B_EventType", "4"}});
    EXPECT_EQ(h.gm().tournCurrDate, "12/20/2026 12:00:00 AM");
    EXPECT_EQ(h.gm().eventType, 4);
}

TEST(TitleData, ValuesThatDoNotReadKeepTheirFieldsWithOneWarningEach) {
    BattleHarness h;
    signedin::start(h);
    GameManager& gm = h.gm();
    const std::string tournDay = gm.tournCurrDate, eventStart = gm.eventDateStart;
    const int eventType = gm.eventType;
    gm.applyTitleData({{"A_TournDate", "next Sunday"},
                       {"B_EventDateBegin", "13/40/2026 12:00:00 AM"},
                       {"B_EventType", "99999999999"},
                       {"Z_VersionNumForce", "1.2-beta"},
                       {"Z_VersionNumCurrent", "1.0.1"}});
    EXPECT_EQ(gm.tournCurrDate, tournDay);
    EXPECT_EQ(gm.eventDateStart, eventStart);
    EXPECT_EQ(gm.eventType, eventType);
    for (const char* part : {"\"A_TournDate\" = \"next Sunday\"", "\"B_EventDateBegin\" = \"13/40/2026 12:00:00 AM\"",
                             "\"B_EventType\" = \"99999999999\"", "\"Z_VersionNumForce\" = \"1.2-beta\""})
        EXPECT_TRUE(logged(h, part)) << part;
    // The unreadable forced version counts as 0; the other keys still apply.
    EXPECT_TRUE(h.data().gameIsLoaded);
    EXPECT_TRUE(h.shown("OptionalUpdatePanel"));
    gm.applyTitleData({{"B_EventType", "2.5"}});
    EXPECT_EQ(gm.eventType, eventType);
}

TEST(TitleData, AFailedAnswerChecksTheConnectionAndKeepsTheCount) {
    BattleHarness h;
    signedin::start(h);
    h.gm().currTime += std::chrono::hours(1);
    h.services().backend.failNext(platform::BackendCall::GetTitleData, platform::BackendErrorCode::ServiceUnavailable);
    const int count = GameManagerProbe::getTitleDataTimer(h.gm());
    askTitleData(h);
    EXPECT_TRUE(logged(h, "failed to get server title data\nServiceUnavailable"));
    EXPECT_EQ(GameManagerProbe::getTitleDataTimer(h.gm()), count);
    EXPECT_FALSE(LoginManager::Instance->isConnectedBackend);
    // Offline, nothing is asked.
    askTitleData(h);
    EXPECT_EQ(GameManagerProbe::getTitleDataTimer(h.gm()), count);
}

}  // namespace
