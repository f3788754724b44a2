// The leaderboards tab against the embedded backend: which places it fetches and shows, when it
// fetches again, what it does with late and failed answers, and how a row reads a player's entry.
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "_scripts/online/LeaderboardCell.h"
#include "_scripts/online/LeaderboardPanel.h"
#include "_scripts/online/LoginManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "platform/LocalServices.h"
#include "platform/backend/BackendError.h"
#include "tests/support/BattleHarness.h"
#include "tests/support/LeaderboardView.h"

namespace {

using platform::StatisticValue;

std::vector<int> range(int from, int to) {
    std::vector<int> out;
    for (int p = from; p <= to; ++p) out.push_back(p);
    return out;
}

class LeaderboardTab : public ::testing::Test {
protected:
    LeaderboardTab() {
        h.startBattle();
        ownId = h.signInToBackend();
        h.advance(0.5f);  // the statistics push that follows a sign-in is sent and answered
    }
    platform::LocalBackend& backend() { return h.services().backend; }
    // The signed-in player's own value of a statistic, as a push would send it.
    void pushOwn(const std::string& statistic, int value) {
        backend().updateStatistics({{statistic, value}}, nullptr, nullptr);
        h.engine().mainThread.drain();
    }
    // Opens the tab with the mouse and lets every answer arrive.
    void openTab() {
        h.tap("LeaderboardsTab");
        h.advance(0.2f);
    }
    void closeTab() { h.tap("LeaderboardsMenuClose"); }
    std::vector<int> places() {
        std::vector<int> out;
        for (const auto& row : view.rows(h)) out.push_back(std::stoi(row.place));
        return out;
    }

    BattleHarness h;
    LeaderboardView view;
    std::string ownId;
};

// Places 1-10, then 11-19 when the player is among the first 14, else the nine around them; where
// that window meets the board's end it overlaps places 1-10, and no place shows twice.
TEST(LeaderboardFetchPlan, ShowsEachPlaceOnceWithTheOwnRowFramed) {
    struct Case {
        int ownPlace;  // 0: no value this season
        int players;   // others on the board
        std::vector<int> shown;
    };
    const std::vector<Case> cases{
        {5, 14, range(1, 15)},
        {12, 14, range(1, 15)},
        {15, 14, range(1, 15)},
        {50, 59, [] { auto v = range(1, 10); for (int p = 46; p <= 54; ++p) v.push_back(p); return v; }()},
        {0, 3, range(1, 4)},
    };
    for (const Case& c : cases) {
        BattleHarness fresh;
        fresh.startBattle();
        fresh.signInToBackend();
        platform::LocalBackend& b = fresh.services().backend;
        // Others at 10, 20, ...; the player's value lands between them at the place asked for.
        for (int k = 1; k <= c.players; ++k) b.addPlayer("Rival" + std::to_string(k), {{"Highest Wave", 10 * k}});
        const int total = c.players + 1;
        if (c.ownPlace > 0) b.updateStatistics({{"Highest Wave", 10 * (total - c.ownPlace) + 5}}, nullptr, nullptr);
        fresh.tap("LeaderboardsTab");
        fresh.advance(0.2f);
        LeaderboardView v;
        std::vector<int> shown;
        int framed = 0;
        for (const auto& row : v.rows(fresh)) {
            shown.push_back(std::stoi(row.place));
            if (row.highlighted) {
                ++framed;
                EXPECT_EQ(row.place, std::to_string(c.ownPlace > 0 ? c.ownPlace : total)) << "own place " << c.ownPlace;
                if (c.ownPlace == 0) {
                    EXPECT_EQ(row.value, "0");
                }
            }
        }
        EXPECT_EQ(shown, c.shown) << "own place " << c.ownPlace << " of " << total;
        EXPECT_EQ(framed, 1) << "own place " << c.ownPlace;
    }
}

// The rankings are fetched at the first showing, kept for 300 s, and fetched again at once after
// anything that asks for fresh ones (999).
TEST_F(LeaderboardTab, FetchesAtMostEvery300SecondsUnlessAskedAgain) {
    backend().holdAnswers(true);
    openTab();
    EXPECT_EQ(backend().heldAnswerCount(), 5) << "five first requests";
    EXPECT_EQ(LeaderboardView::coverText(h), "Loading\nLeaderboard  Data\n\nPlease Wait ...");
    backend().holdAnswers(false);
    backend().releaseHeldAnswers();
    h.advance(0.2f);
    EXPECT_EQ(LeaderboardView::coverText(h), "") << "rows shown once all five answered";

    struct Step {
        const char* what;
        float wait;
        bool ask;  // write 999 as a push, a prestige or a name change does
        bool fetches;
    };
    for (const Step& s : {Step{"100 s later", 100.0f, false, false}, Step{"past 300 s after the fetch", 210.0f, false, true},
                          Step{"a 999 write", 1.0f, true, true}}) {
        closeTab();
        h.advance(s.wait, 0.25f);
        if (s.ask) h.ui().updateLeaderboardTimer = 999.0f;
        backend().holdAnswers(true);
        openTab();
        EXPECT_EQ(backend().heldAnswerCount() > 0, s.fetches) << s.what;
        backend().holdAnswers(false);
        backend().releaseHeldAnswers();
        h.advance(0.2f);
        EXPECT_EQ(LeaderboardView::coverText(h), "") << s.what;
    }
}

// Answers of an earlier fetch arriving after a later one started add nothing: no doubled rows,
// no ranking marked as answered early.
TEST_F(LeaderboardTab, AnswersOfAnEarlierFetchAreDropped) {
    backend().addPlayer("Rival", {{"Highest Wave", 50}});
    pushOwn("Highest Wave", 40);
    backend().holdAnswers(true);
    openTab();  // fetch 1: five first requests held
    closeTab();
    h.ui().updateLeaderboardTimer = 999.0f;
    openTab();  // fetch 2: five more
    ASSERT_EQ(backend().heldAnswerCount(), 10);
    backend().releaseHeldAnswers(5);  // fetch 1's answers
    h.advance(0.2f);
    EXPECT_FALSE(LeaderboardPanel::Instance->allLoaded());
    EXPECT_NE(LeaderboardView::coverText(h), "");
    backend().holdAnswers(false);
    backend().releaseHeldAnswers();
    h.advance(0.2f);
    EXPECT_EQ(places(), range(1, 2));
}

// A failed request closes the cover with what did arrive, says which ranking failed, and the next
// showing fetches again.
TEST_F(LeaderboardTab, AFailedRequestShowsWhatArrivedAndFetchesNextTime) {
    pushOwn("Highest Wave", 40);
    backend().failNext(platform::BackendCall::GetLeaderboard, platform::BackendErrorCode::InternalServerError);
    openTab();
    EXPECT_EQ(LeaderboardView::coverText(h), "");
    bool warned = false;
    for (const std::string& line : h.logLines()) warned |= line.find("could not be fetched") != std::string::npos;
    EXPECT_TRUE(warned);
    EXPECT_GE(h.ui().updateLeaderboardTimer, LeaderboardPanel::kRefreshSeconds);
}

// A lone player sees their own row in first place (0 before any push) and the line saying so; the
// season line counts the days left in the server's month.
TEST_F(LeaderboardTab, ALonePlayerSeesTheirOwnRowAndTheSeason) {
    openTab();
    const auto rows = view.rows(h);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].place, "1");
    EXPECT_EQ(rows[0].value, "0");
    EXPECT_TRUE(rows[0].highlighted);
    EXPECT_TRUE(h.shown("LbLonePlayerText"));
    EXPECT_EQ(LeaderboardView::seasonLine(h).rfind("Season 1 ends in ", 0), 0u) << LeaderboardView::seasonLine(h);
}

TEST(LeaderboardSeasonLine, CountsTheDaysLeftInTheMonth) {
    using namespace std::chrono;
    struct Case {
        sys_days day;
        const char* line;
    };
    for (const Case& c : {Case{2027y / January / 31d, "ends in <b>0 days</b>."}, Case{2028y / February / 1d, "ends in <b>28 days</b>."},
                          Case{2027y / February / 1d, "ends in <b>27 days</b>."}}) {
        const std::string line = LeaderboardPanel::seasonLine(3, sys_seconds(c.day) + hours(23));
        EXPECT_EQ(line, std::string("<b><color=yellow>Season 3</color></b> ") + c.line);
    }
}

// Other players' avatar texts, however malformed, fall back to icon 0, title 0 and no background.
TEST(LeaderboardAvatar, ReadsIconTitleAndBackground) {
    struct Case {
        const char* text;
        int icon, title, background;
    };
    for (const Case& c : {Case{"", 0, 0, 0}, Case{"5,27", 5, 27, 0}, Case{"5,27,3", 5, 27, 3}, Case{"x,2", 0, 2, 0},
                          Case{"99,1", 99, 1, 0}, Case{"-1,2", -1, 2, 0}, Case{"5", 5, 0, 0}, Case{" 5 , 27 ", 5, 27, 0}}) {
        const auto a = LeaderboardCell::readAvatar(c.text);
        EXPECT_EQ(a.icon, c.icon) << c.text;
        EXPECT_EQ(a.title, c.title) << c.text;
        EXPECT_EQ(a.background, c.background) << c.text;
    }
}

// A row draws what the entry says and nothing a player typed restyles it: markup in a name shows
// as typed, a long name is cut with "…" before the value column, an index outside the sprite lists
// shows icon 0 and title 0, a tournament row shows the wave of the score.
TEST_F(LeaderboardTab, RowsDrawTheEntryAsGiven) {
    backend().addPlayer("<size=400>X", {{"Highest Wave", 900}});
    backend().addPlayer("", {{"Highest Wave", 800}});
    const std::string longName = "WWWWWWWWWWWWWWWWWWWWWWWWW";
    backend().addPlayer(longName, {{"Highest Wave", 700}});
    pushOwn("Highest Wave", 600);
    backend().updateAvatarUrl("5,27,3", nullptr, nullptr);
    h.engine().mainThread.drain();
    openTab();
    const auto rows = view.rows(h);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].name, "<size=400>X");
    EXPECT_EQ(rows[0].icon, 0);
    EXPECT_EQ(rows[0].title, 0);
    EXPECT_EQ(rows[1].name, "NewPlayer");
    EXPECT_NE(rows[2].name, longName);
    EXPECT_EQ(rows[2].name.substr(rows[2].name.size() - 3), "\u2026");
    EXPECT_EQ(rows[3].icon, 5);
    EXPECT_EQ(rows[3].title, 27);
    EXPECT_EQ(rows[3].titleName, "Highest Wave V");
    EXPECT_TRUE(rows[3].background);
    EXPECT_EQ(rows[0].value, "900");

    // A statistic tab shows its own ranking under its name, its button marked.
    backend().addPlayer("Killer", {{"Enemies Killed", 5}});
    h.ui().updateLeaderboardTimer = 999.0f;
    h.tap("LbTabKills");
    h.advance(0.2f);
    EXPECT_EQ(h.text("LbHeaderText"), "Enemies Killed");
    EXPECT_EQ(h.component<engine::Image>("LbTabKills").sprite, h.ui().buttonBlue);
    EXPECT_EQ(h.component<engine::Image>("LbTabHighestWave").sprite, h.ui().buttonNight);
    ASSERT_EQ(view.rows(h).size(), 2u);
    EXPECT_EQ(view.rows(h)[0].name, "Killer");

    LeaderboardCell& cell = *LeaderboardPanel::Instance->listCells[0];
    cell.leaderBoardCellData = platform::LeaderboardEntry{0, "someone", "Ann", "99,70", 12345678};
    cell.isTournCell = true;
    cell.updCell();
    EXPECT_EQ(cell.scoreText->text, "123");
    EXPECT_EQ(view.rows(h)[0].icon, 0);
    EXPECT_EQ(view.rows(h)[0].title, 0);
}

// Offline, the cover names the player and their id exactly as stored, markup and all.
TEST_F(LeaderboardTab, OfflineCoverShowsTheNameLiterally) {
    LoginManager::Instance->isConnectedBackend = false;
    h.gm().playerName = "<size=400>X</color>";
    h.gm().playerId = "ABC";
    openTab();
    EXPECT_EQ(LeaderboardView::coverText(h),
              "Error\nNot connected to server\n\nUsername: <size=400>X</color>\nPlayer ID: ABC");
}

// The name field: a typed name ends with Enter and asks for fresh rankings; blanks only are
// "NewPlayer"; the field takes at most 25 letters.
TEST_F(LeaderboardTab, ChangingTheNameByTyping) {
    openTab();
    struct Case {
        std::string typed;
        std::string stored;
    };
    for (const Case& c : {Case{"Zed", "Zed"}, Case{"   ", "NewPlayer"}, Case{std::string(30, 'a'), std::string(25, 'a')}}) {
        h.tap("LbChangeName");
        EXPECT_TRUE(h.shown("LbNameInputBg"));
        auto& field = h.component<engine::InputField>("LbNameInput");
        field.setText("");
        h.typeText(c.typed);
        h.ui().updateLeaderboardTimer = 0.0f;
        h.pressKey(engine::Key::Enter);
        EXPECT_EQ(h.gm().playerName, c.stored) << c.typed;
        EXPECT_FALSE(h.shown("LbNameInputBg"));
        EXPECT_GE(h.ui().updateLeaderboardTimer, 999.0f) << c.typed;
    }
}

}  // namespace

namespace {

// Rankings fetched for one account are fetched anew after a sign-in to another; a sign-in again
// to the same account keeps them.
TEST_F(LeaderboardTab, ASignInToAnotherAccountFetchesAnew) {
    struct Case {
        const char* what;
        bool otherAccount;
        float timerAfter;
    };
    for (const Case& c : {Case{"same account", false, 5.0f}, Case{"another account", true, 999.0f}}) {
        h.ui().updateLeaderboardTimer = 5.0f;
        h.ui().updateTournLeaderboardTimer = 5.0f;
        LoginManager::Instance->OnLoginSuccess({c.otherAccount ? "ANOTHER" : LoginManager::Instance->backendPlayerId, false});
        EXPECT_EQ(h.ui().updateLeaderboardTimer, c.timerAfter) << c.what;
        EXPECT_EQ(h.ui().updateTournLeaderboardTimer, c.timerAfter) << c.what;
    }
}

}  // namespace
