// The statistics push: what it sends and in what order, when it stays silent, and how the counts
// since the last push survive failures, answers on their way and a record loaded again.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "_scripts/online/LoginManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "tests/record/titledata/SignedInStart.h"

namespace {

using Sent = std::vector<std::pair<std::string, int>>;

Sent sent(BattleHarness& h) {
    Sent out;
    for (const auto& s : h.services().backend.lastStatisticsUpdate()) out.emplace_back(s.name, s.value);
    return out;
}

void setCounts(GameManager& gm, int waves, int prestiges, int kills, int energy) {
    gm.leadTotalWaves = waves;
    gm.leadPrestiges = prestiges;
    gm.leadEnemiesKilled = kills;
    gm.leadEnergyEarned = energy;
}

std::vector<int> counts(const GameManager& gm) {
    return {gm.leadTotalWaves, gm.leadPrestiges, gm.leadEnemiesKilled, gm.leadEnergyEarned};
}

// A push past the throttle, and its answer.
void push(BattleHarness& h, bool tourn = false) {
    GameManagerProbe::updateLeaderboardsTimer(h.gm()) = 999.0f;
    h.gm().updateLeaderboards(tourn);
    h.frame();
}

class StatisticsPush : public ::testing::Test {
protected:
    void SetUp() override {
        signedin::start(h);
        ASSERT_EQ(h.services().backend.statisticsUpdateCount(), 1);  // the loaded game's first frame pushes
    }
    BattleHarness h;
    GameManager& gm() { return h.gm(); }
};

TEST_F(StatisticsPush, SendsTheStatisticsInOrderWithTheTournamentOneLast) {
    gm().currHighestWave = 321;
    gm().achHighestWaveValue = 900;  // the record's best is not the run's
    gm().achEvolutionsValue = 12;
    gm().statGemsMax = 4500;
    gm().tournBracket = 0;
    gm().tournScore = 777;
    setCounts(gm(), 5, 1, 60, 70);
    push(h, true);
    EXPECT_EQ(sent(h), (Sent{{"Highest Wave", 321}, {"Total Waves", 5}, {"Prestiges", 1}, {"Total Evolutions", 12},
                             {"Enemies Killed", 60}, {"Energy Earned", 70}, {"Current Gems", 4500}, {"A_Tourn B0", 777}}));
    EXPECT_EQ(counts(gm()), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_GE(h.ui().updateLeaderboardTimer, 999.0f);
    gm().tournBracket = 7;
    push(h, true);
    EXPECT_EQ(sent(h).back().first, "A_Tourn B7");
    push(h, false);
    EXPECT_EQ(sent(h).size(), 7u);
}

TEST_F(StatisticsPush, TheThrottleTheWaveCapAndAnUnloadedGameSendNothing) {
    platform::LocalBackend& backend = h.services().backend;
    push(h);
    const int pushes = backend.statisticsUpdateCount();
    h.advance(5.0f);
    gm().updateLeaderboards(false);  // 5 s after the last: not even the timer changes
    EXPECT_EQ(backend.statisticsUpdateCount(), pushes);
    EXPECT_GT(GameManagerProbe::updateLeaderboardsTimer(gm()), 4.0f);

    struct Case {
        const char* what;
        int highestWave;
        bool loaded, cover;
    };
    for (const Case c : {Case{"wave 20,999", 20999, true, false}, Case{"not loaded", 10, false, false},
                         Case{"cloud-login cover", 10, true, true}}) {
        gm().currHighestWave = c.highestWave;
        h.data().gameIsLoaded = c.loaded;
        engine::setShown(h.ui().setCloudLoginCover, c.cover);
        setCounts(gm(), 3, 0, 4, 5);
        h.ui().updateLeaderboardTimer = 1.0f;
        GameManagerProbe::updateLeaderboardsTimer(gm()) = 999.0f;
        gm().updateLeaderboards(false);
        h.frame();
        EXPECT_EQ(backend.statisticsUpdateCount(), pushes) << c.what;
        EXPECT_EQ(GameManagerProbe::updateLeaderboardsTimer(gm()) < 1.0f, true) << c.what;  // the throttle restarts
        EXPECT_EQ(counts(gm()), (std::vector<int>{3, 0, 4, 5})) << c.what;
        EXPECT_LT(h.ui().updateLeaderboardTimer, 2.0f) << c.what;
        engine::setShown(h.ui().setCloudLoginCover, false);
        h.data().gameIsLoaded = true;
    }
    gm().currHighestWave = 20998;  // the last wave that still pushes
    push(h);
    EXPECT_EQ(backend.statisticsUpdateCount(), pushes + 1);
}

TEST_F(StatisticsPush, OfflineAndFailedPushesKeepTheCountsForTheNextOne) {
    setCounts(gm(), 2, 0, 10, 20);
    LoginManager::Instance->doDisconnectedChanges(std::nullopt);
    push(h);
    EXPECT_EQ(gm().lastPushOutcome, GameManager::PushOutcome::Offline);
    EXPECT_GE(h.ui().updateLeaderboardTimer, 999.0f);  // whether or not anything went out
    LoginManager::Instance->isConnectedBackend = true;
    h.services().backend.failNext(platform::BackendCall::UpdateStatistics, platform::BackendErrorCode::InternalServerError);
    push(h);
    EXPECT_EQ(gm().lastPushOutcome, GameManager::PushOutcome::Failed);
    EXPECT_TRUE(signedin::logged(h, "failed to update leaderboards"));
    EXPECT_EQ(counts(gm()), (std::vector<int>{2, 0, 10, 20}));
    gm().leadEnemiesKilled += 1;
    push(h);
    EXPECT_EQ(sent(h)[4], (std::pair<std::string, int>{"Enemies Killed", 11}));
    EXPECT_EQ(counts(gm()), (std::vector<int>{0, 0, 0, 0}));
}

// On purpose not the zeroing a push was once specified with: what was earned while the answer
// was on its way goes out with the next push instead of being lost.
TEST_F(StatisticsPush, CountsEarnedWhileTheAnswerIsOnItsWaySurvive) {
    platform::LocalBackend& backend = h.services().backend;
    setCounts(gm(), 4, 1, 100, 50);
    backend.holdAnswers(true);
    push(h);
    gm().leadEnemiesKilled += 3;
    gm().leadEnergyEarned += 7;
    backend.holdAnswers(false);
    backend.releaseHeldAnswers();
    h.frame();
    EXPECT_EQ(counts(gm()), (std::vector<int>{0, 0, 3, 7}));
}

TEST_F(StatisticsPush, AnAnswerForARecordLoadedAgainChangesNothing) {
    platform::LocalBackend& backend = h.services().backend;
    setCounts(gm(), 4, 1, 100, 50);
    backend.holdAnswers(true);
    push(h);
    // The take-over loads the other account's record while the answer is on its way.
    ASSERT_TRUE(gm().loadData(R"({"leadTotalWaves":9,"leadEnemiesKilled":40})"));
    backend.holdAnswers(false);
    backend.releaseHeldAnswers();
    h.frame();
    EXPECT_EQ(gm().leadTotalWaves, 9);
    EXPECT_EQ(gm().leadEnemiesKilled, 40);
    EXPECT_EQ(gm().lastPushOutcome, GameManager::PushOutcome::Sent);
}

TEST_F(StatisticsPush, APrestigeSendsTheOldRunsWaveAndItsPrestige) {
    gm().currHighestWave = 180;
    gm().prestigePointsEarned = 5.0;
    setCounts(gm(), 0, 0, 0, 0);
    GameManagerProbe::updateLeaderboardsTimer(gm()) = 999.0f;
    gm().doPrestige();
    h.frame();
    const Sent out = sent(h);
    ASSERT_EQ(out.size(), 7u);
    EXPECT_EQ(out[0], (std::pair<std::string, int>{"Highest Wave", 180}));
    EXPECT_EQ(out[2], (std::pair<std::string, int>{"Prestiges", 1}));
    EXPECT_EQ(gm().currHighestWave, 0);
    EXPECT_EQ(gm().leadPrestiges, 0);
    EXPECT_GE(h.ui().updateLeaderboardTimer, 999.0f);
}

TEST_F(StatisticsPush, AnEndedTournamentSendsItsScoreOnceBeforeItCloses) {
    gm().tournCurrDate = gm().tournLastDate = "12/19/2026 12:00:00 AM";  // joined yesterday
    gm().tournClaimedReward = false;
    gm().tournActive = true;
    gm().tournBracket = 3;
    gm().tournScore = 5500;
    GameManagerProbe::updateLeaderboardsTimer(gm()) = 999.0f;
    gm().checkTournStatus();
    h.frame();
    EXPECT_EQ(sent(h).back(), (std::pair<std::string, int>{"A_Tourn B3", 5500}));
    EXPECT_EQ(gm().tournStatus, 4);
    const int pushes = h.services().backend.statisticsUpdateCount();
    GameManagerProbe::updateLeaderboardsTimer(gm()) = 999.0f;
    gm().checkTournStatus();  // no longer active: no second push
    EXPECT_EQ(h.services().backend.statisticsUpdateCount(), pushes);
}

TEST_F(StatisticsPush, ARestartAfterTheTournamentSendsTheSavedScoreOnce) {
    // The player quit before the last push of the day; the run that starts the day after is not
    // active in the tournament, yet its saved score has not reached the board.
    gm().tournCurrDate = gm().tournLastDate = "12/19/2026 12:00:00 AM";
    gm().tournClaimedReward = false;
    gm().tournActive = false;
    gm().tournBracket = 14;
    gm().tournScore = 650012345;
    GameManagerProbe::updateLeaderboardsTimer(gm()) = 999.0f;
    gm().checkTournStatus();
    h.frame();
    EXPECT_EQ(sent(h).back(), (std::pair<std::string, int>{"A_Tourn B14", 650012345}));
    EXPECT_EQ(gm().tournStatus, 4);
    const int pushes = h.services().backend.statisticsUpdateCount();
    GameManagerProbe::updateLeaderboardsTimer(gm()) = 999.0f;
    gm().checkTournStatus();
    EXPECT_EQ(h.services().backend.statisticsUpdateCount(), pushes);
}

TEST_F(StatisticsPush, TheFrameDriverPushesAtItsPeriod) {
    const int pushes = h.services().backend.statisticsUpdateCount();
    h.advance(599.0f, 0.25f);
    EXPECT_EQ(h.services().backend.statisticsUpdateCount(), pushes);
    h.advance(2.0f, 0.25f);
    EXPECT_EQ(h.services().backend.statisticsUpdateCount(), pushes + 1);
    EXPECT_EQ(gm().lastPushOutcome, GameManager::PushOutcome::Ok);
}

}  // namespace
