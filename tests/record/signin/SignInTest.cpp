// The sign-in at start and later: the first answer starts the loading once, the 30 s gate, the
// connection check, the offline notice, each platform's branch, and what reaches the log.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "_scripts/online/LoginManager.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "platform/LocalServices.h"
#include "platform/PreferenceStore.h"
#include "tests/support/BattleHarness.h"

namespace {

namespace code = platform::BackendErrorCode;
using platform::BackendCall;

// Info logging is switched on because the tests below count log lines to learn how many sign-ins
// were answered and how often the record was loaded.
BattleHarness::Options realStart(const std::string& platformName = "desktop") {
    BattleHarness::Options o;
    o.realStart = true;
    o.infoLog = true;
    o.platform = platformName;
    return o;
}

// Looks the instance up on every call instead of keeping a reference, since the loops below build
// a new harness for each case. There is no null check, so a harness must exist first.
LoginManager& login() { return *LoginManager::Instance; }

// Counts matching lines, not occurrences: a line that contains the text twice adds one. The count
// covers the whole log of this harness, so a test interested in one step takes the difference of
// two counts.
int linesWith(const BattleHarness& h, const std::string& part) {
    const auto& lines = h.logLines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& l) { return l.find(part) != std::string::npos; }));
}

// Every sign-in answer logs one of these two lines.
int answers(const BattleHarness& h) {
    return linesWith(h, "signed in to the game backend (player") + linesWith(h, "the sign-in to the game backend failed");
}

const char* const kGateWarning = "attempting to reconnect too often... waiting...";

TEST(SignIn, TheFirstAnswerLoadsOnceAndALaterOneDoesNotLoadAgain) {
    for (bool firstSucceeds : {true, false}) {
        SCOPED_TRACE(firstSucceeds ? "signed in" : "offline");
        BattleHarness h(realStart());
        // Queued before any frame runs, because the first attempt starts on the first frame. That
        // attempt uses the failure up, so the later sign-in succeeds in both passes.
        if (!firstSucceeds) h.services().backend.failNext(BackendCall::SignIn, code::ServiceUnavailable);
        ASSERT_TRUE(h.advanceUntilLoaded());
        EXPECT_EQ(login().isConnectedBackend, firstSucceeds);
        EXPECT_FALSE(login().initialLoad);
        EXPECT_EQ(linesWith(h, "loading data:"), 1);
        // A value the record would bring back if the loading ran again.
        h.gm().resGold = 12345.0;
        // Past the 30 s gate; any earlier and the next call would be refused with a warning
        // instead of reaching the backend.
        h.advance(31.0f, 0.25f);
        login().loginToBackend();
        h.advance(0.1f);
        EXPECT_TRUE(login().isConnectedBackend);
        EXPECT_FALSE(login().backendPlayerId.empty());
        EXPECT_EQ(linesWith(h, "loading data:"), 1);
        EXPECT_EQ(h.gm().resGold, 12345.0);
        // One answer from the start and one from the later call. Without this count the single
        // load above would prove little, as a refused second attempt would also leave it at one.
        EXPECT_EQ(answers(h), 2);
    }
}

// The first attempt starts on the first frame; another may start once 30 s of real time passed.
TEST(SignIn, ASecondAttemptWithinThirtySecondsOnlyWarns) {
    BattleHarness h(realStart());
    ASSERT_TRUE(h.advanceUntilLoaded());
    // Lets the gate opened by the start-up attempt run out, so that the next call is a real
    // attempt.
    h.advance(30.0f, 0.25f);
    login().loginToBackend();  // the attempt the steps count from
    // A frame of zero length lets the answer arrive without moving the clock, so the times below
    // are measured from the attempt itself.
    h.frame(0.0f);
    struct Step {
        float after;  // seconds since the attempt
        bool refused;
    };
    float passed = 0.0f;
    // The times are absolute and share one running clock, so they must ascend. The refused calls
    // at 0, 29.75 and 29.9 s must not restart the wait: if they did, the call at 30 s would be
    // refused too.
    for (Step step : {Step{0.0f, true}, Step{29.75f, true}, Step{29.9f, true}, Step{30.0f, false}}) {
        SCOPED_TRACE(step.after);
        while (passed < step.after) {
            // The last frame is cut short to land on the step's time. From 0 to 29.75 takes 119
            // frames of 0.25 s, then one of about 0.15 reaches 29.9 and one of about 0.1 reaches
            // 30.
            const float dt = std::min(0.25f, step.after - passed);
            h.frame(dt);
            passed += dt;
        }
        const int warnings = linesWith(h, kGateWarning);
        const int answered = answers(h);
        login().loginToBackend();
        h.frame(0.0f);
        // Each call gives either a warning or an answer, not both: a refused one adds a warning
        // and no answer, an accepted one the reverse.
        EXPECT_EQ(linesWith(h, kGateWarning) - warnings, step.refused ? 1 : 0);
        EXPECT_EQ(answers(h) - answered, step.refused ? 0 : 1);
    }
}

TEST(SignIn, OnlyTheFourDroppedSessionCodesGoOfflineAndSignInAgain) {
    struct Case {
        int code;
        bool dropped;
    };
    // The name of a code does not tell its group: ServiceUnavailable drops the session while
    // ConnectionError leaves it connected.
    for (Case c : {Case{code::NotAuthenticated, true}, Case{code::InvalidSessionTicket, true},
                   Case{code::ServiceUnavailable, true}, Case{code::ExpiredToken, true},
                   Case{code::AccountNotFound, false}, Case{code::InvalidAccount, false},
                   Case{code::ConnectionError, false}, Case{code::InternalServerError, false}}) {
        SCOPED_TRACE(c.code);
        BattleHarness h(realStart());
        ASSERT_TRUE(h.advanceUntilLoaded());
        // The new sign-in after a dropped session goes through the same 30 s gate, so the start-up
        // attempt has to be old enough here.
        h.advance(30.0f, 0.25f);
        const int answered = answers(h);
        login().checkForConnectionError(platform::BackendError::of(c.code));
        // Checked before another frame runs, while the dropped session is still offline; the short
        // advance below already brings the new answer and hides the notice.
        EXPECT_EQ(login().isConnectedBackend, !c.dropped);
        EXPECT_EQ(h.shown("NotifDisconnected"), c.dropped);
        h.advance(0.1f);
        EXPECT_TRUE(login().isConnectedBackend);
        EXPECT_EQ(answers(h) - answered, c.dropped ? 1 : 0);
        EXPECT_FALSE(h.shown("NotifDisconnected"));
    }
}

TEST(SignIn, TheOfflineNoticeNamesTheErrorAndWaitsForTheTutorial) {
    struct Case {
        std::optional<platform::BackendError> error;
        bool doneTut;
        const char* text;
    };
    // The last case has the tutorial unfinished: the text is written all the same, but the notice
    // stays hidden. An absent error is printed as "null".
    for (const Case& c : {Case{platform::BackendError::of(code::NotAuthenticated), true,
                               "Server error (NotAuthenticated). Reconnecting..."},
                          Case{std::nullopt, true, "Server error (null). Reconnecting..."},
                          Case{platform::BackendError::of(code::ExpiredToken), false,
                               "Server error (ExpiredToken). Reconnecting..."}}) {
        SCOPED_TRACE(c.text);
        BattleHarness h;
        h.startBattle();
        h.data().doneTut = c.doneTut;
        // The play time and the tournament fields get values other than their cleared ones, so the
        // checks below can see the reset.
        h.gm().lastPlayTime = "1/3/2027 10:00:00 PM";
        h.gm().tournStatus = 3;
        h.gm().tournActive = true;
        login().doDisconnectedChanges(c.error);
        EXPECT_FALSE(login().isConnectedBackend);
        EXPECT_EQ(h.text("NotifDisconnectedText"), c.text);
        EXPECT_EQ(h.shown("NotifDisconnected"), c.doneTut);
        EXPECT_TRUE(h.gm().lastPlayTime.empty());
        EXPECT_EQ(h.gm().tournStatus, 0);
        EXPECT_FALSE(h.gm().tournActive);
        EXPECT_FALSE(h.gm().eventActive);
    }
}

// An event's bonuses leave the numbers with it (the game-speed event here).
TEST(SignIn, GoingOfflineEndsAnActiveEventAndRecalculates) {
    BattleHarness h;
    h.startBattle();
    h.gm().eventType = 2;
    h.gm().eventActive = true;
    // Brings the event's bonus into gameSpeed before it is read. The test does not call this again
    // after going offline, so the lower speed at the end shows that the disconnect recalculates by
    // itself.
    h.gm().updEverything();
    const float withEvent = h.gm().gameSpeed;
    login().doDisconnectedChanges(std::nullopt);
    EXPECT_FALSE(h.gm().eventActive);
    EXPECT_LT(h.gm().gameSpeed, withEvent);
}

// Each platform's branch ends in exactly one answer, also when its platform service fails.
TEST(SignIn, EveryPlatformBranchEndsInOneAnswer) {
    struct Case {
        const char* name;
        const char* platformName;
        bool linkedBefore;  // "hasSetupCloud" = 1
        std::function<void(BattleHarness&)> setUp;
        bool signedIn;
    };
    auto none = [](BattleHarness&) {};
    const std::vector<Case> cases{
        {"desktop", "desktop", false, none, true},
        {"desktop, backend down", "desktop", false,
         [](BattleHarness& h) { h.services().backend.failNext(BackendCall::SignIn, code::ServiceUnavailable); }, false},
        {"other platform", "webgl", false, none, true},
        {"android by device id", "android", false, none, true},
        // The games-service account is tied to no backend account: the sign-in answers 1001.
        {"android linked, untied account", "android", true, none, false},
        {"android linked, user declines", "android", true,
         [](BattleHarness& h) { h.services().gamesService.userAccepts = false; }, false},
        {"android linked, no code", "android", true,
         [](BattleHarness& h) { h.services().gamesService.codeFailures.failNext({7, "no code"}); }, false},
        {"iphone never linked", "ios", false, none, true},
        {"iphone linked, untied account", "ios", true, none, false},
        {"iphone linked, unknown user id", "ios", true,
         [](BattleHarness& h) { h.services().preferences.setString(LoginManager::kAppleUserIdKey, "someone.else"); }, false},
        {"iphone linked, both sign-ins fail", "ios", true,
         [](BattleHarness& h) { h.services().appleSignIn.failures.failNext({1000, "canceled"}, 2); }, false},
        {"iphone linked, credential state fails", "ios", true,
         [](BattleHarness& h) {
             // With a kept Apple user id the attempt begins at the credential state rather than
             // the quick login, so the one queued failure lands on that step.
             h.services().preferences.setString(LoginManager::kAppleUserIdKey, "000001.local.apple.user");
             h.services().appleSignIn.failures.failNext({1004, "not handled"});
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleHarness h(realStart(c.platformName));
        // The preference and the case's own set-up must be in place before the first frame, when
        // the sign-in picks its branch.
        if (c.linkedBefore) h.services().preferences.setInt(LoginManager::kHasSetupCloudKey, 1);
        c.setUp(h);
        ASSERT_TRUE(h.advanceUntilLoaded());
        // Leaves time after the loading for a stray second answer to show up in the count.
        h.advance(1.0f);
        EXPECT_EQ(answers(h), 1);
        EXPECT_EQ(login().isConnectedBackend, c.signedIn);
        // The record loads once whether the sign-in succeeded or failed, so an offline player
        // still gets into the game.
        EXPECT_EQ(linesWith(h, "loading data:"), 1);
    }
}

TEST(SignIn, ThePlatformFlagsFollowTheStartUpSetting) {
    for (const char* name : {"desktop", "android", "ios", "webgl"}) {
        SCOPED_TRACE(name);
        BattleHarness h(realStart(name));
        const std::string p = name;
        // The flags are static and outlive a harness, so all four are checked in each pass: the
        // one set by the previous platform has to be cleared again.
        EXPECT_EQ(LoginManager::onSteam, p == "desktop");
        EXPECT_EQ(LoginManager::onAndroid, p == "android");
        EXPECT_EQ(LoginManager::onIOS, p == "ios");
        EXPECT_EQ(LoginManager::onOtherPlatform, p == "webgl");
    }
}

TEST(SignIn, TheBarShowsEachStepWhileTheAnswersAreHeld) {
    BattleHarness h(realStart());
    EXPECT_FLOAT_EQ(login().loadingProgress(), 0.05f);
    EXPECT_EQ(login().loadingMessage(), "Initializing");
    // Holding starts before the first frame, otherwise the sign-in could be answered before the
    // bar is read.
    h.services().backend.holdAnswers(true);
    h.frame();
    EXPECT_FLOAT_EQ(login().loadingProgress(), 0.15f);
    EXPECT_EQ(login().loadingMessage(), "Connecting to Game Server");
    h.advance(1.0f);  // a slow server: the game waits
    EXPECT_FALSE(h.data().gameIsLoaded);
    // Lets just one answer through, the sign-in's, so the connection is seen to come up while
    // later answers are still held.
    h.services().backend.releaseHeldAnswers(1);
    h.frame();
    EXPECT_TRUE(login().isConnectedBackend);
    h.services().backend.holdAnswers(false);
    h.services().backend.releaseHeldAnswers();
    ASSERT_TRUE(h.advanceUntilLoaded());
}

// The harness's start record, as `vorlanth record decode` prints one, on the device, in the backend
// account this install signs in to, or both.
TEST(SignIn, AStartRecordIsWhereTheRealStartFindsIt) {
    using Copy = BattleHarness::Options::RecordCopy;
    const std::string record = R"({"doneTut": true, "GameManagerData": {"onWaveNum": 77, "achTimePlayedValue": 5000}})";
    for (Copy copy : {Copy::Device, Copy::Backend, Copy::Both}) {
        SCOPED_TRACE(static_cast<int>(copy));
        BattleHarness::Options o = realStart();
        o.startRecord = record;
        // Matches achTimePlayedValue in the record, so the play time given beside the copy agrees
        // with the one inside it.
        o.startTimePlayed = 5000;
        o.startRecordCopy = copy;
        BattleHarness h(o);
        ASSERT_TRUE(h.advanceUntilLoaded());
        EXPECT_TRUE(login().isConnectedBackend);
        EXPECT_EQ(h.gm().onWaveNum, 77);
        // A record placed on the device alone has not put a play time on the backend by the end of
        // loading, even though the install is signed in.
        EXPECT_EQ(h.backendValue(DataManager::kTimePlayedKey).has_value(), copy != Copy::Device);
    }
}

TEST(SignIn, ASignedInRunLogsNeitherTheCustomIdNorTheTitleId) {
    BattleHarness h(realStart());
    ASSERT_TRUE(h.advanceUntilLoaded());
    h.advance(2.0f);
    // A forced save while signed in, with a second after it for the answers, so that the lines
    // logged by saving are searched as well.
    h.data().saveData(true);
    h.advance(1.0f);
    ASSERT_TRUE(login().isConnectedBackend);
    EXPECT_EQ(linesWith(h, h.installCustomId()), 0);
    EXPECT_EQ(linesWith(h, h.services().settings.backendTitleId), 0);
    EXPECT_EQ(linesWith(h, login().backendPlayerId), 1);  // the player id is not a secret
}

TEST(SignIn, TwoInstallsOnOneBackendDirectoryKeepTheirOwnAccounts) {
    // The process id in the name keeps test processes running at the same time out of each other's
    // directories.
    const auto root = std::filesystem::temp_directory_path() / ("vorlanth-installs-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    auto start = [&](const char* install) {
        BattleHarness::Options o = realStart();
        o.dataDir = root / install;
        o.backendDir = root / "server";
        BattleHarness h(o);
        // EXPECT rather than ASSERT, because a failing ASSERT returns without a value and this
        // lambda returns the player id.
        EXPECT_TRUE(h.advanceUntilLoaded());
        EXPECT_TRUE(login().isConnectedBackend);
        // The id is copied out before the harness is destroyed at the end of the lambda, so each
        // install has shut down before the next one starts.
        return login().backendPlayerId;
    };
    const std::string a = start("A");
    const std::string b = start("B");
    EXPECT_NE(a, b);
    // Starting A again after B shows that the account follows the install's own data directory and
    // not the last sign-in on the shared server.
    EXPECT_EQ(start("A"), a);
    EXPECT_EQ(start("B"), b);
    std::filesystem::remove_all(root);
}

}  // namespace
