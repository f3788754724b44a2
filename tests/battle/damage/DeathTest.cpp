// The kill bookkeeping: who learns from a kill, the counters, and the two delayed steps.
#include <string>

#include "DamageBoard.h"

namespace {

// One kill scenario: the wave it happens in, the kind of enemy, and whether the tower, the run
// total and the DPS commander gain from it.
struct KillExpCase {
    const char* name;
    int wave;  // the run has beaten wave 5
    int enemyType;
    bool learns;
};

// Each case gets its own board, so the generator starts again from kSeed and drawsTaken() counts
// that case's draws alone.
class KillCredit : public DamageBoard, public ::testing::WithParamInterface<KillExpCase> {};

}  // namespace

// The kill itself is credited in every case; only the experience, the commander's progress and the
// two draws depend on learns.
TEST_P(KillCredit, onlyInAnUnbeatenWaveOrForSpecialEnemies) {
    const KillExpCase& c = GetParam();
    gm->onWaveNum = c.wave;
    // DamageBoard computed the base for wave 6, so it is computed again once the case has set its
    // own wave.
    gm->calcBaseKillExp();
    Tower& bee = place("bee");
    Commander& dps = placeCommander(&TowerManager::commanderDps);
    const double exp = gm->calcKillExp(c.enemyType, false);
    // Zero experience would make the taught and untaught cases look alike, and an amount that
    // fills the bar could be cut off.
    ASSERT_GT(exp, 0.0);
    ASSERT_LT(exp, bee.evolveNextExp);
    Enemy& e = spawn(c.enemyType, 10.0);

    towerHit(e, bee, 100.0);

    EXPECT_EQ(bee.statKills, 1);
    EXPECT_EQ(gm->leadEnemiesKilled, 1);
    EXPECT_EQ(bee.evolveCurrExp, c.learns ? exp : 0.0);
    EXPECT_EQ(gm->statCurrRunExp, c.learns ? exp : 0.0);
    EXPECT_EQ(dps.progVal, c.learns ? 1 : 0);  // a level-0 commander needs 1: capped there
    // The two experience rolls are drawn only for a kill that teaches.
    EXPECT_EQ(drawsTaken(), c.learns ? 2 : 0);
}

// DamageBoard sets the highest wave to 5, so waves 4 and 5 count as beaten and 6 does not. Names
// become part of the test names: they must be unique, with letters, digits or underscores only.
INSTANTIATE_TEST_SUITE_P(Damage, KillCredit,
                         ::testing::Values(KillExpCase{"normalUnbeaten", 6, Enemy::kNormal, true},
                                           KillExpCase{"normalBeaten", 5, Enemy::kNormal, false},
                                           KillExpCase{"bossBeaten", 5, Enemy::kMiniBoss, false},
                                           KillExpCase{"haulerBeaten", 4, Enemy::kResHauler, false},
                                           KillExpCase{"swarmBeaten", 5, Enemy::kSwarm, true},
                                           KillExpCase{"tankBeaten", 5, Enemy::kTank, true},
                                           KillExpCase{"necromancerBeaten", 5, Enemy::kNecromancer, true}),
                         [](const auto& p) { return std::string(p.param.name); });

// Wave 6 is unbeaten, so the same kill by a tower would teach; spellHit passes no tower, which
// leaves nobody to credit.
TEST_F(DamageBoard, aSpellKillCountsButTeachesNobody) {
    Tower& bee = place("bee");
    Enemy& e = spawn(Enemy::kNormal, 10.0);
    spellHit(e, 100.0);
    EXPECT_EQ(bee.statKills, 0);
    EXPECT_EQ(gm->achEnemyKillsValue, 1);
    // drawsTaken() takes a draw itself, so ask it once per seeding, after everything else.
    EXPECT_EQ(drawsTaken(), 0);
}

TEST_F(DamageBoard, bothExperienceRollsGiveTwelveTimes) {
    gm->prestigeKillExp2x = 100;
    placeCommander(&TowerManager::commanderSpecial).row6_col3 = 100;
    gm->calcBaseKillExp();
    Tower& bee = place("bee");
    // Leaves room in the bar for the whole twelvefold gain.
    bee.evolveNextExp = 1e12;
    const double exp = gm->calcKillExp(Enemy::kNormal, false);
    towerHit(spawn(Enemy::kNormal, 10.0), bee, 100.0);
    EXPECT_EQ(bee.evolveCurrExp, 12.0 * exp);
}

TEST_F(DamageBoard, aFullBarCountsTheKillButTakesNothing) {
    Tower& bee = place("bee");
    bee.evolveCurrExp = bee.evolveNextExp;
    towerHit(spawn(Enemy::kNormal, 10.0), bee, 100.0);
    EXPECT_EQ(bee.statKills, 1);
    EXPECT_EQ(bee.evolveCurrExp, bee.evolveNextExp);
    // The run's total stays at zero too, although wave 6 would teach: experience that the tower
    // can't take isn't counted there.
    EXPECT_EQ(gm->statCurrRunExp, 0.0);
}

TEST_F(DamageBoard, aDeadEnemyLeavesTheRegistryAndIsPaidAfterNineTenths) {
    Enemy& e = spawn(Enemy::kNormal, 10.0);
    // Stays alive, so the registry keeps one entry and the wave can't end during the payout check.
    spawn(Enemy::kNormal, 10.0);
    const double gold = gm->resGold;
    spellHit(e, 100.0);
    EXPECT_EQ(e.currHp, 0.0);
    EXPECT_EQ(enemies->listCurrEnemies.size(), 1u);
    EXPECT_FALSE(e.isInvoking("getNewWave"));  // a wave enemy is still alive
    advance(0.89);
    EXPECT_EQ(gm->resGold, gold);
    EXPECT_TRUE(e.awaitsPayout);
    advance(0.01);
    EXPECT_GT(gm->resGold, gold);
    EXPECT_FALSE(e.awaitsPayout);
}

TEST_F(DamageBoard, theLastWaveEnemyEndsTheWaveOneSecondAfterItsDeath) {
    Enemy& swarm = spawn(Enemy::kSwarm, 10.0);
    Enemy& last = spawn(Enemy::kNormal, 10.0);
    spellHit(last, 100.0);
    EXPECT_TRUE(last.isInvoking("getNewWave"));  // the swarm enemy still walking does not hold it up
    advance(0.99);
    EXPECT_EQ(gm->onWaveNum, 6);
    // The payout, due at 0.9 s, has already run by now; the new wave starts at 1.0 s.
    advance(0.01);
    EXPECT_EQ(gm->onWaveNum, 7);
    EXPECT_EQ(swarm.currHp, 10.0);
}

TEST_F(DamageBoard, aSwarmDeathNeverEndsTheWave) {
    Enemy& swarm = spawn(Enemy::kSwarm, 10.0);
    spellHit(swarm, 100.0);
    EXPECT_TRUE(enemies->listCurrEnemies.empty());
    EXPECT_FALSE(swarm.isInvoking("getNewWave"));
    // Twice the delay a wave's end needs, so a late call would show as well.
    advance(2.0);
    EXPECT_EQ(gm->onWaveNum, 6);
    EXPECT_EQ(gm->achSwarmKillsValue, 1);
}

TEST_F(DamageBoard, killTitlesUnlockOnceAtTheirThreshold) {
    gm->achTankKillsValue = 324;
    // Already equal to the total the bird reaches, 24999999 + 1, so the title unlocks while the
    // tracked number stays as it is.
    gm->lbTrackPredator = 25000000;
    Tower& bird = place("bird");
    bird.statKills = 24999999;
    towerHit(spawn(Enemy::kTank, 10.0), bird, 100.0);
    EXPECT_TRUE(gm->lbTitleTankKills);
    EXPECT_TRUE(gm->lbTitlePredator);
    EXPECT_EQ(gm->lbTrackPredator, 25000000);
    // The tower's titles come before those of the kill counters; the newest notice is on top.
    EXPECT_EQ(toasts()[1].desc,
              "Unlocked the <b><color=yellow>'Predator'</color></b> <b><color=cyan>Secret</color></b> Leaderboard "
              "Title!");
    EXPECT_EQ(toasts()[0].desc,
              "Unlocked the <b><color=yellow>'General'</color></b> <b><color=cyan>Challenge</color></b> Leaderboard "
              "Title!");
}

TEST_F(DamageBoard, theEnemyKillsLadderClimbsOneLevelPerKill) {
    // From level 2, one kill gives level 3 and not 4, even though the count is enough for both.
    gm->achEnemyKillsValue = 10000000;  // past two needs at once
    gm->lbTitleKillExpLvl = 2;
    spellHit(spawn(Enemy::kNormal, 10.0), 100.0);
    EXPECT_EQ(gm->lbTitleKillExpLvl, 3);
    EXPECT_FLOAT_EQ(gm->lbTitleKillExpBoost, 0.07f);
    EXPECT_EQ(toasts()[0].bonusText, "+7%");
}
