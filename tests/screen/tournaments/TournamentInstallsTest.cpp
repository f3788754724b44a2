// One tournament played by several installs on one fresh backend directory, one install after
// another, with the backend's clock: they join by taps on Sunday, are ranked together in their
// bracket, and claim by place on Monday; a score saved but never pushed still counts, and the
// next tournament day leaves an unclaimed reward behind.
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "_scripts/online/LeaderboardCell.h"
#include "_scripts/online/LoginManager.h"
#include "_scripts/online/TournamentManager.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/SavedForm.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "platform/Culture.h"
#include "platform/LocalServices.h"
#include "tests/support/BattleHarness.h"

namespace {

using namespace std::chrono;
using nlohmann::ordered_json;

constexpr sys_days kSunday = sys_days{2025y / March / 2};
constexpr sys_days kWednesday = kSunday + days(3);
constexpr int kBracketF = 14;  // all-time highest wave 6,500

sys_seconds at(sys_days day, int h, int m = 0, int s = 0) { return day + hours(h) + minutes(m) + seconds(s); }
std::string dayText(sys_days d) { return platform::Culture::formatDate(sys_seconds(d)); }
std::string statistic(int bracket) { return "A_Tourn B" + std::to_string(bracket); }
int score(int wave, int runSeconds) { return wave * 100000 - runSeconds + 86400; }

struct Scratch {
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("vorlanth-tournament-installs-" + std::to_string(::getpid()));
    Scratch() { std::filesystem::remove_all(root); }
    ~Scratch() { std::filesystem::remove_all(root); }
};

// One install: the program's own start (sign-in, loading, server time) in its own directory on the
// shared backend, at the backend time `now`; a first start plays `record`, a restart its own copy.
struct Install {
    Install(const Scratch& s, const std::string& name, sys_seconds now, sys_days tournamentDay,
            const std::optional<ordered_json>& record = std::nullopt) {
        BattleHarness::Options o;
        o.realStart = true;
        o.dataDir = s.root / name;
        o.backendDir = s.root / "backend";
        if (record) o.startRecord = ordered_json{{"doneTut", true}, {"GameManagerData", *record}}.dump();
        h = std::make_unique<BattleHarness>(o);
        backend().setClock(now);
        // The day in force as the backend's calendar gives it.
        backend().setTitleData("A_TournDate", dayText(tournamentDay));
        loaded = h->advanceUntilLoaded(5.0f);
        h->advance(0.5f);
        // A restart hours later first shows what the time away earned.
        if (h->shown("OffGoldPanel")) h->tap("OffGoldPanelOkButton");
    }
    BattleHarness& harness() { return *h; }
    GameManager& gm() { return h->gm(); }
    platform::LocalBackend& backend() { return h->services().backend; }
    std::string id() const { return LoginManager::Instance->backendPlayerId; }
    TournamentManager& screen() { return *h->object("TournMenu").getComponent<TournamentManager>(); }

    void pollAt(sys_seconds now) {
        backend().setClock(now);
        gm().checkTimes(false);
        h->advance(0.2f);
    }
    // Joins with the mouse: the HUD button, "Play!", Confirm, a map and "Begin\nTournament!".
    void joinByTaps() {
        h->tap("TournHudButton");
        h->advance(0.2f);
        h->tap("TournJoinButton");
        h->tap("TournJoinConfirmButton");
        h->tap("PrestigeMapCell2");
        h->tap("PrestigePanelPrestigeButton");
        joined = h->advanceUntil([&] { return gm().tournStatus == 3; }, 8.0f);
    }
    // The run reaches `wave` after `runSeconds`; `push` sends the statistics as the 300 s push would.
    void reachWave(int wave, int runSeconds, bool push) {
        gm().statCurrRunTime = runSeconds;
        gm().onWaveNum = wave;
        gm().completedWave(true);  // as offline progress counts it: no next wave released
        if (!push) return;
        h->advance(11.0f, 0.1f);  // past the 10 s between two pushes
        gm().updateLeaderboards(true);
        h->advance(0.2f);
    }
    // The board as the backend holds it: player ids in place order and the season.
    struct Board {
        std::vector<std::string> players;
        std::vector<int> values;
        int version = -1;
    };
    Board board(int bracket) {
        Board b;
        backend().getLeaderboard(
            statistic(bracket), 0, 100,
            [&](const platform::LeaderboardResult& r) {
                for (const auto& e : r.entries) {
                    b.players.push_back(e.playerId);
                    b.values.push_back(e.value);
                }
                b.version = r.version;
            },
            nullptr);
        h->engine().mainThread.drain();
        return b;
    }
    // Opens the screen and lets its fetch answer; the player ids of its rows, in order, and the
    // places shown framed.
    std::vector<std::string> openRanking(std::vector<int>* framed = nullptr) {
        h->tap("TournHudButton");
        h->advance(0.3f);
        h->tap("TournRankTab");
        std::vector<std::string> out;
        for (const auto* cell : screen().listCells) {
            if (!cell->leaderBoardCellData) continue;
            out.push_back(cell->leaderBoardCellData->playerId);
            if (framed != nullptr && cell->borderHighlight->activeInHierarchy())
                framed->push_back(cell->leaderBoardCellData->position + 1);
        }
        return out;
    }
    void claim() { h->tap("TournJoinButton"); }
    // The record as the forced backend write left it.
    nlohmann::json backendRecord() {
        const auto stored = h->backendValue(DataManager::kUserDataKey);
        if (!stored) return {};
        encoding::SavedFormError error;
        const auto container = encoding::decodeSavedText(*stored, error);
        if (!container) return {};
        return nlohmann::json::parse(nlohmann::json::parse(*container).at("GameManagerData").get<std::string>());
    }
    void picture(const std::string& name) {
        std::filesystem::create_directories(VORLANTH_TEST_PICTURES);
        h->writeFramePng(std::filesystem::path(VORLANTH_TEST_PICTURES) / (name + ".png"));
    }

    std::unique_ptr<BattleHarness> h;
    bool loaded = false;
    bool joined = false;
};

// A played record (an hour of play) whose run has reached wave 120.
ordered_json readyToJoin(int allTimeWave) {
    return {{"currHighestWave", 120}, {"achHighestWaveValue", allTimeWave}, {"achTimePlayedValue", 3600}};
}

TEST(TournamentInstalls, ABracketIsRankedAcrossInstallsAndClaimedByPlaceTheDayAfter) {
    Scratch s;
    const sys_seconds sundayMorning = at(kSunday, 10);
    std::string idA, idB, idC, idD;
    int sundaySeason15 = -1;

    // B, C and D play on Sunday morning, one after another. C's last score never goes out.
    {
        Install b(s, "B", sundayMorning, kSunday, readyToJoin(6500));
        ASSERT_TRUE(b.loaded);
        b.joinByTaps();
        ASSERT_TRUE(b.joined);
        EXPECT_EQ(b.gm().tournBracket, kBracketF);
        b.reachWave(150, 2000, true);
        idB = b.id();
    }
    {
        Install c(s, "C", sundayMorning, kSunday, readyToJoin(6500));
        ASSERT_TRUE(c.loaded);
        c.joinByTaps();
        ASSERT_TRUE(c.joined);
        c.reachWave(130, 1000, false);
        EXPECT_EQ(c.gm().tournScore, score(130, 1000));
        // C quits before its next push: the record keeps the score, the board does not have it.
        c.harness().advance(1.5f);
        c.harness().engine().sendApplicationQuit();
        idC = c.id();
    }
    {
        Install d(s, "D", sundayMorning, kSunday, readyToJoin(7100));
        ASSERT_TRUE(d.loaded);
        d.joinByTaps();
        ASSERT_TRUE(d.joined);
        EXPECT_EQ(d.gm().tournBracket, 15);
        d.reachWave(160, 1000, true);
        idD = d.id();
        sundaySeason15 = d.board(15).version;
    }

    // A plays last, has twelve others seeded between B and C's saved score, and stays running
    // across midnight.
    Install a(s, "A", sundayMorning, kSunday, readyToJoin(6500));
    ASSERT_TRUE(a.loaded);
    for (int k = 1; k <= 12; ++k) a.backend().addPlayer("Seeded" + std::to_string(k), {{statistic(kBracketF), 14000000 + 1000 * k}});
    a.joinByTaps();
    ASSERT_TRUE(a.joined);
    a.reachWave(150, 1000, true);
    idA = a.id();
    a.pollAt(at(kSunday, 23, 59));
    EXPECT_EQ(a.harness().text("TournHudButtonText"), "0h 1m");
    EXPECT_EQ(a.harness().color("TournHudButtonText"), UIManager::green);
    a.harness().advance(11.0f, 0.1f);
    a.pollAt(at(kSunday + days(1), 0, 0, 30));
    EXPECT_EQ(a.gm().tournStatus, 4);
    EXPECT_EQ(a.harness().text("TournHudButtonText"), "Claim!");
    EXPECT_TRUE(a.harness().shown("TournHudButtonNotif"));
    const Install::Board afterMidnight = a.board(kBracketF);
    ASSERT_FALSE(afterMidnight.players.empty());
    EXPECT_EQ(afterMidnight.players.front(), idA);
    EXPECT_EQ(afterMidnight.values.front(), score(150, 1000));
    EXPECT_EQ(afterMidnight.players.size(), 14u) << "A, B and the twelve: C's score never went out";

    std::vector<int> framed;
    const std::vector<std::string> seenByA = a.openRanking(&framed);
    EXPECT_EQ(framed, std::vector<int>{1});
    a.picture("tournament-installs-ranking");
    a.claim();
    ASSERT_TRUE(a.gm().tournClaimedReward);
    EXPECT_EQ(a.gm().resTournPts, 50000);
    EXPECT_TRUE(a.gm().lbTitleTournChampion);
    EXPECT_EQ(a.harness().text("TournClaimPointsText"), "<color=yellow>+50,000</color> Tournament Points");
    EXPECT_EQ(a.harness().text("TournClaimGemsText"), "<color=yellow>+250</color> Gems");
    EXPECT_EQ(a.gm().tournStatus, 1);
    a.harness().advance(0.3f);
    EXPECT_EQ(a.backendRecord().value("tournClaimedReward", false), true);
    a.h.reset();

    // C comes back on Monday: its saved score goes out first, and it stands last, where the
    // window around it overlaps places 1-10.
    std::vector<std::string> seenByC;
    {
        Install c(s, "C", at(kSunday + days(1), 1), kSunday);
        ASSERT_TRUE(c.loaded);
        EXPECT_EQ(c.gm().tournStatus, 4);
        // The saved score is on the board as soon as the loading ends, before any later answer.
        const Install::Board board = c.board(kBracketF);
        ASSERT_EQ(board.players.size(), 15u);
        EXPECT_EQ(board.players.back(), idC);
        EXPECT_EQ(board.values.back(), score(130, 1000));
        framed.clear();
        seenByC = c.openRanking(&framed);
        ASSERT_EQ(seenByC.size(), 15u);
        EXPECT_EQ(seenByC.front(), idA);
        EXPECT_EQ(seenByC.at(1), idB);
        EXPECT_EQ(seenByC.back(), idC);
        EXPECT_EQ(framed, std::vector<int>{15});
        c.claim();
        EXPECT_EQ(c.harness().text("TournClaimPlaceText"), "You Placed: <color=yellow><size=48>15</size></color>");
        EXPECT_EQ(c.gm().resTournPts, 32000);
        EXPECT_EQ(c.harness().text("TournClaimGemsText"), "<color=yellow>+150</color> Gems");
        EXPECT_FALSE(c.gm().lbTitleTournChampion);
    }
    // B after it sees the same order, its own row framed, D nowhere.
    {
        Install b(s, "B", at(kSunday + days(1), 2), kSunday);
        ASSERT_TRUE(b.loaded);
        framed.clear();
        const std::vector<std::string> seenByB = b.openRanking(&framed);
        EXPECT_EQ(seenByB, seenByC);
        EXPECT_EQ(framed, std::vector<int>{2});
        for (const std::string& id : seenByB) EXPECT_NE(id, idD);
        b.claim();
        EXPECT_EQ(b.gm().resTournPts, 45000);
        EXPECT_EQ(b.harness().text("TournClaimGemsText"), "<color=yellow>+225</color> Gems");
    }
    // D comes back on Wednesday, the next tournament day: it may join again; Sunday's reward is gone.
    {
        Install d(s, "D", at(kWednesday, 0), kWednesday);
        ASSERT_TRUE(d.loaded);
        EXPECT_EQ(d.gm().tournStatus, 2);
        // A backend that starts a season at each tournament day answers Wednesday's empty board;
        // one with monthly seasons still holds Sunday's.
        const Install::Board board = d.board(15);
        if (board.version != sundaySeason15) {
            EXPECT_TRUE(board.players.empty());
        }
        EXPECT_EQ(d.gm().resTournPts, 0);
    }
}

}  // namespace
