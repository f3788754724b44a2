// The tournament screen against the embedded backend: the HUD button and the centre button by
// status, which places the ranking fetches, late and failed answers, joining (with the bracket of
// the highest wave at that moment and not after midnight) and claiming by the final ranking.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "_scripts/online/LoginManager.h"
#include "_scripts/online/TournamentManager.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/SavedForm.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "platform/Culture.h"
#include "platform/LocalServices.h"
#include "platform/backend/BackendError.h"
#include "tests/support/BattleHarness.h"
#include "tests/support/LeaderboardView.h"

namespace {

using namespace std::chrono;
using nlohmann::ordered_json;

constexpr sys_days kSunday = sys_days{2025y / March / 2};

sys_seconds at(sys_days day, int h, int m = 0, int s = 0) { return day + hours(h) + minutes(m) + seconds(s); }
std::string dayText(sys_days d) { return platform::Culture::formatDate(sys_seconds(d)); }

std::vector<int> range(int from, int to) {
    std::vector<int> out;
    for (int p = from; p <= to; ++p) out.push_back(p);
    return out;
}

// A record a wave-150 run holds: bracket 1, ready to join.
ordered_json runAt(int runWave, int allTimeWave = -1) {
    return {{"currHighestWave", runWave}, {"achHighestWaveValue", allTimeWave < 0 ? runWave : allTimeWave}};
}
// The same record, joined on Sunday with a saved score and the reward not yet claimed.
ordered_json joinedSunday(int bracket = 1, int score = 150 * 100000) {
    ordered_json r = runAt(150);
    r["tournLastDate"] = dayText(kSunday);
    r["tournBracket"] = bracket;
    r["tournScore"] = score;
    r["tournClaimedReward"] = false;
    return r;
}

// One install signed in at the backend's `now`, with Sunday the tournament day of the title data,
// playing from `record` (tutorial done).
struct TournScene {
    explicit TournScene(sys_seconds now, const ordered_json& record = runAt(150), bool online = true) {
        backend().setClock(now);
        backend().setTitleData("A_TournDate", dayText(kSunday));
        const ordered_json container{{"doneTut", true}, {"GameManagerData", record.dump()}};
        h.services().preferences.setString(DataManager::kUserDataKey, encoding::encodeSavedForm(container.dump()));
        if (online) ownId = h.signInToBackend();
        loaded = h.advanceUntil([&] { return h.data().gameIsLoaded; }, 2.0f);
        h.advance(0.5f);  // the title data and the first push are answered
    }
    platform::LocalBackend& backend() { return h.services().backend; }
    GameManager& gm() { return h.gm(); }
    TournamentManager& screen() { return *h.object("TournMenu").getComponent<TournamentManager>(); }
    // The player's own tournament value, as a push sends it.
    void pushOwn(int bracket, int value) {
        backend().updateStatistics({{"A_Tourn B" + std::to_string(bracket), value}}, nullptr, nullptr);
        h.engine().mainThread.drain();
    }
    // Others in that bracket with the values given.
    void addRivals(int bracket, const std::vector<int>& values) {
        for (std::size_t k = 0; k < values.size(); ++k)
            backend().addPlayer("Rival" + std::to_string(k + 1), {{"A_Tourn B" + std::to_string(bracket), values[k]}});
    }
    // One server-time answer at `now`.
    void pollAt(sys_seconds now) {
        backend().setClock(now);
        gm().checkTimes(false);
        h.advance(0.1f);
    }
    void open() {
        h.tap("TournHudButton");
        h.advance(0.2f);
    }
    std::vector<int> places() {
        std::vector<int> out;
        for (const auto& row : view.rows(h, screen().listCells)) out.push_back(std::stoi(row.place));
        return out;
    }
    std::vector<int> highlightedPlaces() {
        std::vector<int> out;
        for (const auto& row : view.rows(h, screen().listCells))
            if (row.highlighted) out.push_back(std::stoi(row.place));
        return out;
    }
    bool logged(const std::string& part) const {
        const auto& lines = h.logLines();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
    void picture(const std::string& name) {
        std::filesystem::create_directories(VORLANTH_TEST_PICTURES);
        h.writeFramePng(std::filesystem::path(VORLANTH_TEST_PICTURES) / (name + ".png"));
    }

    BattleHarness h;
    LeaderboardView view;
    std::string ownId;
    bool loaded = false;
};

// The HUD button and the screen's centre button say the same thing for each status; the run's
// wave decides the join, not the all-time one.
TEST(TournamentScreen, TheHudAndTheCentreButtonFollowTheStatus) {
    struct Case {
        const char* what;
        sys_seconds now;
        ordered_json record;
        bool online;
        int status;
        const char* hud;
        bool badge;
        const char* centre;
        bool centreBright;
    };
    ordered_json claimed = joinedSunday();
    claimed["tournClaimedReward"] = true;
    const Case cases[] = {
        {"day, wave 150", at(kSunday, 10), runAt(150), true, 2, "Join!", true, "Play!", true},
        {"day, run wave 99", at(kSunday, 10), runAt(99, 5000), true, 2, "W.100", false, "Wave 100 Req. to Play", false},
        {"joined", at(kSunday, 10), joinedSunday(), true, 3, "14h 0m", false, "Claim\nReward", false},
        {"day after, unclaimed", at(kSunday + days(1), 9), joinedSunday(), true, 4, "Claim!", true, "Claim\nReward", true},
        {"Tuesday, claimed", at(kSunday + days(2), 1), claimed, true, 1, "23h 0m", false, "Play!", false},
        {"offline", at(kSunday, 10), runAt(150), false, 0, "N/A", false, "Play!", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TournScene s(c.now, c.record, c.online);
        ASSERT_TRUE(s.loaded);
        EXPECT_EQ(s.gm().tournStatus, c.status);
        EXPECT_EQ(s.h.text("TournHudButtonText"), c.hud);
        EXPECT_EQ(s.h.shown("TournHudButtonNotif"), c.badge);
        s.open();
        ASSERT_TRUE(s.h.shown("TournMenu"));
        EXPECT_FALSE(s.h.shown("TournHudButtonNotif")) << "opening clears the badge";
        EXPECT_EQ(s.h.text("TournJoinButtonText"), c.centre);
        EXPECT_EQ(s.h.interactable("TournJoinButton"), c.centreBright);
        EXPECT_EQ(s.h.shown("TournJoinButtonBorder"), c.centreBright);
        EXPECT_EQ(s.h.interactable("TournRankTab"), c.status != 0);
        EXPECT_FALSE(s.h.shown("TournLoadingCover"));
    }
}

// A tournament day still to come (the embedded calendar never names one, title data elsewhere
// may): the countdown, nothing to rank and nothing fetched.
TEST(TournamentScreen, ADayStillToComeShowsTheCountdownAndFetchesNothing) {
    TournScene s(at(kSunday - days(1), 12), runAt(150));
    ASSERT_TRUE(s.loaded);
    s.gm().tournCurrDate = dayText(kSunday);
    s.gm().checkTournStatus();
    ASSERT_EQ(s.gm().tournStatus, 5);
    EXPECT_EQ(s.h.text("TournHudButtonText"), "12h 0m");
    s.backend().holdAnswers(true);
    s.open();
    EXPECT_EQ(s.backend().heldAnswerCount(), 0);
    EXPECT_FALSE(s.h.shown("TournLoadingCover"));
    EXPECT_TRUE(s.h.shown("TournInfoPanel"));
    EXPECT_FALSE(s.h.interactable("TournRankTab"));
    EXPECT_FALSE(s.h.interactable("TournPrizeTab"));
    EXPECT_FALSE(s.h.interactable("TournJoinButton"));
    EXPECT_EQ(s.h.component<engine::Text>("TournInfoStatus").visibleText(), "Tournament Status: Inactive");
    EXPECT_EQ(s.h.component<engine::Text>("TournInfoTime").visibleText(), "Next Tournament In: 12h 0m");
}

// Places 1-10 always; then 11-19, unless the player joined this tournament and stands below the
// 14th, when the nine around them follow. Where that window meets the board's end it overlaps
// places 1-10, and no place shows twice.
TEST(TournamentScreen, TheSecondRequestFollowsThePlayersPlaceAndTheirJoin) {
    struct Case {
        const char* what;
        bool joined;
        int ownPlace;
        int rivals;
        std::vector<int> shown;
    };
    const Case cases[] = {
        {"place 12, joined", true, 12, 30, range(1, 19)},
        {"place 40, joined", true, 40, 50, [] { auto v = range(1, 10); for (int p = 36; p <= 44; ++p) v.push_back(p); return v; }()},
        {"place 40, not joined", false, 40, 50, range(1, 19)},
        {"place 15 of 15", true, 15, 14, range(1, 15)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TournScene s(at(kSunday, 10), c.joined ? joinedSunday(1, 0) : runAt(150));
        ASSERT_TRUE(s.loaded);
        std::vector<int> values;
        for (int k = 1; k <= c.rivals; ++k) values.push_back(1000 * k);
        s.addRivals(1, values);
        const int total = c.rivals + 1;
        s.pushOwn(1, 1000 * (total - c.ownPlace) + 500);
        s.open();
        s.h.tap("TournRankTab");
        EXPECT_EQ(s.places(), c.shown);
        EXPECT_EQ(s.highlightedPlaces(), c.joined || c.ownPlace <= 19 ? std::vector<int>{c.ownPlace} : std::vector<int>{});
        EXPECT_EQ(s.h.text("TournRankHeader"), "Bracket 1");
    }
}

// Answers of an earlier fetch arriving after a later one started change nothing: the cover stays
// until the later fetch's own answers, and no place shows twice.
TEST(TournamentScreen, AnswersOfAnOlderFetchAreDropped) {
    TournScene s(at(kSunday, 10), joinedSunday(1, 0));
    ASSERT_TRUE(s.loaded);
    std::vector<int> values;
    for (int k = 1; k <= 20; ++k) values.push_back(1000 * k);
    s.addRivals(1, values);
    s.pushOwn(1, 500);  // place 21: the second request is the window around the player
    s.backend().holdAnswers(true);
    s.open();                             // fetch 1
    s.backend().releaseHeldAnswers(1);    // its first answer; its second request is held
    s.h.advance(0.1f);
    s.h.tap("TournCloseButton");
    s.h.ui().updateTournLeaderboardTimer = 999.0f;
    s.open();  // fetch 2
    ASSERT_EQ(s.backend().heldAnswerCount(), 2);
    s.backend().releaseHeldAnswers(1);  // fetch 1's second answer, last
    s.h.advance(0.1f);
    EXPECT_TRUE(s.h.shown("TournLoadingCover"));
    EXPECT_EQ(s.screen().savedYourPos, 0);
    s.backend().holdAnswers(false);
    s.backend().releaseHeldAnswers();
    s.h.advance(0.2f);
    std::vector<int> expected = range(1, 10);
    for (int p = 13; p <= 21; ++p) expected.push_back(p);
    s.h.tap("TournRankTab");
    EXPECT_EQ(s.places(), expected);
    EXPECT_EQ(s.highlightedPlaces(), std::vector<int>{21});
}

// A failed request closes the cover with what arrived, says so in the header and the log, and the
// next opening fetches again; a claim without the player's row pays nothing.
TEST(TournamentScreen, AFailedRequestShowsWhatArrivedAndPaysNothing) {
    TournScene s(at(kSunday + days(1), 9), joinedSunday());
    ASSERT_TRUE(s.loaded);
    s.backend().failNext(platform::BackendCall::GetLeaderboard, platform::BackendErrorCode::InternalServerError);
    s.open();
    EXPECT_FALSE(s.h.shown("TournLoadingCover"));
    EXPECT_EQ(s.h.text("TournRankHeader"), "Bracket 1 \u2014 ranking unavailable");
    EXPECT_TRUE(s.logged("tournament ranking \"A_Tourn B1\" could not be fetched"));
    EXPECT_GE(s.h.ui().updateTournLeaderboardTimer, TournamentManager::kRefreshSeconds);
    const int points = s.gm().resTournPts;
    s.backend().holdAnswers(true);
    s.h.tap("TournJoinButton");
    EXPECT_EQ(s.gm().resTournPts, points);
    EXPECT_FALSE(s.gm().tournClaimedReward);
    EXPECT_TRUE(s.h.shown("TournLoadingCover")) << "it fetches again";
}

// The claim pays by the ranking after the day: a place fetched during the day is fetched again
// first. Place 1 grants 'Champion' once; the best place never rises; a second click pays nothing.
TEST(TournamentScreen, AClaimPaysByTheFinalRankingOnce) {
    TournScene s(at(kSunday, 22), joinedSunday(1, 0));
    ASSERT_TRUE(s.loaded);
    s.addRivals(1, {500, 400});
    s.pushOwn(1, 150 * 100000);
    s.open();  // during the day: place 1
    ASSERT_EQ(s.screen().savedYourPos, 1);
    // The screen stays open across midnight; this run's score went out already, and the final
    // push at midnight falls within the throttle, so no push forces a new fetch.
    s.gm().tournScorePushed = true;
    s.pollAt(at(kSunday + days(1), 0, 0, 30));
    ASSERT_EQ(s.gm().tournStatus, 4);
    s.h.tap("TournCloseButton");
    s.open();  // within 300 s of the day's fetch: its rows are shown again
    EXPECT_EQ(s.h.text("TournJoinButtonText"), "Claim\nReward");
    ASSERT_TRUE(s.h.interactable("TournJoinButton"));
    const int gems = s.gm().resGems;
    s.h.tap("TournJoinButton");  // the place is the day's: fetched again, nothing paid
    EXPECT_FALSE(s.gm().tournClaimedReward);
    s.h.advance(0.2f);
    s.h.tap("TournJoinButton");
    ASSERT_TRUE(s.gm().tournClaimedReward);
    EXPECT_FALSE(s.h.shown("TournMenu"));
    ASSERT_TRUE(s.h.shown("TournClaimRewardsPanel"));
    EXPECT_EQ(s.h.text("TournClaimPlaceText"), "You Placed: <color=yellow><size=48>1</size></color>");
    EXPECT_EQ(s.h.text("TournClaimBracketText"), "In Bracket: <color=yellow><size=48>1</size></color>");
    EXPECT_EQ(s.h.text("TournClaimPointsText"), "<color=yellow>+200</color> Tournament Points");
    EXPECT_EQ(s.h.text("TournClaimGemsText"), "<color=yellow>+50</color> Gems");
    EXPECT_EQ(s.gm().resTournPts, 200);
    EXPECT_EQ(s.gm().resGems, gems + 50);
    EXPECT_EQ(s.gm().tournBestPlace, 1);
    EXPECT_TRUE(s.gm().lbTitleTournChampion);
    EXPECT_NE(s.h.toasts()[0].desc.find("'Champion'"), std::string::npos);
    EXPECT_EQ(s.gm().tournStatus, 1);
    EXPECT_EQ(s.h.text("TournHudButtonText"), "1d 23h");
    s.picture("tournament-claim");

    // A stale click pays nothing more.
    s.screen().clickedJoinButton();
    EXPECT_EQ(s.gm().resTournPts, 200);

    // Later tournaments: at place 1 again no second 'Champion', at place 3 the best place stays 1.
    s.h.tap("TournClaimOkButton");
    auto claimAgain = [&] {
        s.gm().tournClaimedReward = false;
        s.gm().checkTournStatus();
        s.h.ui().updateTournLeaderboardTimer = 999.0f;
        s.open();
        s.h.tap("TournJoinButton");
        s.h.tap("TournClaimOkButton");
        EXPECT_TRUE(s.gm().tournClaimedReward);
    };
    const std::string toastBefore = s.h.toasts()[0].desc;
    claimAgain();
    EXPECT_EQ(s.gm().resTournPts, 400);
    EXPECT_EQ(s.h.toasts()[0].desc, toastBefore);
    s.addRivals(1, {200 * 100000, 190 * 100000});
    claimAgain();
    EXPECT_EQ(s.h.text("TournClaimPlaceText"), "You Placed: <color=yellow><size=48>3</size></color>");
    EXPECT_EQ(s.gm().tournBestPlace, 1);
}

// The join takes the bracket of the all-time highest wave at the confirmation, which the question
// names, and asks for a fresh ranking; the prestige that follows joins.
TEST(TournamentScreen, AJoinTakesTheBracketOfTheHighestWaveAtTheConfirmation) {
    TournScene s(at(kSunday, 10), runAt(150));
    ASSERT_TRUE(s.loaded);
    s.open();
    ASSERT_EQ(s.screen().savedYourBracket, 1);
    s.h.ui().updateTournLeaderboardTimer = 0.0f;
    s.gm().achHighestWaveValue = 250;  // the run moved the player up since the fetch
    s.h.tap("TournJoinButton");
    ASSERT_TRUE(s.h.shown("TournJoinConfirmPanel"));
    EXPECT_EQ(s.h.text("TournJoinConfirmText"),
              "Join today's tournament in <b>Bracket 2</b>?\nA prestige starts a fresh run; your best wave today is your score.");
    s.picture("tournament-join-confirm");
    s.h.tap("TournJoinConfirmButton");
    EXPECT_FALSE(s.h.shown("TournJoinConfirmPanel"));
    EXPECT_FALSE(s.h.shown("TournMenu"));
    ASSERT_TRUE(s.h.shown("PrestigePanel"));
    EXPECT_EQ(s.h.text("PrestigePanelPrestigeButtonText"), "Begin\nTournament!");
    EXPECT_EQ(s.gm().tournBracket, 2);
    EXPECT_GE(s.h.ui().updateTournLeaderboardTimer, TournamentManager::kRefreshSeconds);
    s.picture("tournament-begin-prestige");
    s.h.tap("PrestigePanelPrestigeButton");
    ASSERT_TRUE(s.h.advanceUntil([&] { return s.gm().tournStatus == 3; }, 8.0f));
    EXPECT_TRUE(s.gm().tournActive);
    EXPECT_EQ(s.h.text("TournHudButtonText"), "14h 0m");
}

// A screen or a confirmation left open across midnight joins nothing: the status is checked
// first, and the screen is drawn anew for the status it finds.
TEST(TournamentScreen, AJoinClickedAfterMidnightJoinsNothing) {
    for (const bool viaConfirmation : {false, true}) {
        SCOPED_TRACE(viaConfirmation ? "confirmation open" : "screen open");
        TournScene s(at(kSunday, 23, 59, 50), runAt(150));
        ASSERT_TRUE(s.loaded);
        s.open();
        ASSERT_TRUE(s.h.interactable("TournJoinButton"));
        if (viaConfirmation) s.h.tap("TournJoinButton");
        s.pollAt(at(kSunday + days(1), 0, 0, 10));
        s.h.tap(viaConfirmation ? "TournJoinConfirmButton" : "TournJoinButton");
        EXPECT_FALSE(s.h.shown("TournJoinConfirmPanel"));
        EXPECT_FALSE(s.h.shown("PrestigePanel"));
        EXPECT_FALSE(s.h.ui().tournDoJoin);
        EXPECT_EQ(s.gm().tournStatus, 1);
        EXPECT_EQ(s.h.text("TournJoinButtonText"), "Play!");
        EXPECT_FALSE(s.h.interactable("TournJoinButton"));
    }
}

// The back key closes the confirmation before the screen, and the claim pop-up the screen left.
TEST(TournamentScreen, TheBackKeyClosesThePopUpsFirstThenTheScreen) {
    TournScene s(at(kSunday, 10), runAt(150));
    ASSERT_TRUE(s.loaded);
    s.open();
    s.h.tap("TournJoinButton");
    ASSERT_TRUE(s.h.shown("TournJoinConfirmPanel"));
    s.h.pressKey(engine::Key::Escape);
    EXPECT_FALSE(s.h.shown("TournJoinConfirmPanel"));
    EXPECT_TRUE(s.h.shown("TournMenu"));
    s.h.pressKey(engine::Key::Escape);
    EXPECT_FALSE(s.h.shown("TournMenu"));
    EXPECT_FALSE(s.h.shown("QuitPanel"));
    s.h.object("TournClaimRewardsPanel").setActive(true);
    s.h.pressKey(engine::Key::Escape);
    EXPECT_FALSE(s.h.shown("TournClaimRewardsPanel"));
    EXPECT_FALSE(s.h.shown("QuitPanel"));
}

// The HUD with its four activity buttons, and the screen's four tabs with the player's rows.
TEST(TournamentScreen, Pictures) {
    TournScene s(at(kSunday, 10), joinedSunday(14, 0));
    ASSERT_TRUE(s.loaded);
    s.gm().achHighestWaveValue = 6500;
    s.addRivals(14, {6600 * 100000, 6550 * 100000, 6400 * 100000});
    s.pushOwn(14, 6500 * 100000);
    s.picture("tournament-hud");
    s.open();
    s.picture("tournament-info");
    s.h.tap("TournRankTab");
    EXPECT_EQ(s.highlightedPlaces(), std::vector<int>{3});
    s.picture("tournament-ranking");
    s.h.tap("TournPrizeTab");
    EXPECT_TRUE(s.h.shown("TournRewardsMarker"));
    EXPECT_EQ(s.h.object("TournRewardsMarker").rect.anchoredPosition.y, 125.0f + 40.0f * 2);  // F: place 3
    EXPECT_EQ(s.h.text("TournRewardsPlace9"), "21+");
    s.picture("tournament-rewards");
    s.h.tap("TournFaqTab");
    s.picture("tournament-help");
}

}  // namespace
