// The real battlefield scene: it loads with every binding, holds what the waves need, and a whole
// wave plays through it.
#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "_scripts/battle/Enemy.h"
#include "_scripts/battle/EnemyHpBar.h"
#include "_scripts/battle/EnemyManager.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "platform/Culture.h"
#include "tests/support/BattleHarness.h"
#include "tests/support/DrawingRenderer.h"

TEST(BattleScene, LoadsWithEveryMapAndTheWaveLists) {
    BattleHarness h;
    EXPECT_EQ(h.enemies().enemies1.size(), 10u);
    EXPECT_EQ(h.towers().placementsForest.size(), 10u);
    EXPECT_EQ(h.towers().allTowers.size(), 40u);
}

TEST(BattleScene, AWholeWavePlaysThroughWithATowerOnSlotThree) {
    BattleHarness h;
    h.engine().setRenderer(std::make_unique<DrawingRenderer>());
    h.startBattle();
    Tower& bee = h.placeTower("bee", 3);
    const double goldBefore = h.gm().resGold;
    const auto wave = h.waveEnemies();
    ASSERT_EQ(wave.size(), 10u);

    // Mid-wave: walking enemies carry their bars on screen, the parked ones' bars are far off it.
    ASSERT_TRUE(h.advanceUntil([&] { return wave.back()->isInGameArea; }, 20.0f));
    const engine::Rect screen{0.0f, 0.0f, 1080.0f, 1920.0f};
    const auto walkingNow = h.waveEnemies();
    const auto walker = std::find_if(walkingNow.begin(), walkingNow.end(), [](const Enemy* e) { return e->isInGameArea; });
    ASSERT_NE(walker, walkingNow.end());
    ASSERT_NE((*walker)->enemyHpBar, nullptr);
    ASSERT_NE(h.enemies().stageBosses.front()->enemyHpBar, nullptr);
    const engine::Rect walking = engine::Canvas::rectOf((*walker)->enemyHpBar->gameObject());
    const engine::Rect parked = engine::Canvas::rectOf(h.enemies().stageBosses.front()->enemyHpBar->gameObject());
    EXPECT_TRUE(screen.contains({walking.x, walking.y}));
    EXPECT_FALSE(screen.contains({parked.x, parked.y}));

    ASSERT_TRUE(h.advanceUntil([&] { return h.gm().onWaveNum == 2; }, 60.0f)) << "the tower beats wave 1";
    EXPECT_FALSE(h.shown("DefeatPanel"));
    EXPECT_EQ(bee.statKills, 10);
    EXPECT_GT(h.gm().resGold, goldBefore);
    EXPECT_EQ(h.text("WaveText"), "Wave 2");
    EXPECT_EQ(h.text("GoldText"), h.ui().convertNumberFormat(platform::Culture::format(h.gm().resGold, "0")));
    // Wave 2 is on its way: eleven, among them one of the second kind.
    EXPECT_EQ(h.waveEnemies().size(), 11u);
}

TEST(BattleScene, WithoutTowersTheWaveWalksToTheEndAndTheStageStartsOver) {
    BattleHarness h;
    h.gm().onWaveNum = 3;
    h.startBattle();
    ASSERT_TRUE(h.advanceUntil([&] { return h.shown("DefeatPanel"); }, 60.0f));
    EXPECT_EQ(h.gm().onWaveNum, 1);
    EXPECT_EQ(h.gm().statCurrRunWavesFailed, 1);
    ASSERT_TRUE(h.advanceUntil([&] { return !h.shown("DefeatPanel"); }, 11.0f));
    ASSERT_EQ(h.waveEnemies().size(), 10u) << "wave 1 again";
    ASSERT_TRUE(h.advanceUntil([&] { return h.waveEnemies().front()->isInGameArea; }, 5.0f));
}

// Bosses are clearly tougher than their wave, yet the starting tower alone, never upgraded, beats
// the first stage boss within its first tries (this seed loses the first try). The fight is close:
// across seeds it takes from one to several tries, and every draw the battle adds (a damage
// number's jitter) moves which seed loses how often.
TEST(BattleScene, TheStartingTowerAloneBeatsTheFirstStageBossWithinItsFirstTries) {
    BattleHarness::Options options;
    options.seed = 9;
    BattleHarness h(options);
    h.startBattle();
    h.placeTower("bee", 3);
    ASSERT_TRUE(h.advanceUntil([&] { return h.gm().onWaveNum == 10 && !h.waveEnemies().empty(); }, 120.0f));
    const Enemy& boss = *h.enemies().stageBoss;
    const Enemy& normal = *h.enemies().enemies1.front();
    EXPECT_GE(boss.maxHp, 5.0 * normal.maxHp);
    ASSERT_TRUE(h.advanceUntil([&] { return h.gm().onWaveNum == 11; }, 400.0f));
    EXPECT_LE(h.gm().statCurrRunWavesFailed, 2);
}

TEST(EnemyLife, ATankOrNecromancerStoredDeadComesBackAtFivePercent) {
    struct Row {
        const char* name;
        double GameManager::*curr;
        double GameManager::*max;
        double stored, maxHp, spawned;
    };
    const std::vector<Row> table{
        {"TankBoss1", &GameManager::tankEnemyCurrHp, &GameManager::tankEnemyMaxHp, 0.0, 1000.0, 50.0},
        {"TankBoss1", &GameManager::tankEnemyCurrHp, &GameManager::tankEnemyMaxHp, -3.0, 1010.0, 50.0},
        {"TankBoss1", &GameManager::tankEnemyCurrHp, &GameManager::tankEnemyMaxHp, 400.0, 1000.0, 400.0},
        {"TechBoss1", &GameManager::techEnemyCurrHp, &GameManager::techEnemyMaxHp, 0.0, 3000.0, 150.0},
        {"TechBoss1", &GameManager::techEnemyCurrHp, &GameManager::techEnemyMaxHp, 0.0, 0.0, 1.0},
    };
    for (const Row& row : table) {
        BattleHarness h;
        h.loadBattle();
        h.gm().*row.curr = row.stored;
        h.gm().*row.max = row.maxHp;
        Enemy& e = h.releaseEnemy(row.name);
        EXPECT_EQ(e.currHp, row.spawned) << row.name << " stored at " << row.stored;
        EXPECT_EQ(h.gm().*row.curr, row.spawned) << "the record is repaired too";
        EXPECT_EQ(e.maxHp, row.maxHp);
    }
}
