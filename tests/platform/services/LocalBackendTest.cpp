/*
 * Exercises a backend that runs inside the program yet answers like a remote one: a request
 * returns at once, and its success or error callback runs from a later drain of the main-thread
 * queue. The fixture's helpers wrap that pattern as issue, drain, return the answer, so most tests
 * read like plain calls. Requests act for the player who signed in last, and the clock under the
 * tests' control decides timestamps, seasons and the tournament day. The tests at the end build
 * their own backends to cover shipped and malformed files, the calendar, a restart and an unusable
 * database.
 */
#include "platform/backend/LocalBackend.h"

#include <gtest/gtest.h>

#include <date/date.h>

#include "TempDir.h"
#include "tests/platform/core/CoreTestSupport.h"
#include "platform/backend/TournamentCalendar.h"
#include "platform/services/LocalGamesService.h"

using namespace platform;
using namespace std::chrono_literals;

namespace {

// Takes midnight UTC of the given day and adds whole hours: utc(2025, 3, 10, 12) is noon on 10
// March 2025.
BackendTime utc(int y, unsigned m, unsigned d, int hours = 0) {
    return date::sys_days{date::year{y} / m / d} + std::chrono::hours(hours);
}

class LocalBackendTest : public ::testing::Test {
protected:
    // The clock stands still at this moment until a test moves it, so timestamps can be compared
    // exactly.
    LocalBackendTest() { backend.setClock(utc(2025, 3, 10, 12)); }

    // Runs while the members are being initialised, as the argument of the backend's constructor,
    // and hands out the address of credentials. The third rule is a prefix rule: it covers
    // "A_Tourn B14" and "A_Tourn B3" alike and ties them to tournament seasons, while the first
    // two keep the monthly season.
    LocalBackend::Options options() {
        LocalBackend::Options o;
        o.titleId = "A1B2C";
        o.credentials = &credentials;
        o.statisticRules = {{"Total Waves", false, StatisticAggregation::Sum},
                            {"Highest Wave", false, StatisticAggregation::Max},
                            {"A_Tourn B", true, StatisticAggregation::Max, StatisticSeason::Tournament}};
        return o;
    }

    // Runs the frame's drain and fails when the expected answer did not come.
    template <class T>
    T await(std::optional<T>& slot) {
        // One drain has to be enough, since the answer should already be posted. A missing answer
        // is a test failure but not a crash: the caller gets a default value. The slot keeps its
        // own copy, so a test may go on reading it afterwards.
        queue.drain();
        EXPECT_TRUE(slot.has_value()) << "no answer after a drain";
        return slot.value_or(T{});
    }

    // Makes this account the current player for the requests that follow. With create set to false
    // an unknown id is an error, and as no error handler is passed, await reports it as a missing
    // answer.
    std::string signIn(const std::string& customId, bool create = true) {
        std::optional<SignInResult> result;
        backend.signIn({SignInKind::CustomId, "A1B2C", customId, create}, [&](const SignInResult& r) { result = r; },
                       nullptr);
        return await(result).playerId;
    }

    // Passes a handler to the given call, which must install it as its error callback. If the
    // request succeeds instead, nothing fills the slot and await fails the test.
    BackendError expectError(const std::function<void(BackendErrorHandler)>& call) {
        std::optional<BackendError> error;
        call([&](const BackendError& e) { error = e; });
        return await(error);
    }

    void pushStatistics(const std::vector<StatisticValue>& values) {
        std::optional<bool> done;
        backend.updateStatistics(values, [&] { done = true; }, nullptr);
        await(done);
    }

    LeaderboardResult top(const std::string& statistic, int start, int count) {
        std::optional<LeaderboardResult> result;
        backend.getLeaderboard(statistic, start, count, [&](const LeaderboardResult& r) { result = r; }, nullptr);
        return await(result);
    }

    // An empty player id stands for the signed-in player.
    LeaderboardResult around(const std::string& player, const std::string& statistic, int count) {
        std::optional<LeaderboardResult> result;
        backend.getLeaderboardAroundPlayer(player, statistic, count, [&](const LeaderboardResult& r) { result = r; },
                                           nullptr);
        return await(result);
    }

    // By default this reads the signed-in player and asks for no particular keys, which returns
    // the whole set.
    UserData userData(const std::string& player = {}, const std::vector<std::string>& keys = {}) {
        std::optional<UserData> result;
        backend.getUserData(player, keys, [&](const UserData& d) { result = d; }, nullptr);
        return await(result);
    }

    // Keep this order: the backend is built with the queue and with a pointer to the credentials,
    // so both must be constructed before it and destroyed after it.
    engine::MainThreadQueue queue;
    PlatformCredentials credentials;
    LocalBackend backend{queue, options()};
};

std::vector<int> positions(const LeaderboardResult& r) {
    std::vector<int> out;
    for (const auto& e : r.entries) out.push_back(e.position);
    return out;
}

std::vector<std::string> players(const LeaderboardResult& r) {
    std::vector<std::string> out;
    for (const auto& e : r.entries) out.push_back(e.playerId);
    return out;
}

}  // namespace

TEST_F(LocalBackendTest, EveryAnswerArrivesOnALaterDrainNeverInsideTheCall) {
    signIn("device-1");
    std::vector<std::string> answered;
    // Builds a callback that fits whichever signature is asked for, with or without arguments, and
    // ignores what it is given. The label is copied because the parameter is gone by the time the
    // callback runs.
    auto note = [&](const char* what) { return [&answered, what](auto&&...) { answered.push_back(what); }; };
    backend.getServerTime(note("time"), note("time error"));
    backend.getTitleData({}, note("title"), note("title error"));
    backend.updateUserData({{"k", "v"}}, UserDataPermission::Private, note("update"), note("update error"));
    backend.getPlayerProfile({}, note("profile"), note("profile error"));
    backend.getTitleData({"nothing"}, nullptr, note("never"));  // empty success callback is allowed
    EXPECT_TRUE(answered.empty());

    // A request made while answers are handled is answered at the next drain, not this one.
    backend.getServerTime(
        [&](const BackendTime&) {
            answered.push_back("outer");
            backend.getServerTime(note("inner"), nullptr);
        },
        nullptr);
    queue.drain();
    // Answers come in the order of the requests. The list also shows that no error callback ran,
    // and that the request without a success callback took no one else's turn.
    EXPECT_EQ(answered, (std::vector<std::string>{"time", "title", "update", "profile", "outer"}));
    queue.drain();
    EXPECT_EQ(answered.back(), "inner");
}

TEST_F(LocalBackendTest, SignInCreatesAnAccountOnceAndFindsItAfterwards) {
    std::optional<SignInResult> first, second;
    backend.signIn({SignInKind::AndroidDeviceId, "A1B2C", "abcdef0123456789", true},
                   [&](const SignInResult& r) { first = r; }, nullptr);
    await(first);
    // The create flag is true here as well, so it is the stored account and not the flag that
    // decides newlyCreated.
    backend.signIn({SignInKind::AndroidDeviceId, "A1B2C", "abcdef0123456789", true},
                   [&](const SignInResult& r) { second = r; }, nullptr);
    await(second);
    EXPECT_TRUE(first->newlyCreated);
    EXPECT_FALSE(second->newlyCreated);
    EXPECT_EQ(first->playerId, second->playerId);
    EXPECT_EQ(first->playerId.size(), 16u);
    EXPECT_EQ(backend.signedInPlayerId(), first->playerId);

    // The same text as another kind of credential is another identity.
    EXPECT_NE(signIn("abcdef0123456789"), first->playerId);

    // Without permission to create, an unknown id is refused rather than given a new account.
    auto notFound = expectError([&](BackendErrorHandler onError) {
        backend.signIn({SignInKind::CustomId, "A1B2C", "unknown", false}, nullptr, onError);
    });
    EXPECT_EQ(notFound.code, 1001);
    EXPECT_EQ(notFound.name, "AccountNotFound");

    // The title differs from the fixture's "A1B2C", and that is refused even though creating an
    // account was allowed.
    auto wrongTitle = expectError([&](BackendErrorHandler onError) {
        backend.signIn({SignInKind::CustomId, "FFFFF", "device-1", true}, nullptr, onError);
    });
    EXPECT_EQ(wrongTitle.name, "InvalidTitleId");
}

TEST_F(LocalBackendTest, RequestsBeforeSignInAreNotAuthenticated) {
    auto error = expectError([&](BackendErrorHandler onError) { backend.getServerTime(nullptr, onError); });
    EXPECT_EQ(error.code, 1074);
    EXPECT_EQ(error.name, "NotAuthenticated");
}

// As a hosted backend whose session ticket ran out: everything but a sign-in is refused until the
// game signs in again, and the account is found again.
TEST_F(LocalBackendTest, AForgottenSignInRefusesRequestsUntilTheNextSignIn) {
    const std::string id = signIn("install-1");
    backend.forgetSignIn();
    auto error = expectError([&](BackendErrorHandler onError) { backend.getUserData({}, {}, nullptr, onError); });
    EXPECT_EQ(error.code, 1074);
    // Signing in with create set to false proves that the old account was found, because a new one
    // could not have been made.
    EXPECT_EQ(signIn("install-1", false), id);
    std::optional<BackendTime> time;
    backend.getServerTime([&](const BackendTime& t) { time = t; }, nullptr);
    EXPECT_EQ(await(time), utc(2025, 3, 10, 12));
}

TEST_F(LocalBackendTest, UserDataRoundTripKeepsPermissionsAndHidesPrivateKeysFromOthers) {
    // This account writes its private key first. The second sign-in below then changes the current
    // player, so the same backend can look at that key from outside.
    std::string other = signIn("other-device");
    std::optional<bool> done;
    backend.updateUserData({{"Secret", "mine"}}, UserDataPermission::Private, [&] { done = true; }, nullptr);
    await(done);

    std::string me = signIn("my-device");
    // A long value ending in "==" must come back unchanged, with neither the length nor the
    // trailing signs lost.
    std::string record = std::string(20000, 'x') + "==";
    // Without the reset the flag from the first update would still be set, and await would pass
    // even if the second update went unanswered.
    done.reset();
    backend.updateUserData({{"UserData", record}, {"TimePlayed", "123456"}}, UserDataPermission::Public,
                           [&] { done = true; }, nullptr);
    await(done);

    UserData mine = userData();
    ASSERT_EQ(mine.size(), 2u);
    EXPECT_EQ(mine["UserData"].value, record);
    EXPECT_EQ(mine["TimePlayed"].value, "123456");
    EXPECT_EQ(mine["TimePlayed"].permission, UserDataPermission::Public);
    EXPECT_EQ(mine["TimePlayed"].lastUpdated, backend.now());
    // A requested key that does not exist is left out of the answer; it is not an error and gives
    // no empty entry.
    EXPECT_EQ(userData(me, {"TimePlayed", "Missing"}).size(), 1u);

    EXPECT_TRUE(userData(other).empty()) << "another player's private keys are not shown";
}

TEST_F(LocalBackendTest, LeaderboardOrdersByValueAndTiesByWhoReachedItFirst) {
    std::string a = backend.addPlayer("A", {{"Highest Wave", 300}});
    std::string b = backend.addPlayer("B", {{"Highest Wave", 500}});
    std::string c = backend.addPlayer("C", {{"Highest Wave", 300}});
    std::string me = signIn("me");
    pushStatistics({{"Highest Wave", 300}});

    // B leads with 500. A, C and the signed-in player share 300 and stand in the order in which
    // they reached it. Positions count from 0.
    auto board = top("Highest Wave", 0, 10);
    EXPECT_EQ(players(board), (std::vector<std::string>{b, a, c, me}));
    EXPECT_EQ(positions(board), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(board.entries[0].displayName, "B");
    EXPECT_EQ(board.entries[0].value, 500);
    // Starting at position 2 leaves two of the four players, so the answer is shorter than the
    // count of 10.
    EXPECT_EQ(players(top("Highest Wave", 2, 10)), (std::vector<std::string>{c, me}));

    // A higher value moves up; sending an equal value again keeps the place of the first arrival.
    pushStatistics({{"Highest Wave", 400}});
    backend.addPlayer("D", {{"Highest Wave", 400}});
    // The board is now B with 500, then two players with 400; D arrived later and stands behind.
    EXPECT_EQ(top("Highest Wave", 0, 2).entries[1].playerId, me);
    pushStatistics({{"Highest Wave", 100}});  // a max statistic never drops
    EXPECT_EQ(top("Highest Wave", 0, 2).entries[1].value, 400);
}

TEST_F(LocalBackendTest, AroundPlayerCentresThePlayerAndKeepsTheWindowFull) {
    std::vector<std::string> ids;  // value 100 - i: ids[i] stands in position i
    for (int i = 0; i < 30; ++i) ids.push_back(backend.addPlayer("P" + std::to_string(i), {{"Total Waves", 100 - i}}));
    // Requests need a signed-in player. This one has no value yet, so the board still holds just
    // the 30 added players.
    signIn("me");

    struct Case {
        int player;
        std::vector<int> expected;
    };
    // A window of 9 has 4 places on either side. Position 20 gives 16 to 24; position 1 would
    // start at -3 and is moved to 0 to 8; position 29 would end at 33 and is moved back to 21 to
    // 29, the end of the board.
    for (const Case& c : {Case{20, {16, 17, 18, 19, 20, 21, 22, 23, 24}}, Case{1, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
                          Case{29, {21, 22, 23, 24, 25, 26, 27, 28, 29}}}) {
        auto board = around(ids[static_cast<std::size_t>(c.player)], "Total Waves", 9);
        EXPECT_EQ(positions(board), c.expected) << "player in position " << c.player;
    }

    // Without a value the player stands last, with 0.
    auto board = around({}, "Total Waves", 9);
    // The 30 ranked players fill positions 0 to 29, so the added entry is number 30, and the
    // window slides back to hold 9 entries ending there.
    EXPECT_EQ(positions(board), (std::vector<int>{22, 23, 24, 25, 26, 27, 28, 29, 30}));
    EXPECT_EQ(board.entries.back().playerId, backend.signedInPlayerId());
    EXPECT_EQ(board.entries.back().value, 0);

    // Sums add up; ties among them keep the earlier arrival ahead.
    pushStatistics({{"Total Waves", 60}});
    pushStatistics({{"Total Waves", 30}});
    // 60 + 30 makes 90, the value that ids[10] already had as 100 - 10. The earlier arrival stays
    // at position 10, the signed-in player takes 11, and a window of 3 shows 10 to 12.
    board = around({}, "Total Waves", 3);
    EXPECT_EQ(board.entries[1].value, 90);
    EXPECT_EQ(board.entries[0].playerId, ids[10]);
    EXPECT_EQ(board.entries[1].playerId, backend.signedInPlayerId());
    EXPECT_EQ(board.entries[1].position, 11);
}

TEST_F(LocalBackendTest, SeasonVersionChangesWithTheCalendarMonthOfTheBackendClock) {
    backend.setClock(utc(2025, 1, 31, 23));
    signIn("me");
    pushStatistics({{"Highest Wave", 50}});
    auto january = top("Highest Wave", 0, 10);
    // The version is a running number and not the month: January is 1 here, and in the tournament
    // test below a board first used in March is 1 too.
    EXPECT_EQ(january.version, 1);
    EXPECT_EQ(january.entries.size(), 1u);

    backend.advanceClock(1h);  // 1 February, 00:00 UTC
    auto february = top("Highest Wave", 0, 10);
    EXPECT_EQ(february.version, 2);
    EXPECT_TRUE(february.entries.empty()) << "a new season starts empty";
    pushStatistics({{"Highest Wave", 20}});
    EXPECT_EQ(top("Highest Wave", 0, 10).entries.at(0).value, 20) << "last season's 50 does not count";

    backend.setClock(utc(2025, 5, 2));  // three months on, nobody played between
    // February was 2, so May is 2 + 3 = 5. The months in which nobody played are counted as well.
    EXPECT_EQ(top("Highest Wave", 0, 10).version, 5);
    backend.setClock(utc(2025, 4, 2));  // a clock set back keeps the season
    EXPECT_EQ(top("Highest Wave", 0, 10).version, 5);
}

TEST_F(LocalBackendTest, TournamentStatisticsStartASeasonOnEveryTournamentDay) {
    using std::chrono::minutes;
    using std::chrono::seconds;
    backend.setClock(utc(2025, 3, 2, 10));  // Sunday
    signIn("me");
    pushStatistics({{"A_Tourn B14", 650000000}});
    // Later checks compare with this number, because the steps between tournaments matter here and
    // not the absolute version.
    const int sunday = top("A_Tourn B14", 0, 14).version;

    // The final push after midnight and the claims of the days after read the ended tournament.
    backend.setClock(utc(2025, 3, 3) + seconds(30));  // Monday 00:00:30
    // Monday belongs to the tournament that began on Sunday, so this push lands on the same board,
    // and as the higher value it replaces 650000000.
    pushStatistics({{"A_Tourn B14", 660000000}});
    backend.setClock(utc(2025, 3, 4, 23) + minutes(59) + seconds(59));  // Tuesday 23:59:59
    auto tuesday = top("A_Tourn B14", 0, 14);
    EXPECT_EQ(tuesday.version, sunday);
    ASSERT_EQ(tuesday.entries.size(), 1u);
    EXPECT_EQ(tuesday.entries[0].value, 660000000);

    backend.setClock(utc(2025, 3, 5));  // Wednesday 00:00: an empty board
    auto wednesday = top("A_Tourn B14", 0, 14);
    // Wednesday is the second tournament day of the week and ends the season that Sunday began. It
    // lasts until Saturday night, and the next Sunday adds one more step.
    EXPECT_EQ(wednesday.version, sunday + 1);
    EXPECT_TRUE(wednesday.entries.empty());
    backend.setClock(utc(2025, 3, 8, 23));  // Saturday: still Wednesday's
    EXPECT_EQ(top("A_Tourn B14", 0, 14).version, sunday + 1);
    backend.setClock(utc(2025, 3, 9));  // Sunday again
    EXPECT_EQ(top("A_Tourn B14", 0, 14).version, sunday + 2);
    EXPECT_EQ(top("Highest Wave", 0, 10).version, 1) << "the other statistics keep their monthly season";
}

// The tournament day is never stored: every read computes it from the clock, over a value an older
// title-data file left in the table.
TEST_F(LocalBackendTest, TheTournamentDayOfTheTitleDataFollowsTheClock) {
    using std::chrono::minutes;
    using std::chrono::seconds;
    signIn("me");
    // This stale date is what the computed one has to win over. The event type is an ordinary
    // stored value and must come through untouched.
    backend.setTitleData("A_TournDate", "1/5/2025 12:00:00 AM");
    backend.setTitleData("B_EventType", "2");
    auto titleData = [&](const std::vector<std::string>& keys) {
        std::optional<TitleData> data;
        backend.getTitleData(keys, [&](const TitleData& d) { data = d; }, nullptr);
        return await(data);
    };
    // Sunday's date holds until the last second of Tuesday, Wednesday's until the last second of
    // Saturday. The text has no leading zeros and always names midnight. The final case is a
    // Tuesday, so its day is the Sunday two days before.
    const std::pair<BackendTime, const char*> cases[] = {
        {utc(2025, 3, 2), "3/2/2025 12:00:00 AM"},                                // Sunday 00:00
        {utc(2025, 3, 3) + seconds(30), "3/2/2025 12:00:00 AM"},                  // Monday 00:00:30
        {utc(2025, 3, 4, 23) + minutes(59) + seconds(59), "3/2/2025 12:00:00 AM"},  // Tuesday 23:59:59
        {utc(2025, 3, 5), "3/5/2025 12:00:00 AM"},                                // Wednesday 00:00
        {utc(2025, 3, 8, 23) + minutes(59) + seconds(59), "3/5/2025 12:00:00 AM"},  // Saturday 23:59:59
        {utc(2024, 12, 31, 12), "12/29/2024 12:00:00 AM"},                        // across the year
    };
    for (const auto& [clock, day] : cases) {
        backend.setClock(clock);
        EXPECT_EQ(titleData({}).at("A_TournDate"), day) << date::format("%F %T", clock);
    }
    // The clock still stands at the last case of the loop, hence the December date. Asking for the
    // key by name gives the computed day too.
    EXPECT_EQ(titleData({"A_TournDate"}), (TitleData{{"A_TournDate", "12/29/2024 12:00:00 AM"}}));
    EXPECT_EQ(titleData({"B_EventType"}), (TitleData{{"B_EventType", "2"}})) << "only the keys asked for";
}

// The program's clock runs with its frames; the test controls still set and move it.
TEST_F(LocalBackendTest, ARunningClockIsMovedByTheTestControls) {
    std::chrono::seconds frames{0};
    // The function is asked again whenever the time is needed, and it reads frames by reference,
    // so changing that variable moves the backend's clock.
    backend.setClock([&] { return utc(2025, 3, 2, 23) + frames; });
    signIn("me");
    frames = std::chrono::seconds(90);
    EXPECT_EQ(backend.now(), utc(2025, 3, 2, 23) + 90s);
    backend.advanceClock(1h);
    frames = std::chrono::seconds(100);
    std::optional<BackendTime> time;
    backend.getServerTime([&](const BackendTime& t) { time = t; }, nullptr);
    // 23:00 plus the hour moved is midnight on 3 March, and the frames add 100 seconds: the move
    // is kept as an offset on top of the running clock.
    EXPECT_EQ(await(time), utc(2025, 3, 3) + 100s) << "moved by an hour and still running";
    // A fixed time replaces the function, so the later change of frames has no effect, and the
    // hour added before is dropped as well.
    backend.setClock(utc(2025, 3, 5));
    frames = std::chrono::seconds(500);
    EXPECT_EQ(backend.now(), utc(2025, 3, 5)) << "a set clock stands, without the earlier move";
}

// A bracket nobody pushed to is an empty ranking, not an error; players added by the test controls
// stand in the season of the clock's tournament day.
TEST_F(LocalBackendTest, AnEmptyBracketAnswersAnEmptyListAndAddedPlayersJoinTheTournamentInForce) {
    backend.setClock(utc(2025, 3, 2, 10));  // Sunday
    const std::string me = signIn("me");
    EXPECT_TRUE(top("A_Tourn B22", 0, 14).entries.empty());
    // A start beyond the end of the board is an empty answer too, not an error.
    EXPECT_TRUE(top("A_Tourn B22", 10, 9).entries.empty());
    // The around request differs from the plain one: it includes the player it is asked about,
    // with value 0, even when the bracket has no entries.
    auto alone = around({}, "A_Tourn B22", 9);
    ASSERT_EQ(alone.entries.size(), 1u);
    EXPECT_EQ(alone.entries[0].playerId, me);
    EXPECT_EQ(alone.entries[0].value, 0);

    const std::string sunday = backend.addPlayer("Sun", {{"A_Tourn B3", 500}});
    EXPECT_EQ(top("A_Tourn B3", 0, 14).entries.at(0).playerId, sunday);
    backend.setClock(utc(2025, 3, 5, 10));  // Wednesday
    const std::string wednesday = backend.addPlayer("Wed", {{"A_Tourn B3", 700}});
    auto board = top("A_Tourn B3", 0, 14);
    // The board of the new season does not carry Sunday's entry over, although it is the same
    // statistic with the same name.
    ASSERT_EQ(board.entries.size(), 1u);
    EXPECT_EQ(board.entries[0].playerId, wednesday);
    // seasonValues reads the season in force at the clock's time, which is why the same call gives
    // one player a value and the other nothing.
    EXPECT_EQ(backend.seasonValues(wednesday), (std::map<std::string, std::int32_t>{{"A_Tourn B3", 700}}));
    EXPECT_TRUE(backend.seasonValues(sunday).empty()) << "Sunday's value stays in Sunday's season";
}

TEST_F(LocalBackendTest, InjectedErrorsReachTheErrorCallbackWithTheirNamesAndChangeNothing) {
    signIn("me");
    struct Case {
        int code;
        const char* name;
    };
    for (const Case& c : {Case{1074, "NotAuthenticated"}, Case{1100, "InvalidSessionTicket"},
                          Case{1123, "ServiceUnavailable"}, Case{1328, "ExpiredToken"}, Case{1001, "AccountNotFound"},
                          Case{1078, "InvalidAccount"}, Case{2, "ConnectionError"}, Case{4242, "Unknown"}}) {
        // Arms a failure for the next call of this kind, which the request in this round uses up.
        // The code 4242 has no name of its own and is reported as "Unknown", with the number kept.
        backend.failNext(BackendCall::UpdateUserData, c.code);
        bool succeeded = false;
        auto error = expectError([&](BackendErrorHandler onError) {
            backend.updateUserData({{"TimePlayed", "9"}}, UserDataPermission::Public, [&] { succeeded = true; },
                                   onError);
        });
        EXPECT_FALSE(succeeded);
        EXPECT_EQ(error.code, c.code);
        EXPECT_EQ(error.name, c.name);
    }
    // This read works because the failures were armed for updates and not for reads. It would show
    // TimePlayed if a failed update had been stored before the error was answered.
    EXPECT_TRUE(userData().empty()) << "a failed request stores nothing";

    // Twice, then the calls of that kind work again; other kinds are not touched.
    backend.failNext(BackendCall::GetServerTime, 1123, 2);
    std::vector<std::string> outcomes;
    for (int i = 0; i < 3; ++i) {
        backend.getServerTime([&](const BackendTime&) { outcomes.push_back("time"); },
                              [&](const BackendError& e) { outcomes.push_back(e.name); });
    }
    backend.getTitleData({}, [&](const TitleData&) { outcomes.push_back("title"); }, nullptr);
    queue.drain();
    EXPECT_EQ(outcomes, (std::vector<std::string>{"ServiceUnavailable", "ServiceUnavailable", "time", "title"}));
}

TEST_F(LocalBackendTest, HeldAnswersWaitAndReleaseInOrder) {
    signIn("me");
    // From here on answers are kept back instead of being posted, so a drain finds nothing to run.
    backend.holdAnswers(true);
    std::vector<int> order;
    for (int i = 1; i <= 3; ++i) backend.getServerTime([&order, i](const BackendTime&) { order.push_back(i); }, nullptr);
    queue.drain();
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(backend.heldAnswerCount(), 3);

    EXPECT_EQ(backend.releaseHeldAnswers(1), 1);
    EXPECT_TRUE(order.empty()) << "a released answer still comes through the queue";
    queue.drain();
    EXPECT_EQ(order, (std::vector<int>{1}));

    // Switching the hold off affects new answers; the two already held stay where they are until
    // they are released.
    backend.holdAnswers(false);
    backend.getServerTime([&](const BackendTime&) { order.push_back(4); }, nullptr);
    EXPECT_EQ(backend.releaseHeldAnswers(), 2);
    queue.drain();
    // Answer 4 went straight into the queue while 2 and 3 were still held. Their release placed
    // them behind it, and all three ran in the same drain.
    EXPECT_EQ(order, (std::vector<int>{1, 4, 2, 3})) << "held answers follow what was posted before their release";
}

TEST_F(LocalBackendTest, QuotesAndSqlInRequestsAreStoredVerbatim) {
    const std::vector<std::string> texts = {"'); DROP TABLE user_data; --", "Robert'); DELETE FROM accounts;--",
                                            "\"double\" and 'single' quotes", "percent % and underscore _ ?1 ?2"};
    // The quoted text serves as the account's id here and as keys, values, display name and
    // statistic name below, so the different kinds of stored text are covered.
    std::string me = signIn(texts[0]);
    std::map<std::string, std::string> values;
    for (const auto& t : texts) values[t] = t + " value";
    std::optional<bool> done;
    backend.updateUserData(values, UserDataPermission::Public, [&] { done = true; }, nullptr);
    await(done);

    UserData stored = userData();
    ASSERT_EQ(stored.size(), texts.size());
    for (const auto& t : texts) EXPECT_EQ(stored[t].value, t + " value");

    std::optional<std::string> name;
    // Cut to 25 characters because a display name of 26 is refused, as the test of invalid
    // requests shows. The quote and the semicolon are still in the part that is kept.
    backend.updateDisplayName(texts[1].substr(0, 25), [&](const std::string& n) { name = n; }, nullptr);
    EXPECT_EQ(await(name), texts[1].substr(0, 25));
    // This name matches none of the fixture's statistic rules, and the value is accepted and
    // ranked all the same.
    pushStatistics({{texts[2], 7}});
    auto board = top(texts[2], 0, 10);
    ASSERT_EQ(board.entries.size(), 1u);
    EXPECT_EQ(board.entries[0].displayName, texts[1].substr(0, 25));
    EXPECT_EQ(signIn(texts[0], false), me) << "the account behind the quoted id is still found";
}

TEST_F(LocalBackendTest, InvalidRequestsAreRefusedWithInvalidParams) {
    signIn("me");
    // An entry breaks one rule: a display name that is empty, too long at 26, or holds a control
    // character; a count of 0; a negative start; nothing to update; an empty key; an event name
    // with a space and '!'; an event body that is an array. A further case needs just one more
    // entry, since the loop expects code 1000 throughout.
    std::vector<std::function<void(BackendErrorHandler)>> calls = {
        [&](BackendErrorHandler e) { backend.updateDisplayName("", nullptr, e); },
        [&](BackendErrorHandler e) { backend.updateDisplayName(std::string(26, 'n'), nullptr, e); },
        [&](BackendErrorHandler e) { backend.updateDisplayName("tab\tname", nullptr, e); },
        [&](BackendErrorHandler e) { backend.getLeaderboard("Highest Wave", 0, 0, nullptr, e); },
        [&](BackendErrorHandler e) { backend.getLeaderboard("Highest Wave", -1, 10, nullptr, e); },
        [&](BackendErrorHandler e) { backend.updateStatistics({}, nullptr, e); },
        [&](BackendErrorHandler e) { backend.updateUserData({{"", "v"}}, UserDataPermission::Public, nullptr, e); },
        [&](BackendErrorHandler e) { backend.writePlayerEvent("bad name!", {}, nullptr, e); },
        [&](BackendErrorHandler e) { backend.writePlayerEvent("customEvent", nlohmann::json::array(), nullptr, e); },
    };
    for (std::size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(expectError(calls[i]).code, 1000) << "call " << i;
}

TEST_F(LocalBackendTest, PlayerEventsProfilesAndServerTime) {
    std::string me = signIn("me");
    std::optional<bool> done;
    // This event has no callbacks, so its success is seen later in the stored list. The drain that
    // confirms the second event serves both.
    backend.writePlayerEvent("customEvent_spawnTank_safe", nullptr, nullptr, nullptr);
    backend.writePlayerEvent("customEvent_spawnTank_gamble", nlohmann::json::object(), [&] { done = true; }, nullptr);
    await(done);
    done.reset();
    // The avatar is kept as plain text and comes back as "12,3"; it need not have the form of a
    // web address.
    backend.updateAvatarUrl("12,3", [&] { done = true; }, nullptr);
    await(done);

    // The tank's two events, without a body and with the empty one the game sends.
    auto events = backend.playerEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "customEvent_spawnTank_safe");
    EXPECT_EQ(events[1].name, "customEvent_spawnTank_gamble");
    for (const auto& event : events) {
        EXPECT_EQ(event.body, "{}");
        EXPECT_EQ(event.playerId, me);
        EXPECT_EQ(event.time, utc(2025, 3, 10, 12));
    }

    std::optional<PlayerProfile> profile;
    backend.getPlayerProfile({}, [&](const PlayerProfile& p) { profile = p; }, nullptr);
    EXPECT_EQ(await(profile).avatarUrl, "12,3");
    EXPECT_EQ(profile->created, utc(2025, 3, 10, 12));

    std::optional<BackendTime> time;
    backend.getServerTime([&](const BackendTime& t) { time = t; }, nullptr);
    EXPECT_EQ(await(time), utc(2025, 3, 10, 12));
}

TEST_F(LocalBackendTest, ServerAuthCodesSignInOnceAndLinkToTheCurrentAccount) {
    // The games service is given the same credentials object that the fixture's options point to.
    // That shared object is how the backend can recognise a code the service issued, so a separate
    // one would break the test.
    LocalGamesService games(queue, credentials, {});
    games.activate();
    games.authenticate(nullptr);
    // Asks for a new code at each use. Codes work once, so one that has been spent on a request
    // cannot serve the next.
    auto code = [&] {
        std::optional<ServiceResult<std::string>> result;
        games.requestServerAuthCode(true, [&](const ServiceResult<std::string>& r) { result = r; });
        return *await(result).value;
    };

    // No account is tied to the games-service user yet: the current account is linked instead.
    std::string me = signIn("device");
    auto notLinked = expectError([&](BackendErrorHandler e) {
        backend.signIn({SignInKind::ServerAuthCode, "A1B2C", code(), false}, nullptr, e);
    });
    EXPECT_EQ(notLinked.code, 1001);
    std::optional<bool> linked;
    backend.link({SignInKind::ServerAuthCode, code(), false}, [&] { linked = true; }, nullptr);
    await(linked);

    std::optional<SignInResult> viaCode;
    // Kept in a variable so that the same code can be sent twice: the first sign-in reaches the
    // linked account, the second is refused.
    std::string once = code();
    backend.signIn({SignInKind::ServerAuthCode, "A1B2C", once, false}, [&](const SignInResult& r) { viaCode = r; },
                   nullptr);
    EXPECT_EQ(await(viaCode).playerId, me);
    auto reused = expectError(
        [&](BackendErrorHandler e) { backend.signIn({SignInKind::ServerAuthCode, "A1B2C", once, false}, nullptr, e); });
    EXPECT_EQ(reused.name, "InvalidServerAuthCode");

    // Another account cannot take the games-service user without forcing.
    signIn("second-device");
    auto claimed = expectError([&](BackendErrorHandler e) { backend.link({SignInKind::ServerAuthCode, code(), false}, nullptr, e); });
    EXPECT_EQ(claimed.code, 1012);
}

TEST(LocalBackendSeed, TitleDataComesFromTheShippedFile) {
    engine::MainThreadQueue queue;
    LocalBackend::Options options;
    options.titleDataFile = std::filesystem::path(VORLANTH_DATA_DIR) / "title-data.json";
    options.statisticRulesFile = std::filesystem::path(VORLANTH_DATA_DIR) / "backend-statistics.json";
    LocalBackend backend(queue, options);
    // These options set no title id, and a sign-in for title "T" is accepted. The next request is
    // made before the drain, so a game need not wait for the sign-in's answer first.
    backend.signIn({SignInKind::CustomId, "T", "me", true}, nullptr, nullptr);
    std::optional<TitleData> data;
    backend.getTitleData({}, [&](const TitleData& d) { data = d; }, nullptr);
    queue.drain();
    ASSERT_TRUE(data);
    std::vector<std::string> keys;
    for (const auto& [key, value] : *data) keys.push_back(key);
    // The list is exact: adding a key to the shipped file or removing one means changing this test
    // too. The tournament day is among the keys because the backend computes it.
    EXPECT_EQ(keys, (std::vector<std::string>{"A_TournDate", "B_EventDateBegin", "B_EventDateEnd", "B_EventType",
                                              "Z_OnVersionNum", "Z_VersionNumCurrent", "Z_VersionNumForce"}));
    EXPECT_EQ(data->at("B_EventType"), "1");
}

TEST(LocalBackendSeed, ATitleDataFileThatNamesTheTournamentDayIsOverriddenWithAWarning) {
    TempDir dir;
    engine::MainThreadQueue queue;
    LocalBackend::Options options;
    options.titleDataFile = dir.write("title.json", R"({"A_TournDate": "1/5/2025 12:00:00 AM", "B_EventType": "1"})");
    options.clock = [] { return BackendTime(date::sys_days{date::year{2025} / 3 / 6}); };  // a Thursday
    // The capture must be in place before the backend is built, since the warning is logged during
    // construction.
    coretest::LogCapture log;
    LocalBackend backend(queue, options);
    EXPECT_NE(log.all().find("warning: " + options.titleDataFile.string() + " names \"A_TournDate\""), std::string::npos)
        << log.all();
    backend.signIn({SignInKind::CustomId, "T", "me", true}, nullptr, nullptr);
    std::optional<TitleData> data;
    backend.getTitleData({}, [&](const TitleData& d) { data = d; }, nullptr);
    queue.drain();
    ASSERT_TRUE(data);
    // 6 March 2025 is a Thursday, so the day in force is Wednesday the 5th and replaces the
    // January date from the file. The event type beside it is used as written.
    EXPECT_EQ(*data, (TitleData{{"A_TournDate", "3/5/2025 12:00:00 AM"}, {"B_EventType", "1"}}));
}

TEST(LocalBackendSeed, MalformedOperatorFilesStopTheStartWithTheirName) {
    TempDir dir;
    engine::MainThreadQueue queue;
    // The three texts fail at different depths: a value that is a number where text is needed, a
    // top level that is a list, and text that is not JSON.
    for (const auto& [file, text] : std::vector<std::pair<std::string, std::string>>{
             {"title.json", "{\"B_EventType\": 1}"}, {"title.json", "[1]"}, {"title.json", "{not json"}}) {
        LocalBackend::Options options;
        options.titleDataFile = dir.write(file, text);
        // The inner handler looks for the file's name in the message and then rethrows, so that
        // the outer check still sees the exception and its type.
        EXPECT_THROW(
            {
                try {
                    LocalBackend backend(queue, options);
                } catch (const std::runtime_error& e) {
                    EXPECT_NE(std::string(e.what()).find("title.json"), std::string::npos) << e.what();
                    throw;
                }
            },
            std::runtime_error)
            << text;
    }
    // Refused in turn are an unknown aggregation, an unknown season, a rule object without an
    // aggregation, and one with an unknown member.
    for (const char* text : {"{\"Total Waves\": \"average\"}", "{\"A*\": {\"aggregation\": \"max\", \"season\": \"weekly\"}}",
                             "{\"A*\": {\"season\": \"tournament\"}}", "{\"A*\": {\"aggregation\": \"max\", \"reset\": 1}}"}) {
        LocalBackend::Options rules;
        rules.statisticRulesFile = dir.write("rules.json", text);
        EXPECT_THROW(LocalBackend(queue, rules), std::runtime_error) << text;
    }
    // A bare "sum" is the short form and gets the monthly season. The trailing star makes a prefix
    // rule. The rules keep the order of the file; sorted by name, the tournament rule would come
    // first and the check of both[0] would fail.
    const auto both = readStatisticRulesFile(
        dir.write("rules.json", "{\"Prestiges\": \"sum\", \"A_Tourn B*\": {\"aggregation\": \"max\", \"season\": \"tournament\"}}"));
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0].season, StatisticSeason::Monthly);
    EXPECT_EQ(both[1].aggregation, StatisticAggregation::Max);
    EXPECT_EQ(both[1].season, StatisticSeason::Tournament);
    EXPECT_TRUE(both[1].prefix);
}

TEST(TournamentCalendar, TheDayInForceIsTheLatestSundayOrWednesday) {
    using date::March;
    // Pairs a day with the day its tournament began. Sunday and Wednesday map to themselves, so
    // Tuesday the 4th goes back to the 2nd and Saturday the 8th to the 5th.
    const std::pair<date::sys_days, date::sys_days> cases[] = {
        {date::sys_days{date::year{2025} / March / 2}, date::sys_days{date::year{2025} / March / 2}},  // Sunday
        {date::sys_days{date::year{2025} / March / 4}, date::sys_days{date::year{2025} / March / 2}},  // Tuesday
        {date::sys_days{date::year{2025} / March / 5}, date::sys_days{date::year{2025} / March / 5}},  // Wednesday
        {date::sys_days{date::year{2025} / March / 8}, date::sys_days{date::year{2025} / March / 5}},  // Saturday
        {date::sys_days{date::year{2025} / 1 / 1}, date::sys_days{date::year{2025} / 1 / 1}},  // a Wednesday across the year
    };
    for (const auto& [day, inForce] : cases) {
        EXPECT_EQ(TournamentCalendar::dayInForce(day), inForce);
        // Days of one tournament share a number, so a Tuesday gives the same one as the Sunday
        // before it.
        EXPECT_EQ(TournamentCalendar::dayNumber(day), TournamentCalendar::dayNumber(inForce));
    }
    // The number counts tournaments and not days: it rises by one from Sunday the 2nd to Wednesday
    // the 5th, and by one again to Sunday the 9th, although the gaps are three and four days.
    EXPECT_EQ(TournamentCalendar::dayNumber(date::sys_days{date::year{2025} / March / 5}),
              TournamentCalendar::dayNumber(date::sys_days{date::year{2025} / March / 2}) + 1);
    EXPECT_EQ(TournamentCalendar::dayNumber(date::sys_days{date::year{2025} / March / 9}),
              TournamentCalendar::dayNumber(date::sys_days{date::year{2025} / March / 5}) + 1);
}

TEST(LocalBackendFile, AccountsAndDataSurviveARestart) {
    TempDir dir;
    engine::MainThreadQueue queue;
    LocalBackend::Options options;
    // The folder is not created here; the backend has to make it before it can put its database
    // inside.
    options.directory = (dir.path / "data").string();
    std::string id;
    {
        LocalBackend backend(queue, options);
        backend.signIn({SignInKind::CustomId, "T", "install-id", true}, [&](const SignInResult& r) { id = r.playerId; },
                       nullptr);
        backend.updateUserData({{"TimePlayed", "77"}}, UserDataPermission::Public, nullptr, nullptr);
        // Runs the sign-in callback, which fills id, while the first backend still exists. The end
        // of the block then destroys that backend before the same folder is opened again.
        queue.drain();
    }
    EXPECT_TRUE(std::filesystem::exists(dir.path / "data" / "backend.sqlite"));
    LocalBackend reopened(queue, options);
    std::optional<SignInResult> again;
    // Creating is not allowed this time, so an answer proves that the account was read from disk.
    reopened.signIn({SignInKind::CustomId, "T", "install-id", false}, [&](const SignInResult& r) { again = r; },
                    nullptr);
    std::optional<UserData> data;
    reopened.getUserData({}, {}, [&](const UserData& d) { data = d; }, nullptr);
    queue.drain();
    ASSERT_TRUE(again && data);
    EXPECT_EQ(again->playerId, id);
    EXPECT_EQ(data->at("TimePlayed").value, "77");
}

// A folder that cannot hold the database, or a file that is not one: the program goes on, and
// every request answers ConnectionError on a later drain, as an unreachable server would.
TEST(LocalBackendFile, ABackendThatCannotBeOpenedAnswersEveryRequestConnectionError) {
    TempDir dir;
    const std::string notADatabase = "this is not a database, only some text that is long enough to look like a header";
    dir.write("notadb/backend.sqlite", notADatabase);
    dir.write("afile", "a file where a folder should be");
    // The second path lies below a regular file, so the folder cannot be created at all; in the
    // first the folder is fine but the database file holds plain text.
    for (const std::filesystem::path& folder : {dir.path / "notadb", dir.path / "afile" / "below"}) {
        SCOPED_TRACE(folder.string());
        engine::MainThreadQueue queue;
        LocalBackend::Options options;
        options.directory = folder.string();
        LocalBackend backend(queue, options);
        // The constructor does not throw for these folders. It keeps the reason as text, which a
        // caller can read before making a request.
        EXPECT_FALSE(backend.unreachableReason().empty());
        std::optional<BackendError> signInError, readError;
        backend.signIn({SignInKind::CustomId, "T", "install-id", true}, nullptr,
                       [&](const BackendError& e) { signInError = e; });
        backend.getUserData({}, {}, nullptr, [&](const BackendError& e) { readError = e; });
        EXPECT_FALSE(signInError || readError) << "answered inside the call";
        queue.drain();
        ASSERT_TRUE(signInError && readError);
        // The sign-in is refused like the read, so the missing sign-in is not what the second
        // request reports: it gives the connection error and not NotAuthenticated.
        EXPECT_EQ(signInError->name, "ConnectionError");
        EXPECT_EQ(readError->code, BackendErrorCode::ConnectionError);
    }
    // The file is left as it was, for a look.
    EXPECT_EQ(std::filesystem::file_size(dir.path / "notadb" / "backend.sqlite"), notADatabase.size());
}
