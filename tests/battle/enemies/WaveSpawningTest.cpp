// Waves drawn from the scene's spawn lists: the mix by the wave's last digit, the haulers, the
// staggered entry, the swarm trickle and the removal.
#include <algorithm>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "_scripts/battle/Commander.h"
#include "_scripts/battle/Enemy.h"
#include "_scripts/battle/EnemyManager.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "engine/core/GameObject.h"
#include "tests/support/BattleHarness.h"

namespace {

// Each test loads the battle scene anew, so the spawn lists are the scene's own and no wave is
// left from another test.
class WaveSpawning : public ::testing::Test {
protected:
    WaveSpawning() { h.loadBattle(); }

    // How many of the registry come from each spawn list (haulers by their own key).
    std::map<std::string, int> drawnFrom() {
        EnemyManager& m = h.enemies();
        auto in = [](const std::vector<Enemy*>& list, const Enemy* e) {
            return std::find(list.begin(), list.end(), e) != list.end();
        };
        // A key appears only once an enemy is counted under it. Comparing the whole map therefore
        // also proves that no other kind came, and "other" makes an enemy from an unexpected
        // source visible.
        std::map<std::string, int> counts;
        for (Enemy* e : m.listCurrEnemies) {
            if (in(m.enemies1, e)) ++counts["first"];
            else if (in(m.enemies2, e)) ++counts["second"];
            else if (in(m.enemies3, e)) ++counts["third"];
            else if (in(m.enemies4, e)) ++counts["fourth"];
            else if (in(m.miniBosses, e)) ++counts["mini"];
            else if (in(m.stageBosses, e)) ++counts["stage"];
            else if (e->enemyType == Enemy::kResHauler) ++counts["hauler"];
            else ++counts["other"];
        }
        return counts;
    }

    // Each call adds a new commander and points the towers at it; one placed earlier is no longer
    // the support commander.
    Commander& placeSupportCommander(int row7col3) {
        Commander& c = h.engine().activeScene().createObject("commanderSupport").addComponent<Commander>();
        c.onPlaceNum = 11;
        c.row7_col3 = row7col3;
        h.towers().commanderSupport = &c;
        return c;
    }

    BattleHarness h;
};

// A wave number and the exact counts it must draw, with kinds that stay away left out.
struct Mix {
    int wave;
    std::map<std::string, int> expected;
};

}  // namespace

// Numbers such as 22, 34 and 20990 show that the higher digits do not matter: 10 and 20990 draw
// the same twenty enemies.
TEST_F(WaveSpawning, TheLastDigitDecidesTheMix) {
    const std::vector<Mix> table{
        {1, {{"first", 10}}},
        {22, {{"first", 10}, {"second", 1}}},
        {13, {{"first", 10}, {"second", 2}}},
        {34, {{"first", 10}, {"second", 3}}},
        {5, {{"first", 10}, {"second", 4}, {"mini", 1}}},
        {46, {{"first", 10}, {"second", 4}, {"third", 1}}},
        {57, {{"first", 10}, {"second", 4}, {"third", 2}}},
        {8, {{"first", 10}, {"second", 4}, {"third", 3}}},
        {69, {{"first", 10}, {"second", 4}, {"third", 3}, {"fourth", 1}}},
        {10, {{"first", 10}, {"second", 4}, {"third", 3}, {"fourth", 2}, {"stage", 1}}},
        {20990, {{"first", 10}, {"second", 4}, {"third", 3}, {"fourth", 2}, {"stage", 1}}},
    };
    // Waves 13 and 8 are in the table and would bring haulers, which would add a key to their
    // counts.
    h.gm().settingsResHaulers = false;
    for (const Mix& row : table) {
        h.gm().onWaveNum = row.wave;
        h.enemies().spawnNewWave();
        EXPECT_EQ(drawnFrom(), row.expected) << "wave " << row.wave;
        // The field must be cleared between rows, because a new wave does not start while one is
        // running.
        h.enemies().removeAllEnemies(false);
    }
    EXPECT_EQ(h.enemies().stageBoss, h.enemies().stageBosses.front());
    EXPECT_EQ(h.enemies().miniBoss, h.enemies().miniBosses.front());
}

// A hauler wave brings one hauler plus one for each point of the talent, so talent 2 gives three.
// The setting switched off or a different last digit gives none, even with the talent.
TEST_F(WaveSpawning, HaulersComeOnThreesAndEightsWithTheSettingAndTheTalent) {
    struct Row {
        int wave;
        bool setting;
        int talent;  // -1: no support commander placed
        int haulers;
    };
    for (const Row& row : std::vector<Row>{{3, false, 2, 0}, {3, true, -1, 1}, {8, true, 0, 1},
                                           {13, true, 1, 2}, {3, true, 2, 3}, {4, true, 2, 0}}) {
        h.gm().onWaveNum = row.wave;
        h.gm().settingsResHaulers = row.setting;
        // Clears the commander of the previous row, so that the rows with -1 really run without
        // one.
        h.towers().commanderSupport = nullptr;
        if (row.talent >= 0) placeSupportCommander(row.talent);
        h.enemies().spawnNewWave();
        // Not const, because the lookup below adds a zero when no hauler was drawn.
        auto counts = drawnFrom();
        EXPECT_EQ(counts["hauler"], row.haulers) << "wave " << row.wave << ", talent " << row.talent;
        h.enemies().removeAllEnemies(false);
    }
}

TEST_F(WaveSpawning, WaveThreeHoldsTwelveOrWithEveryHaulerFifteen) {
    h.gm().onWaveNum = 3;
    h.gm().settingsResHaulers = false;
    placeSupportCommander(2);
    h.enemies().spawnNewWave();
    // Ten of the first kind and two of the second. The commander with the full talent is already
    // placed, so it is the setting alone that keeps the haulers out.
    EXPECT_EQ(h.enemies().listCurrEnemies.size(), 12u);
    h.enemies().removeAllEnemies(false);

    h.gm().settingsResHaulers = true;
    h.enemies().spawnNewWave();
    const auto& wave = h.enemies().listCurrEnemies;
    EXPECT_EQ(wave.size(), 15u);
    // The total of 15 could also hide one hauler entered twice and another left out, so each must
    // be found exactly once.
    for (Enemy* hauler : {h.enemies().resHauler, h.enemies().resHauler2, h.enemies().resHauler3})
        EXPECT_EQ(std::count(wave.begin(), wave.end(), hauler), 1);
}

// The first enemy waits 1 s at speed 1 and 0.5 s at speed 2. The gaps between later entries keep
// the same bounds at both speeds.
TEST_F(WaveSpawning, EntriesAreStaggeredFromOneOverTheGameSpeed) {
    for (float speed : {1.0f, 2.0f}) {
        h.gm().gameSpeed = speed;
        h.gm().onWaveNum = 10;
        h.enemies().spawnNewWave();
        std::vector<float> waits;
        for (Enemy* e : h.enemies().listCurrEnemies) {
            waits.push_back(e->waitToMoveTimer);
            EXPECT_EQ(e->onPathNum, 1);
            EXPECT_GT(e->currHp, 0.0);
        }
        // Wave 10 draws 10 + 4 + 3 + 2 + 1 enemies and, with its last digit 0, no haulers.
        ASSERT_EQ(waits.size(), 20u);
        EXPECT_FLOAT_EQ(waits.front(), 1.0f / speed);
        // The registry is expected to be in order of entry, so neighbours can be compared
        // directly. The small tolerance allows for float error in the summed waits.
        for (std::size_t i = 1; i < waits.size(); ++i) {
            EXPECT_GE(waits[i] - waits[i - 1], 0.4f - 1e-5f);
            EXPECT_LE(waits[i] - waits[i - 1], 1.2f + 1e-5f);
        }
        h.enemies().removeAllEnemies(false);
    }
}

TEST_F(WaveSpawning, ARunningWaveIsNeverJoinedButSpecialEnemiesDoNotHoldItBack) {
    h.enemies().spawnNewWave();
    // A copy and not a reference; otherwise the list would be compared with itself after the
    // second call.
    const auto first = h.enemies().listCurrEnemies;
    h.enemies().spawnNewWave();
    EXPECT_EQ(h.enemies().listCurrEnemies, first);

    h.enemies().removeAllEnemies(false);
    h.releaseEnemy("TankBoss1");
    h.enemies().spawnNewWave();
    // Ten enemies of the wave and the tank that was already there.
    EXPECT_EQ(h.enemies().listCurrEnemies.size(), 11u);
    h.enemies().removeAllEnemies(false);
    ASSERT_EQ(h.enemies().listCurrEnemies.size(), 1u) << "the tank stays";
    // With true the special enemies go as well, and the tank is put back at its parking place.
    h.enemies().removeAllEnemies(true);
    EXPECT_TRUE(h.enemies().listCurrEnemies.empty());
    EXPECT_EQ(h.object("TankBoss1").worldPosition().z, -50.0f);
}

TEST_F(WaveSpawning, TheSwarmTricklesOneFreeEnemyEveryThirdOfASecond) {
    h.gm().swarmEnemyActiveTime = 30;
    h.gm().gameSpeed = 1.0f;
    auto swarmOnField = [&] {
        return std::count_if(h.enemies().listCurrEnemies.begin(), h.enemies().listCurrEnemies.end(),
                             [](const Enemy* e) { return e->enemyType == Enemy::kSwarm; });
    };
    // One release every third of a second makes three in the first second.
    h.advance(1.0f);
    EXPECT_EQ(swarmOnField(), 3);
    // The scene holds twelve; none dies, so the trickle stops at twelve.
    h.advance(6.0f);
    // Twelve releases take about four seconds, so these seven would be enough for more if the
    // scene had them.
    EXPECT_EQ(swarmOnField(), 12);
    // Ending the swarm's time stops new releases but leaves those on the field where they are.
    h.gm().swarmEnemyActiveTime = 0;
    h.advance(1.0f);
    EXPECT_EQ(swarmOnField(), 12);
}

// A scene without a DataManager (torn down, or never built) releases no swarm instead of failing.
TEST_F(WaveSpawning, TheSwarmWaitsWithoutADataManager) {
    h.gm().swarmEnemyActiveTime = 30;
    const std::size_t before = h.enemies().listCurrEnemies.size();
    DataManager* data = DataManager::Instance;
    // The pointer is put back before the check, so the harness is torn down with its manager in
    // place again.
    DataManager::Instance = nullptr;
    // The enemy manager is updated directly instead of through a frame, so no other component runs
    // while the pointer is null.
    for (int i = 0; i < 60; ++i) h.enemies().update();
    DataManager::Instance = data;
    EXPECT_EQ(h.enemies().listCurrEnemies.size(), before);
}
