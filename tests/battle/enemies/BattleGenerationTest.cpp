// A battle ends when every enemy is removed (a prestige, a cloud take-over) or a record is loaded:
// the payouts and wave ends it still had scheduled never reach the battle that follows, its dying
// enemies are parked unpaid, and a kill of the new battle pays once.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "_scripts/battle/Enemy.h"
#include "_scripts/battle/EnemyManager.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/SavedForm.h"
#include "engine/core/GameObject.h"
#include "tests/support/BattleHarness.h"

namespace {

// The record on the device that a reload brings back: wave 7 (10 + 4 + 2 enemies) and some gold.
constexpr int kStoredWave = 7;
constexpr std::size_t kStoredWaveSize = 16;
constexpr double kStoredGold = 1234.0;

void storeRecord(BattleHarness& h) {
    const nlohmann::ordered_json record{{"onWaveNum", kStoredWave}, {"resGold", kStoredGold}};
    const nlohmann::ordered_json container{{"doneTut", true}, {"GameManagerData", record.dump()}};
    h.data().preferences->setString(DataManager::kUserDataKey, encoding::encodeSavedForm(container.dump()));
}

// Every wave enemy of the registry dies at once, as a spell would kill it.
void killTheWave(BattleHarness& h) {
    for (Enemy* e : h.waveEnemies()) e->takeDamage(e->currHp, false, nullptr, false, true, false, false);
}

// The ways a battle ends while its last kill still waits for its payout and wave end.
struct EndOfBattle {
    const char* name;
    std::function<void(BattleHarness&)> end;
    int waveAfter;
    std::size_t waveSize;
};

const EndOfBattle kEnds[] = {
    {"cloudTakeOver",
     [](BattleHarness& h) {
         h.enemies().removeAllEnemies(true);
         h.data().gameIsLoaded = false;
         h.data().loadData();
     },
     kStoredWave, kStoredWaveSize},
    {"recordLoad",
     [](BattleHarness& h) {
         h.data().gameIsLoaded = false;
         h.data().loadData();
     },
     kStoredWave, kStoredWaveSize},
    {"prestige",
     [](BattleHarness& h) {
         h.enemies().removeAllEnemies(true);
         h.gm().onWaveNum = 1;
         h.enemies().spawnNewWave();
     },
     1, 10},
};

// Every enemy of the registry is alive, and every other one is parked with nothing pending.
void expectNoEnemyLeftBehind(BattleHarness& h) {
    const auto& registry = h.enemies().listCurrEnemies;
    for (const Enemy* e : registry) EXPECT_GT(e->currHp, 0.0) << e->gameObject().name() << " stuck in the registry";
    for (const char* list : {"Enemy1_1", "Enemy1_10", "Enemy2_1", "Enemy3_1", "Enemy4_1", "MiniBoss1"}) {
        const Enemy& e = h.component<Enemy>(list);
        if (std::find(registry.begin(), registry.end(), &e) != registry.end()) continue;
        EXPECT_FALSE(e.awaitsPayout) << list;
        EXPECT_EQ(e.gameObject().worldPosition().z, -50.0f) << list << " lies on the field";
    }
}

class BattleGeneration : public ::testing::TestWithParam<EndOfBattle> {};

TEST_P(BattleGeneration, TheLastKillOfAnEndedBattleNeitherPaysNorEndsAWave) {
    const EndOfBattle& c = GetParam();
    BattleHarness h;
    h.gm().onWaveNum = 5;  // with the mini boss, whom the next wave does not draw again
    h.startBattle();
    storeRecord(h);
    // All on the field, so a dead one left unparked would lie there.
    for (Enemy* e : h.waveEnemies()) e->waitToMoveTimer = 0.01f;
    h.advance(0.5f);
    ASSERT_TRUE(h.component<Enemy>("MiniBoss1").isInGameArea);
    killTheWave(h);
    h.advance(0.5f);
    c.end(h);
    ASSERT_TRUE(h.data().gameIsLoaded);
    const double gold = h.gm().resGold;
    const int paid = h.gm().statCurrRunEnemiesKilled;
    if (c.waveAfter == kStoredWave) {
        EXPECT_EQ(gold, kStoredGold);
    }

    h.advance(1.0f);  // past the old payouts (0.9 s) and wave end (1.0 s)
    EXPECT_EQ(h.gm().resGold, gold) << "no payout";
    EXPECT_EQ(h.gm().statCurrRunEnemiesKilled, paid);
    EXPECT_EQ(h.gm().onWaveNum, c.waveAfter) << "no extra wave";
    EXPECT_EQ(h.waveEnemies().size(), c.waveSize);
    expectNoEnemyLeftBehind(h);

    // A kill of the new battle pays once and ends its wave once.
    const double killGold = std::nearbyint(h.gm().calcKillGold(Enemy::kNormal, false));
    const std::size_t killed = h.waveEnemies().size();
    killTheWave(h);
    h.advance(1.1f);
    EXPECT_EQ(h.gm().statCurrRunEnemiesKilled, paid + static_cast<int>(killed));
    EXPECT_EQ(h.gm().resGold, gold + killGold * static_cast<double>(killed));
    EXPECT_EQ(h.gm().onWaveNum, c.waveAfter + 1);
    h.advance(2.0f);
    EXPECT_EQ(h.gm().onWaveNum, c.waveAfter + 1);
    expectNoEnemyLeftBehind(h);
}

INSTANTIATE_TEST_SUITE_P(Battle, BattleGeneration, ::testing::ValuesIn(kEnds),
                         [](const auto& p) { return std::string(p.param.name); });

// The old wave's enemies, parked by the take-over and drawn into the loaded wave, die again before
// their old payout would have fallen due: each pays once, when its new death's payout is due.
TEST(BattleGeneration, AnEnemyKilledAgainInTheNewBattlePaysOnlyForItsNewDeath) {
    BattleHarness h;
    h.startBattle();
    storeRecord(h);
    killTheWave(h);
    h.advance(0.3f);
    kEnds[0].end(h);
    const double killGold = std::nearbyint(h.gm().calcKillGold(Enemy::kNormal, false));
    const std::size_t killed = h.waveEnemies().size();
    killTheWave(h);

    h.advance(0.8f);  // the old payouts and wave end were due; the new ones are not
    EXPECT_EQ(h.gm().resGold, kStoredGold);
    EXPECT_EQ(h.gm().onWaveNum, kStoredWave);
    h.advance(0.3f);
    EXPECT_EQ(h.gm().resGold, kStoredGold + killGold * static_cast<double>(killed));
    EXPECT_EQ(h.gm().onWaveNum, kStoredWave + 1);
    expectNoEnemyLeftBehind(h);
}

// A wave drawn while an enemy still waits for its payout leaves it out: the payout would park it
// in the middle of the wave.
TEST(BattleGeneration, AWaveLeavesOutTheEnemiesStillWaitingForTheirPayout) {
    BattleHarness h;
    h.startBattle();
    killTheWave(h);
    h.gm().onWaveNum = 2;  // ten of the first kind and one of the second
    h.enemies().spawnNewWave();
    const auto wave = h.waveEnemies();
    ASSERT_EQ(wave.size(), 1u) << "the ten dead ones are still unpaid";
    EXPECT_FALSE(wave.front()->awaitsPayout);
    h.advance(1.5f);
    EXPECT_EQ(h.waveEnemies(), wave);
    expectNoEnemyLeftBehind(h);
}

}  // namespace
