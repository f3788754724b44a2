// The backend's calendar: the server-time answer that ends the loading and the 90 s poll, the
// first-run dates, the daily checks, the tournament and event status, and the offline start.
#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "_scripts/online/LoginManager.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/SavedForm.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "platform/Culture.h"
#include "platform/LocalServices.h"
#include "tests/support/BattleHarness.h"

// Drives the calendar logic through a local backend whose clock the tests set, and checks the
// dates, counters and flags that its answers leave on the record. A signed-in start stores an
// encoded record in the preferences, signs in and advances until the loading ends; later answers
// come from pollAt, which moves the clock, asks and runs one frame. The record keeps its dates as
// text while currTime is a time point, so expectations use either literal strings or dayText. The
// tournament and event tables bypass the loading and set currTime and the dates directly. The
// probe reads counters that the tests compare beside the record's own fields.
struct GameManagerProbe {
    static int lastDayNum(const GameManager& g) { return g.lastDayNum; }
    static int getTitleDataTimer(const GameManager& g) { return g.getTitleDataTimer; }
    static float getTimeTimer(const GameManager& g) { return g.getTimeTimer; }
};

namespace {

using namespace std::chrono;

// Sunday, 20 December 2026.
constexpr sys_days kToday = sys_days{2026y / December / 20};

// A sys_days value is midnight UTC, so adding hours, minutes and seconds gives an exact instant:
// at(kToday, 6, 44, 54) is 06:44:54 on 20 December 2026.
sys_seconds at(sys_days day, int h, int m = 0, int s = 0) { return day + hours(h) + minutes(m) + seconds(s); }
// Midnight of the day in the record's own text form, for kToday "12/20/2026 12:00:00 AM", so it
// can be compared directly with the day dates that the checks write.
std::string dayText(sys_days d) { return platform::Culture::formatDate(sys_seconds(d)); }

// Matches a fragment anywhere in a line, so a test can look for the field and its value without
// repeating the whole message.
bool logged(const BattleHarness& h, const std::string& part) {
    const auto& lines = h.logLines();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// The device copy holds this record (with the tutorial done) and nothing is on the backend, so
// the signed-in start plays it; the loading ends with the server-time answer of `now`.
void startSignedIn(BattleHarness& h, sys_seconds now, const nlohmann::ordered_json& record = nlohmann::ordered_json::object()) {
    // The clock has to be set before the sign-in, because the loading's own server-time answer is
    // taken from it.
    h.services().backend.setClock(now);
    // The record is nested as text: record.dump() becomes a JSON string under GameManagerData, and
    // the container around it is dumped and encoded in its turn.
    const nlohmann::ordered_json container{{"doneTut", true}, {"GameManagerData", record.dump()}};
    h.services().preferences.setString(DataManager::kUserDataKey, encoding::encodeSavedForm(container.dump()));
    h.signInToBackend();
    // A fatal assertion returns from the function it stands in, so this helper has to be void, and
    // a failure here ends the helper but not the calling test.
    ASSERT_TRUE(h.advanceUntil([&] { return h.data().gameIsLoaded; }, 1.0f));
}

// One server-time answer of the 90 s poll at the backend's `now`.
void pollAt(BattleHarness& h, sys_seconds now) {
    h.services().backend.setClock(now);
    // The answer is handled in the following frame, so the frame() below has to come before any
    // check.
    h.gm().checkTimes(false);
    h.frame();
}

// Creates a hidden object and hooks it to the UIManager field named by the member pointer. Because
// it starts inactive, an active state later shows that the tested code switched it on.
engine::GameObject& boundObject(BattleHarness& h, const std::string& name, engine::GameObject* UIManager::*field) {
    engine::GameObject& object = h.engine().activeScene().createObject(name);
    object.setActive(false);
    h.ui().*field = &object;
    return object;
}

// Starts an empty record at 6:44:54 to show which fields take the exact moment and which take a
// day. lastPlayTime and tankEnemyNextTime keep the time of day, while the daily dates fall on
// midnight. The event starts and ends yesterday, so its window is already over.
TEST(ServerTime, ANewRecordGetsEveryFirstRunDateAndNoEventOrTournament) {
    BattleHarness h({.infoLog = true});
    const sys_seconds now = at(kToday, 6, 44, 54);
    startSignedIn(h, now);
    GameManager& gm = h.gm();
    EXPECT_EQ(gm.currTime, now);
    EXPECT_EQ(gm.lastPlayTime, "12/20/2026 6:44:54 AM");
    EXPECT_EQ(gm.dailyPlayNextTime, "12/21/2026 12:00:00 AM");
    EXPECT_EQ(gm.tankEnemyNextTime, "12/20/2026 6:44:54 AM");
    EXPECT_EQ(gm.tankEnemyCurrHp, gm.calcTankEnemyMaxHp());
    EXPECT_EQ(gm.tankEnemyMaxHp, gm.calcTankEnemyMaxHp());
    EXPECT_EQ(gm.techEnemyNextDate, "12/21/2026 12:00:00 AM");
    EXPECT_EQ(gm.techEnemyCurrHp, gm.calcTechEnemyMaxHp());
    // Five days back and marked as claimed, so a fresh record has no tournament reward
    // outstanding.
    EXPECT_EQ(gm.tournLastDate, "12/15/2026 12:00:00 AM");
    EXPECT_TRUE(gm.tournClaimedReward);
    EXPECT_EQ(gm.eventDateStart, "12/19/2026 12:00:00 AM");
    EXPECT_EQ(gm.eventDateEnd, "12/19/2026 12:00:00 AM");
    EXPECT_EQ(gm.missionsLastDate, "12/20/2026 12:00:00 AM");
    EXPECT_FALSE(gm.eventActive);
    EXPECT_EQ(gm.tournStatus, 1);  // no tournament day known yet
    EXPECT_FALSE(gm.tournActive);
    // There was no earlier lastPlayTime to measure from, so no time away is reported.
    EXPECT_FALSE(logged(h, "away for"));
    EXPECT_FALSE(h.shown("LoadingPanel"));
}

// Holding the answers makes the states between two links of the loading visible: 0.4 while the
// user data is awaited, 0.9 while the server time is awaited, then the closed panel.
TEST(ServerTime, TheBarFollowsTheChainAndTheGameWaitsForHeldAnswers) {
    BattleHarness h;
    platform::LocalBackend& backend = h.services().backend;
    backend.setClock(at(kToday, 12));
    h.signInToBackend();
    auto& bar = h.component<engine::Slider>("LoadingSlider");
    // The sign-in request is already out and is still answered in the next frame; the user-data
    // request that follows from it is the first one to be held.
    backend.holdAnswers(true);
    h.frame();  // the sign-in's answer starts the loading: the user data is asked for
    EXPECT_FLOAT_EQ(bar.value(), 0.4f);
    EXPECT_EQ(h.text("LoadingText"), "Loading Data");
    h.advance(1.0f);
    EXPECT_FALSE(h.data().gameIsLoaded);  // a held answer keeps the game waiting

    backend.releaseHeldAnswers();
    h.frame();  // the record is applied, the server time is asked for
    EXPECT_FLOAT_EQ(bar.value(), 0.9f);
    EXPECT_EQ(h.text("LoadingText"), "Starting Game");
    EXPECT_TRUE(h.shown("LoadingPanel"));
    EXPECT_FALSE(h.data().gameIsLoaded);

    // The second release delivers the server time, the last link of the chain, and with it the end
    // of the loading.
    backend.releaseHeldAnswers();
    h.frame();
    EXPECT_TRUE(h.data().gameIsLoaded);
    EXPECT_FALSE(h.shown("LoadingPanel"));
    EXPECT_EQ(h.gm().currTime, at(kToday, 12));
}

// A failed time request must not leave the player on the loading screen. Both codes end the
// loading and skip the daily checks, but they differ in the connection: ConnectionError keeps the
// sign-in and the saved lastPlayTime, while ServiceUnavailable drops the one and clears the other.
TEST(ServerTime, AFailedAnswerStillEndsTheLoadingWithoutTheDailyChecks) {
    struct Case {
        int code;
        bool staysSignedIn;
    };
    for (const Case c : {Case{platform::BackendErrorCode::ConnectionError, true},
                         Case{platform::BackendErrorCode::ServiceUnavailable, false}}) {
        BattleHarness h({.infoLog = true});
        // Armed before the start, because the request that has to fail is made by the loading
        // itself.
        h.services().backend.failNext(platform::BackendCall::GetServerTime, c.code);
        startSignedIn(h, at(kToday, 12), {{"lastPlayTime", "12/1/2026 3:00:00 PM"}});
        // No answer, no new date; a dropped sign-in also puts the game offline, without the time away.
        EXPECT_EQ(h.gm().lastPlayTime, c.staysSignedIn ? "12/1/2026 3:00:00 PM" : "") << c.code;
        // A successful answer fills this date on a record without one, so an empty text shows that
        // the daily checks did not run.
        EXPECT_TRUE(h.gm().missionsLastDate.empty()) << c.code;
        EXPECT_EQ(LoginManager::Instance->isConnectedBackend, c.staysSignedIn) << c.code;
    }
}

// Runs the same timeline for an active and an idle player. An ordinary poll adds one to the
// title-data count, while the first answer of a new weekday leaves it at 10, or at 20 for an idle
// player.
TEST(ServerTime, ThePollAsksEveryNinetySecondsAndCountsTowardsTitleData) {
    for (const bool idle : {false, true}) {
        BattleHarness h;
        // Set before the start, because the count after the very first answer already depends on
        // it.
        h.data().playerIsIdle = idle;
        startSignedIn(h, at(kToday, 10), {{"missionsLastDate", dayText(kToday - days(1))}});
        GameManager& gm = h.gm();
        const int firstCount = idle ? 20 : 10;
        // The first answer of a run is always a new weekday.
        EXPECT_EQ(GameManagerProbe::lastDayNum(gm), 0) << idle;  // Sunday
        EXPECT_EQ(GameManagerProbe::getTitleDataTimer(gm), firstCount) << idle;
        EXPECT_EQ(gm.missionsLastDate, dayText(kToday));
        // The new day asked for the title data; its answer starts the count again.
        h.frame();
        EXPECT_EQ(GameManagerProbe::getTitleDataTimer(gm), 0) << idle;

        // Cleared by hand, so the check at the end sees only what the second answer does.
        h.ui().tournHudButtonShowNotif = false;
        h.services().backend.setClock(at(kToday, 11));
        // 89 s stay short of the 90 s period, so the clock's new hour is not known yet. The next
        // 1.1 s cross it, and the timer restarts close to zero.
        h.advance(89.0f);
        EXPECT_EQ(gm.currTime, at(kToday, 10));
        h.advance(1.1f);
        EXPECT_EQ(gm.currTime, at(kToday, 11));
        EXPECT_LT(GameManagerProbe::getTimeTimer(gm), 1.0f);
        // The second answer of the day: counted, the missions' day kept, no new-day notice.
        EXPECT_EQ(GameManagerProbe::getTitleDataTimer(gm), 1);
        EXPECT_EQ(gm.missionsLastDate, dayText(kToday));
        EXPECT_FALSE(h.ui().tournHudButtonShowNotif);
    }
}

// Loads one second before midnight and polls at exactly 00:00:00, which shows that the boundary
// itself already belongs to the new day.
TEST(ServerTime, MidnightUtcStartsTheNewDay) {
    BattleHarness h;
    engine::GameObject& daily = boundObject(h, "DailyPlayButton", &UIManager::dailyPlayButton);
    engine::GameObject& dailyNotif = boundObject(h, "DailyPlayButtonNotif", &UIManager::dailyPlayButtonNotif);
    startSignedIn(h, at(kToday, 23, 59, 59));
    GameManager& gm = h.gm();
    // The first-run date puts the next daily reward at midnight, still one second away.
    EXPECT_FALSE(daily.activeSelf());
    h.ui().tournHudButtonShowNotif = false;

    pollAt(h, at(kToday + days(1), 0));
    EXPECT_EQ(gm.missionsLastDate, "12/21/2026 12:00:00 AM");
    EXPECT_EQ(gm.lastPlayTime, "12/21/2026 12:00:00 AM");
    EXPECT_EQ(GameManagerProbe::lastDayNum(gm), 1);  // Monday
    // The weekday moved from 0 to 1, which sets the count to 10 just as the first answer of a run
    // does.
    EXPECT_EQ(GameManagerProbe::getTitleDataTimer(gm), 10);
    EXPECT_TRUE(h.ui().tournHudButtonShowNotif);
    // The daily reward came due at midnight.
    EXPECT_TRUE(daily.activeSelf());
    EXPECT_TRUE(dailyNotif.activeSelf());
}

// Waves 399 and 400 sit on either side of the limit. The record starts with a price of 120 and a
// reset date of today's midnight, which is already due at 9:00. At 400 the price drops to 50 and
// the date moves on a day; at 399 both stay as they were.
TEST(ServerTime, TheNecromancerPriceResetsOnceADayFromWave400) {
    for (const int wave : {399, 400}) {
        BattleHarness h;
        const nlohmann::ordered_json record{
            {"achHighestWaveValue", wave}, {"techEnemyCost", 120}, {"techEnemyNextDate", dayText(kToday)}};
        startSignedIn(h, at(kToday, 9), record);
        GameManager& gm = h.gm();
        EXPECT_EQ(gm.techEnemyCost, wave >= 400 ? 50 : 120) << wave;
        EXPECT_EQ(gm.techEnemyNextDate, dayText(wave >= 400 ? kToday + days(1) : kToday)) << wave;

        // Raises the price again on the same day. At wave 400 the reset date is now tomorrow, so
        // the poll at 20:00 leaves 120 alone and the one just after midnight brings it back to 50.
        gm.techEnemyCost = 120;
        pollAt(h, at(kToday, 20));
        EXPECT_EQ(gm.techEnemyCost, 120) << wave << ": once a day";
        pollAt(h, at(kToday + days(1), 0, 0, 1));
        EXPECT_EQ(gm.techEnemyCost, wave >= 400 ? 50 : 120) << wave;
    }
}

// The three texts fail in different ways: an impossible month, plain words and an hour of 25. An
// unreadable date is treated like a missing one, so the field and the values that belong to it
// take their first-run state.
TEST(ServerTime, UnreadableStoredDatesStartAnewAndAreLogged) {
    BattleHarness h;
    // The hit points and the claimed flag differ from their first-run values, so the checks can
    // tell a restart from a value left alone.
    const nlohmann::ordered_json record{{"tankEnemyNextTime", "31/31/2026"},
                                        {"tankEnemyCurrHp", 7.0},
                                        {"tournLastDate", "last week"},
                                        {"tournClaimedReward", false},
                                        {"missionsLastDate", "12/20/2026 25:00:00 PM"}};
    startSignedIn(h, at(kToday, 8), record);
    GameManager& gm = h.gm();
    EXPECT_EQ(gm.tankEnemyNextTime, "12/20/2026 8:00:00 AM");
    EXPECT_EQ(gm.tankEnemyCurrHp, gm.calcTankEnemyMaxHp());
    EXPECT_EQ(gm.tournLastDate, "12/15/2026 12:00:00 AM");
    EXPECT_TRUE(gm.tournClaimedReward);
    EXPECT_EQ(gm.missionsLastDate, "12/20/2026 12:00:00 AM");
    // The log names the field and quotes the stored text, which by now has been replaced in the
    // record.
    EXPECT_TRUE(logged(h, "tankEnemyNextTime \"31/31/2026\""));
    EXPECT_TRUE(logged(h, "tournLastDate \"last week\""));
    EXPECT_TRUE(logged(h, "missionsLastDate \"12/20/2026 25:00:00 PM\""));
}

// Without a sign-in the loading ends offline. The saved event flag and lastPlayTime are both
// cleared, and tournStatus takes 0, its offline value.
TEST(ServerTime, AnOfflineStartKeepsNeitherTheSavedEventNorTheLastPlayTime) {
    BattleHarness h;
    // Built by hand, because startSignedIn would connect to the backend.
    const nlohmann::ordered_json container{
        {"doneTut", true},
        {"GameManagerData", nlohmann::ordered_json{{"eventActive", true}, {"lastPlayTime", "12/1/2026 3:00:00 PM"}}.dump()}};
    h.services().preferences.setString(DataManager::kUserDataKey, encoding::encodeSavedForm(container.dump()));
    ASSERT_TRUE(h.advanceUntil([&] { return h.data().gameIsLoaded; }, 1.0f));
    EXPECT_FALSE(LoginManager::Instance->isConnectedBackend);
    EXPECT_FALSE(h.gm().eventActive);
    EXPECT_TRUE(h.gm().lastPlayTime.empty());
    EXPECT_EQ(h.gm().tournStatus, 0);
    EXPECT_FALSE(h.shown("LoadingPanel"));
}

// Clearing gameIsLoaded imitates a reload in progress. Three days have passed at the poll, enough
// for a new mission day, yet the mission date stays as it was.
TEST(ServerTime, AnAnswerDuringAReloadOnlySetsTheTime) {
    BattleHarness h;
    startSignedIn(h, at(kToday, 8));
    h.data().gameIsLoaded = false;
    const std::string missions = h.gm().missionsLastDate;
    pollAt(h, at(kToday + days(3), 8));
    EXPECT_EQ(h.gm().currTime, at(kToday + days(3), 8));
    EXPECT_EQ(h.gm().missionsLastDate, missions);
}

// The rows show the status values at work: 0 offline, 1 with no known day or nothing left to
// claim, 2 open today, 3 joined and running, 4 over with a reward to claim, 5 still to come. The
// notice appears in the row where a finished tournament changes to 4.
TEST(TournamentStatus, FromTodayTheTournamentDayAndTheDayJoined) {
    struct Case {
        const char* what;
        bool signedIn;
        const char* tournDay;  // nullptr: no title data yet
        int joinedOffset;      // days from the tournament day
        bool claimed, activeBefore;
        // Preset before the call, so a row can show either a change or, when joined after the day,
        // that the old 4 is kept.
        int statusBefore;
        int status;
        bool active, notice;
    };
    const Case cases[] = {
        {"offline", false, "12/20/2026", 0, false, true, 3, 0, false, false},
        {"no tournament day yet", true, nullptr, 0, false, false, 0, 1, false, false},
        {"an unreadable tournament day", true, "Sunday", 0, false, false, 0, 1, false, false},
        {"the day is to come", true, "12/21/2026", -1, false, false, 0, 5, false, false},
        {"today, not joined", true, "12/20/2026", -1, false, false, 0, 2, false, false},
        {"today, joined today", true, "12/20/2026", 0, false, false, 0, 3, true, false},
        {"today, joined after the day: unchanged", true, "12/20/2026", 1, false, false, 4, 4, false, false},
        {"past, joined that day, unclaimed", true, "12/19/2026", 0, false, true, 3, 4, false, true},
        {"past, joined that day, claimed", true, "12/19/2026", 0, true, false, 3, 1, false, false},
        {"past, joined before that day", true, "12/19/2026", -2, false, false, 0, 1, false, false},
    };
    BattleHarness h;
    GameManager& gm = h.gm();
    // An afternoon time, so the rows for today also show that days are compared and not instants.
    gm.currTime = at(kToday, 15);
    for (const Case& c : cases) {
        LoginManager::Instance->isConnectedBackend = c.signedIn;
        gm.tournCurrDate = c.tournDay ? c.tournDay : "";
        // A row without a readable day uses yesterday as its base. Otherwise the offset counts
        // from the tournament day: 12/19 with -2 means joined on 12/17.
        const sys_days day = c.tournDay && platform::Culture::parseDate(c.tournDay)
                                 ? floor<days>(*platform::Culture::parseDate(c.tournDay))
                                 : kToday - days(1);
        gm.tournLastDate = dayText(day + days(c.joinedOffset));
        gm.tournClaimedReward = c.claimed;
        gm.tournActive = c.activeBefore;
        gm.tournStatus = c.statusBefore;
        h.ui().tournHudButtonShowNotif = false;
        gm.checkTournStatus();
        EXPECT_EQ(gm.tournStatus, c.status) << c.what;
        EXPECT_EQ(gm.tournActive, c.active) << c.what;
        EXPECT_EQ(h.ui().tournHudButtonShowNotif, c.notice) << c.what;
    }
}

// The end date is stored as a midnight, yet its whole day counts: with start and end both today,
// the event is active at 00:00:00 and still at 23:59:59. The button also announces a coming event,
// while the dot needs an active one.
TEST(EventStatus, TheWindowIncludesBothDaysAndNeedsTheTutorialAndTheBackend) {
    struct Case {
        const char* what;
        bool signedIn, doneTut;
        int startOffset, endOffset;  // days from today
        int hour;
        bool active, shown;
    };
    const Case cases[] = {
        {"start = end = today, at midnight", true, true, 0, 0, 0, true, true},
        {"start = end = today, the last second", true, true, 0, 0, 23, true, true},
        {"to come: announced", true, true, 1, 3, 12, false, true},
        {"over", true, true, -3, -1, 12, false, false},
        {"before the tutorial is done", true, false, 0, 0, 12, false, false},
        {"offline", false, true, 0, 0, 12, false, false},
    };
    BattleHarness h;
    engine::GameObject& button = boundObject(h, "EventButton", &UIManager::eventButton);
    engine::GameObject& notif = boundObject(h, "EventButtonNotif", &UIManager::eventButtonNotif);
    GameManager& gm = h.gm();
    for (const Case& c : cases) {
        LoginManager::Instance->isConnectedBackend = c.signedIn;
        h.data().doneTut = c.doneTut;
        // Hour 23 becomes 23:59:59, the last second of the day; other hours stay on the full hour.
        gm.currTime = at(kToday, c.hour, c.hour == 23 ? 59 : 0, c.hour == 23 ? 59 : 0);
        gm.eventDateStart = dayText(kToday + days(c.startOffset));
        gm.eventDateEnd = dayText(kToday + days(c.endOffset));
        // Set to the opposite of the expected value, so each row forces a change. It also makes
        // each active row a starting event, which is what lights the dot.
        gm.eventActive = !c.active;
        button.setActive(false);
        notif.setActive(false);
        gm.checkEventStatus();
        EXPECT_EQ(gm.eventActive, c.active) << c.what;
        EXPECT_EQ(button.activeSelf(), c.shown) << c.what;
        EXPECT_EQ(notif.activeSelf(), c.active) << c.what;  // the dot comes with a starting event
    }
}

// Event effects enter several formulas: an event that ends, by its calendar or by going offline,
// recalculates everything (seen here through the game speed it recomputes).
TEST(EventStatus, AnEventThatEndsRecalculates) {
    BattleHarness h;
    startSignedIn(h, at(kToday, 12));
    GameManager& gm = h.gm();
    // The speed a real recalculation gives for this record, taken before it is overwritten below.
    const float speed = gm.gameSpeed;
    // The two ways to end an event: a window that closed yesterday, and a lost connection.
    const std::function<void()> ends[] = {
        [&] {
            gm.eventDateStart = dayText(kToday - days(3));
            gm.eventDateEnd = dayText(kToday - days(1));
            gm.checkEventStatus();
        },
        [&] { LoginManager::Instance->doDisconnectedChanges(std::nullopt); },
    };
    for (const auto& end : ends) {
        LoginManager::Instance->isConnectedBackend = true;
        gm.eventActive = true;
        // A marker that the formula does not give for this record; the earlier speed returns only
        // if the ending event triggers the recalculation.
        gm.gameSpeed = 123.0f;
        end();
        EXPECT_FALSE(gm.eventActive);
        EXPECT_EQ(gm.gameSpeed, speed);
    }
}

}  // namespace
