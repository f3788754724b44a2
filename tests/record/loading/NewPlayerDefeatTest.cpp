// A new player (tutorial not done) through defeats: the defeat countdown's pause is lifted after
// the stage starts again, while a pause a tutorial step set holds across a defeat.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "_scripts/battle/Enemy.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "tests/support/BattleHarness.h"

namespace {

BattleHarness::Options newPlayer() { return {.seed = 1, .infoLog = true}; }

int countLines(const BattleHarness& h, const std::string& part) {
    const auto& lines = h.logLines();
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; }));
}

// A new player's game as the tutorial leaves it once Bee stands on slot 3 and the enemies come, in
// its running phase past both kill steps, so no step's pause comes between defeats.
void startAsNewPlayer(BattleHarness& h) {
    h.frame();
    ASSERT_TRUE(h.data().gameIsLoaded);
    h.placeTower("bee", 3);
    h.data().doneTut = false;
    h.ui().doTutorial("upgrade tower 3");
    h.gm().achEnemyKillsValue = 12;
}

TEST(NewPlayerDefeat, TheGameKeepsPlayingAfterEachDefeat) {
    BattleHarness h(newPlayer());
    startAsNewPlayer(h);
    h.advance(150.0f);
    const int killsEarly = h.gm().achEnemyKillsValue;
    ASSERT_GE(countLines(h, "defeat at wave"), 1) << "a lone first tower loses its first stage within 150 s";
    h.advance(1650.0f);
    EXPECT_GT(h.gm().achEnemyKillsValue, 4 * killsEarly);
    EXPECT_GT(countLines(h, "defeat at wave"), 5);
    EXPECT_EQ(h.gm().gameIsPaused, h.shown("DefeatPanel"));
}

TEST(NewPlayerDefeat, ATutorialPauseHoldsAcrossADefeatUntilAStepLiftsIt) {
    BattleHarness h(newPlayer());
    startAsNewPlayer(h);
    ASSERT_TRUE(h.advanceUntil([&] { return h.shown("DefeatPanel"); }, 600.0f));
    h.ui().setTutorialPause(true);
    h.advance(UIManager::kDefeatSeconds + 1.0f);
    ASSERT_FALSE(h.shown("DefeatPanel")) << "the countdown runs during the pause";
    ASSERT_EQ(countLines(h, "defeat at wave"), 1);

    const std::vector<Enemy*> wave = h.waveEnemies();
    ASSERT_FALSE(wave.empty()) << "the stage started again";
    auto positions = [&] {
        std::vector<engine::Vec3> at;
        for (const Enemy* enemy : wave) at.push_back(enemy->gameObject().worldPosition());
        return at;
    };
    const std::vector<engine::Vec3> held = positions();
    h.advance(30.0f);
    EXPECT_TRUE(h.gm().gameIsPaused);
    EXPECT_EQ(positions(), held) << "no enemy moves while the step's pause holds";

    h.ui().setTutorialPause(false);
    EXPECT_TRUE(h.advanceUntil([&] { return positions() != held; }, 30.0f)) << "lifted by the step, the wave moves";
    EXPECT_FALSE(h.gm().gameIsPaused);
}

}  // namespace
