// What a tower's skills do to the enemy: caps per life, amounts that only grow, and delayed hits
// that belong to one life.
#include <string>

#include "DamageBoard.h"

TEST_F(DamageBoard, cappedEffectsStopAtTheirCapForOneLife) {
    Tower& bee = place("bee");
    Enemy& e = spawn(Enemy::kNormal, 1e9);
    e.onPathNum = 3;
    for (int i = 0; i < 4; ++i) {
        e.applyStun(1.0f);
        e.applyConfuse(1.0f);
        e.doTeleport();
        e.doDrain(0.01f, &bee);
        e.applyCripple(1.0f, &bee);
    }
    EXPECT_EQ(e.stunnedNumTimes, 3);
    EXPECT_FLOAT_EQ(e.stunnedTimer, 0.0001f);  // the third teleport cut the last stun short
    EXPECT_EQ(e.confusedNumTimes, 3);
    EXPECT_EQ(e.teleportedNumTimes, 3);
    EXPECT_EQ(e.drainedNumTimes, 3);
    EXPECT_EQ(e.crippleNumTimes, 3);
    EXPECT_FLOAT_EQ(e.weakenAmt, 3.0f);
    e.initEnemy();
    e.applyStun(1.0f);
    EXPECT_EQ(e.stunnedNumTimes, 1);  // a new life starts from nothing
}

TEST_F(DamageBoard, poisonOnABossIsHalvedAndAWeakerOneOnlyRestartsTheTicks) {
    Tower& scorpion = place("scorpion");
    Tower& oneeyebot = place("oneeyebot", 2);
    Enemy& boss = spawn(Enemy::kMiniBoss, 1000.0);
    boss.applyPoison(0.06f, &scorpion);
    EXPECT_FLOAT_EQ(boss.poisonAmt, 0.03f);
    boss.poisonTimes = 1;
    boss.applyPoison(0.05f, &oneeyebot);
    EXPECT_FLOAT_EQ(boss.poisonAmt, 0.03f);
    EXPECT_EQ(boss.poisonTower, &scorpion);
    EXPECT_EQ(boss.poisonTimes, 3);
    EXPECT_EQ(boss.poisonNumTimes, 1);
}

TEST_F(DamageBoard, rewardTagsCountOncePerTower) {
    Tower& sunflower = place("sunflower");
    Tower& reaper = place("reaper", 2);
    Enemy& e = spawn(Enemy::kNormal, 100.0);
    e.applyGoldLust(1.0f, &sunflower);
    e.applyGoldLust(1.0f, &sunflower);
    e.applyGoldLust(4.0f, &reaper);
    e.applyExpBoost(1.0f, &sunflower);
    EXPECT_FLOAT_EQ(e.goldLustAmt, 5.0f);
    EXPECT_EQ(e.specialSkillTags, 3);
}

TEST_F(DamageBoard, aSkillCountsForTheRecordAndTheSupportCommander) {
    Tower& bee = place("bee");
    Commander& support = placeCommander(&TowerManager::commanderSupport);
    Enemy& e = spawn(Enemy::kNormal, 1000.0);
    e.useSkill(&bee, 1, 100.0, false);  // pierce, 2.5 x skill power
    EXPECT_EQ(1000.0 - e.currHp, std::nearbyint(2.5f * bee.getSkillBonusAmt("null") * 100.0));
    EXPECT_EQ(gm->statCurrRunSkills, 1);
    EXPECT_EQ(gm->achSkillsUsedValue, 1);
    EXPECT_EQ(support.progVal, 1);
}

// Berserk hits wait in real time: they land while the game is paused, and only on the life they
// were aimed at.
TEST_F(DamageBoard, berserkHitsLandWhilePausedOnTheirOwnLifeOnly) {
    Tower& bee = place("bee");
    const float sp = bee.getSkillBonusAmt("null");
    const int hits = static_cast<int>(3.0f * sp);
    Enemy& e = spawn(Enemy::kNormal, 1000.0);
    gm->gameIsPaused = true;
    e.useSkill(&bee, 2, 10.0, false);
    advance(0.0);  // a routine takes its first step on the next frame
    advance(0.35);
    EXPECT_EQ(e.currHp, 1000.0 - 10.0 * hits);

    e.useSkill(&bee, 2, 10.0, false);
    e.initEnemy();
    e.spawnEnemy();  // the next life of the same enemy
    const double fresh = e.currHp;
    advance(0.0);
    advance(0.35);
    EXPECT_EQ(e.currHp, fresh);
}

// A weaker slow only restarts the timer: the speed is recomputed for a stronger slow or the slow's
// end, so after an ended slow of 0.3 a slow of 0.1 leaves the enemy walking unslowed.
TEST_F(DamageBoard, aWeakerSlowRestartsItsTimerWithoutSlowingAgain) {
    layPath();
    Enemy& e = spawn(Enemy::kNormal, 1e9);
    const float unslowed = e.calcUseMoveSpeed();
    e.applySlowSplash(0.3f, 5.0f, 1.0f);
    EXPECT_FLOAT_EQ(e.useMoveSpeed, unslowed * 0.7f);
    eng.time.deltaTime = 0.1f;
    for (int i = 0; i < 60; ++i) e.update();  // six seconds: the slow ended
    EXPECT_FLOAT_EQ(e.useMoveSpeed, unslowed);
    e.applySlowSplash(0.1f, 5.0f, 1.0f);
    EXPECT_FLOAT_EQ(e.slowTimer, 5.0f);
    EXPECT_FLOAT_EQ(e.useMoveSpeed, unslowed) << "the timer runs, the speed stays";
    e.applySlowSplash(0.4f, 5.0f, 1.0f);
    EXPECT_FLOAT_EQ(e.useMoveSpeed, unslowed * 0.6f);
}

// A teleport cuts a stun short: the enemy stands on the first waypoint and walks again a frame later.
TEST_F(DamageBoard, aTeleportedStunnedEnemyWalksAgainOnTheNextFrame) {
    layPath();
    Enemy& e = spawn(Enemy::kNormal, 1e9);
    e.useMoveSpeed = e.calcUseMoveSpeed();
    e.onPathNum = 2;
    e.applyStun(3.0f);
    e.doTeleport();
    EXPECT_EQ(e.onPathNum, 1);
    EXPECT_EQ(e.gameObject().worldPosition(), enemies->pathUseList.front()->worldPosition());
    const engine::Vec3 waypoint = e.gameObject().worldPosition();
    eng.time.deltaTime = 1.0f / 60.0f;
    e.update();
    EXPECT_LE(e.stunnedTimer, 0.0f) << "the stun is over after one frame";
    EXPECT_NE(e.gameObject().worldPosition(), waypoint) << "and it walks in that frame";
}
