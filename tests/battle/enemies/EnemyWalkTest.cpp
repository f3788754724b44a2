// One enemy on the forest path: its speed by kind, the entry, walking waypoint by waypoint, the
// confusion, the quiet end of kinds 5 to 7 and the tap that marks it.
#include <cmath>

#include <gtest/gtest.h>

#include "_scripts/battle/Enemy.h"
#include "_scripts/battle/EnemyManager.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "engine/world/Animator.h"
#include <algorithm>
#include "engine/core/GameObject.h"
#include "tests/support/BattleHarness.h"

namespace {

class EnemyWalk : public ::testing::Test {
protected:
    EnemyWalk() {
        h.loadBattle();
        h.gm().gameSpeed = 1.0f;
    }

    engine::Vec3 waypoint(std::size_t n) { return h.enemies().pathUseList.at(n)->worldPosition(); }
    std::size_t waypointCount() { return h.enemies().pathUseList.size(); }

    BattleHarness h;
};

// Distance of p from the segment a-b on the ground.
float offSegment(engine::Vec3 p, engine::Vec3 a, engine::Vec3 b) {
    const engine::Vec3 ab = b - a;
    float t = engine::dot(p - a, ab) / engine::dot(ab, ab);
    t = std::clamp(t, 0.0f, 1.0f);
    return engine::Vec3::distance(p, a + ab * t);
}

}  // namespace

TEST_F(EnemyWalk, SpeedsByKind) {
    struct Row {
        const char* name;
        float speed;
    };
    for (const Row& row : {Row{"Enemy1_1", 4.0f}, Row{"StageBoss1", 4.0f}, Row{"SwarmEnemy1", 5.4f},
                           Row{"TankBoss1", 2.4f}, Row{"TechBoss1", 3.2f}}) {
        Enemy& e = h.releaseEnemy(row.name);
        EXPECT_FLOAT_EQ(e.useMoveSpeed, row.speed) << row.name;
    }
}

TEST_F(EnemyWalk, EntersAtTheFirstWaypointAfterItsWait) {
    Enemy& e = h.releaseEnemy("Enemy1_1", 0.5f);
    h.advance(0.4f);
    EXPECT_FALSE(e.isInGameArea);
    EXPECT_EQ(e.gameObject().worldPosition().z, -50.0f);
    h.advanceUntil([&] { return e.isInGameArea; }, 0.2f);
    EXPECT_TRUE(e.isInGameArea);
    EXPECT_LT(engine::Vec3::distance(e.gameObject().worldPosition(), waypoint(0)), 4.0f * 0.02f);
    EXPECT_EQ(e.animator->currentState(), "Move");
}

TEST_F(EnemyWalk, NeverPassesAWaypointAndTakesAtMostOneAFrame) {
    // Long frames at a high game speed: every step could cross a whole leg of the path.
    h.gm().gameSpeed = 10.0f;
    Enemy& e = h.releaseEnemy("SwarmEnemy1");
    h.frame();
    int previous = e.onPathNum;
    while (h.enemies().listCurrEnemies.size() == 1) {
        const engine::Vec3 before = e.gameObject().worldPosition();
        h.frame(1.0f / 3.0f);
        if (e.currHp <= 0.0) break;  // it reached the end and was parked in this frame
        const engine::Vec3 p = e.gameObject().worldPosition();
        ASSERT_LE(e.onPathNum - previous, 1);
        // It stands on the leg it walked, at worst on the waypoint it reached.
        const std::size_t target = static_cast<std::size_t>(previous);
        EXPECT_LT(offSegment(p, before, waypoint(target)), 1e-3f);
        if (e.onPathNum > previous) {
            EXPECT_LT(engine::Vec3::distance(p, waypoint(target)), 0.15f);
        }
        previous = e.onPathNum;
    }
    EXPECT_EQ(previous, static_cast<int>(waypointCount()) - 1);
    EXPECT_TRUE(h.enemies().listCurrEnemies.empty());
}

TEST_F(EnemyWalk, SwarmTankAndNecromancerLeaveQuietlyAtTheEnd) {
    h.gm().tankEnemyMaxHp = 1000.0;
    h.gm().tankEnemyCurrHp = 500.0;
    h.gm().gameSpeed = 10.0f;
    Enemy& tank = h.releaseEnemy("TankBoss1");
    Enemy& swarm = h.releaseEnemy("SwarmEnemy1");
    const int wave = h.gm().onWaveNum;
    ASSERT_TRUE(h.advanceUntil([&] { return h.enemies().listCurrEnemies.empty(); }, 60.0f));
    EXPECT_EQ(tank.currHp, 0.0);
    EXPECT_EQ(swarm.gameObject().worldPosition().z, -50.0f);
    EXPECT_FALSE(h.shown("DefeatPanel"));
    EXPECT_EQ(h.gm().onWaveNum, wave);
    EXPECT_EQ(h.gm().tankEnemyCurrHp, 500.0) << "the wounded health waits for the next call";
}

TEST_F(EnemyWalk, AConfusedEnemyTurnsBackAndWalksOnFromTheEntry) {
    Enemy& e = h.releaseEnemy("Enemy1_1");
    ASSERT_TRUE(h.advanceUntil([&] { return e.onPathNum == 3; }, 20.0f));
    e.confusedTimer = 100.0f;
    e.onPathNum = 2;  // as a confusion turns it back
    ASSERT_TRUE(h.advanceUntil([&] { return e.onPathNum == 0; }, 20.0f));
    ASSERT_TRUE(h.advanceUntil([&] { return e.onPathNum == 1; }, 20.0f));
    EXPECT_EQ(e.confusedTimer, 0.0f) << "the entry ends the confusion";
    EXPECT_LT(engine::Vec3::distance(e.gameObject().worldPosition(), waypoint(0)), 0.15f);
}

TEST_F(EnemyWalk, StunAndFreezeHoldIt) {
    Enemy& e = h.releaseEnemy("Enemy1_1");
    h.advance(0.5f);
    auto heldFor = [&](float seconds) {
        const engine::Vec3 p = e.gameObject().worldPosition();
        h.advance(seconds);
        return engine::Vec3::distance(p, e.gameObject().worldPosition()) == 0.0f;
    };
    e.stunnedTimer = 0.5f;
    EXPECT_TRUE(heldFor(0.45f));
    h.advance(0.1f);
    EXPECT_FALSE(heldFor(0.1f)) << "the stun has run out";
    e.freezeTimer = 1.0f;
    EXPECT_TRUE(heldFor(0.9f));
    h.advance(0.15f);
    EXPECT_FALSE(heldFor(0.1f)) << "the freeze has run out";
    EXPECT_EQ(e.animator->currentState(), "Move");
}

TEST_F(EnemyWalk, ATapMarksTheEnemyForTheTowersButNotDuringTheTutorial) {
    Enemy& e = h.releaseEnemy("Enemy1_1");
    // On the path's second row, clear of the HUD's button columns.
    ASSERT_TRUE(h.advanceUntil([&] { return e.onPathNum == 4; }, 20.0f));
    h.data().doneTut = false;
    h.tap("Enemy1_1");
    EXPECT_EQ(h.towers().targetEnemy, nullptr);
    h.data().doneTut = true;
    h.tap("Enemy1_1");
    EXPECT_EQ(h.towers().targetEnemy, &e);
    ASSERT_TRUE(h.shown("TargetEnemyIcon"));
    EXPECT_FLOAT_EQ(h.object("TargetEnemyIcon").worldPosition().y, 0.051f);
    // The reset clears the mark.
    e.initEnemy();
    EXPECT_EQ(h.towers().targetEnemy, nullptr);
    EXPECT_FALSE(h.shown("TargetEnemyIcon"));
}
