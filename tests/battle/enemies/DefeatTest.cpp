// A wave enemy at the path's end: the stage rolls back, the countdown pauses the game, and the
// stage's first wave starts again; a second enemy arriving meanwhile changes nothing.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "_scripts/battle/Enemy.h"
#include "_scripts/battle/EnemyManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/world/Animator.h"
#include "tests/support/BattleHarness.h"

namespace {

// Each test gets a fresh battle and brings about the defeat by placing an enemy at the path's end
// and running a frame. The wave number has to be set before spawnNewWave, which draws the wave
// from it.
class Defeat : public ::testing::Test {
protected:
    Defeat() {
        h.loadBattle();
        h.gm().gameSpeed = 1.0f;
    }

    // Puts the wave enemy on the last waypoint, heading for the end.
    void atTheEnd(Enemy& e) {
        // The path must already be loaded, since back() on an empty list is undefined. The index
        // of the last waypoint is size - 1, and the position has to match it, so that the next
        // frame finds the enemy arrived.
        const auto& path = h.enemies().pathUseList;
        e.waitToMoveTimer = 0.0f;
        e.isInGameArea = true;
        e.onPathNum = static_cast<int>(path.size()) - 1;
        e.gameObject().setWorldPosition(path.back()->worldPosition());
    }

    BattleHarness h;
};

}  // namespace

// A stage is ten waves and its tenth still belongs to it: 60 falls back to 51, not to 61. A first
// wave maps to itself.
TEST(DefeatRollback, TheWaveFallsBackToTheFirstOfItsTen) {
    const std::vector<std::pair<int, int>> table{{1, 1}, {2, 1}, {9, 1}, {10, 1}, {11, 11}, {51, 51},
                                                 {57, 51}, {60, 51}, {20999, 20991}};
    for (auto [wave, first] : table) EXPECT_EQ(Enemy::firstWaveOfStage(wave), first) << "wave " << wave;
}

TEST_F(Defeat, TheCountdownPausesRollsBackAndReleasesTheStageAgain) {
    h.gm().onWaveNum = 57;
    // The two values differ so that the restore shows: the defeat must bring the base health back
    // from 900 to the 500 kept for the stage.
    h.gm().baseEnemyHp = 900.0;
    h.gm().baseHpAtStage = 500.0;
    h.enemies().spawnNewWave();
    Enemy& runner = *h.enemies().listCurrEnemies.front();
    atTheEnd(runner);
    h.frame();

    EXPECT_TRUE(h.shown("DefeatPanel"));
    EXPECT_EQ(h.text("DefeatTimeText"), "10");
    EXPECT_EQ(h.gm().onWaveNum, 51);
    EXPECT_EQ(h.gm().baseEnemyHp, 500.0);
    EXPECT_EQ(h.gm().statCurrRunWavesFailed, 1);
    EXPECT_EQ(h.sounds(), std::vector<std::string>{"gen_defeat"});
    EXPECT_EQ(runner.animator->currentState(), "Idle");

    // The defeat is handled in one frame and the pause is in force after the next, so the position
    // to compare is taken only now.
    h.frame();
    EXPECT_TRUE(h.gm().gameIsPaused);
    const engine::Vec3 frozen = h.enemies().listCurrEnemies.back()->gameObject().worldPosition();
    h.advance(9.0f);
    EXPECT_EQ(h.enemies().listCurrEnemies.back()->gameObject().worldPosition().z, frozen.z) << "paused";
    // The countdown runs on while the game is paused; otherwise the pause would never end. After 9
    // of its 10 seconds it shows 1.
    EXPECT_EQ(h.text("DefeatTimeText"), "1");

    ASSERT_TRUE(h.advanceUntil([&] { return !h.shown("DefeatPanel"); }, 1.5f));
    // The timer is back at its full length, ready for the next defeat.
    EXPECT_EQ(h.ui().defeatTimer, UIManager::kDefeatSeconds);
    // Wave 51 ends in 1: ten first-kind enemies, freshly released and waiting to enter.
    ASSERT_EQ(h.waveEnemies().size(), 10u);
    for (Enemy* e : h.waveEnemies()) {
        EXPECT_FALSE(e->isInGameArea);
        EXPECT_EQ(e->currHp, 500.0);
    }
    h.frame();
    EXPECT_FALSE(h.gm().gameIsPaused);
}

// Untapped, the panel would stay for ten seconds. The tap leaves at most 1.5, so a wait of 1.6 is
// enough to see it close.
TEST_F(Defeat, ATapShortensTheCountdown) {
    h.enemies().spawnNewWave();
    atTheEnd(*h.enemies().listCurrEnemies.front());
    h.frame();
    h.tap("DefeatPanel");
    EXPECT_LE(h.ui().defeatTimer, 1.5f);
    ASSERT_TRUE(h.advanceUntil([&] { return !h.shown("DefeatPanel"); }, 1.6f));
}

TEST_F(Defeat, RunsOnceWhenSeveralEnemiesReachTheEndBeforeThePause) {
    h.gm().onWaveNum = 18;
    h.enemies().spawnNewWave();
    // This is the live registry and not a copy, so wave[2] below is looked up after the first
    // frame has handled the defeat.
    auto& wave = h.enemies().listCurrEnemies;
    atTheEnd(*wave[0]);
    atTheEnd(*wave[1]);
    h.frame();
    // The pause takes hold only on the next frame; a third arrives in it.
    atTheEnd(*wave[2]);
    h.frame();
    EXPECT_EQ(h.gm().onWaveNum, 11) << "rolled back once, not to 1";
    // The first wave of stage 11 is 11 itself, so a repeated rollback from there would not show in
    // the wave number. The failure counter and the sound count tell one defeat from two.
    EXPECT_EQ(h.gm().statCurrRunWavesFailed, 1);
    EXPECT_EQ(h.gm().lbTrackFalseStart, 1) << "the empty board counts one defeat";
    const std::vector<std::string> played = h.sounds();
    EXPECT_EQ(std::count(played.begin(), played.end(), "gen_defeat"), 1);
}

// Both counters start at 24, so a single defeat has to raise both to 25. The empty board counts
// for one, and the runner arriving with a tenth of its health for the other. Its health is lowered
// after the release, and the toasts are expected in a fixed order.
TEST_F(Defeat, TheSecretTitlesComeAtTheTwentyFifthDefeat) {
    h.gm().lbTrackFalseStart = 24;
    h.gm().lbTrackNeverLucky = 24;
    Enemy& last = h.releaseEnemy("Enemy1_1");
    last.currHp = 0.1 * last.maxHp;
    atTheEnd(last);
    h.frame();
    EXPECT_TRUE(h.gm().lbTitleFalseStart);
    EXPECT_TRUE(h.gm().lbTitleNeverLucky);
    EXPECT_EQ(h.toasts()[0].bonusText, "-10%");
    EXPECT_EQ(h.toasts()[1].bonusText, "-5%");
}
