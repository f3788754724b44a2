// The kill payout: the table by kind, first-time and replayed bosses, the gold rolls and the order
// of the random draws, the haulers of one wave, and payouts while the game is paused.
#include <cmath>
#include <string>

#include "DamageBoard.h"

namespace {

struct PayoutCase {
    const char* name;
    int enemyType;
    bool replay;       // wave 30 was beaten before (boss paid, run reached it)
    int goldKind;      // the kind whose kill gold is paid; 0 for none
    int baseEnergy;    // before the global bonus of its kind
    int baseGems;
    int baseTechPts;
    int highestBossWaveAfter;
};

class PayoutTable : public DamageBoard, public ::testing::WithParamInterface<PayoutCase> {};

}  // namespace

TEST_P(PayoutTable, paysByKindAndWave) {
    const PayoutCase& c = GetParam();
    gm->onWaveNum = 30;
    gm->highestBossWave = c.replay ? 30 : 20;
    gm->currHighestWave = c.replay ? 30 : 29;
    gm->tankEnemyMaxHp = gm->tankEnemyCurrHp = 1000000.0;
    gm->techEnemyMaxHp = gm->techEnemyCurrHp = 2000000.0;
    gm->calcBaseKillGold();
    const double gold = c.goldKind > 0 ? gm->calcKillGold(c.goldKind, false) : 0.0;
    int energyBonus = 0, gemsBonus = 0, techBonus = 0;
    if (c.baseEnergy > 0) {
        energyBonus = c.enemyType == Enemy::kResHauler ? gm->getResHaulerEnergyGlobalBonus()
                      : c.enemyType == Enemy::kTank    ? gm->getTankEnergyGlobalBonus()
                                                       : gm->getBossEnergyGlobalBonus();
    }
    if (c.baseGems > 0) gemsBonus = gm->getTankGemsGlobalBonus();
    if (c.baseTechPts > 0) techBonus = gm->getTechPtsGlobalBonus();
    const double goldBefore = gm->resGold;
    Enemy& e = spawn(c.enemyType, 10.0);

    spellHit(e, 100.0);
    // The next tank and necromancer grow with the kill just counted.
    const double nextTankHp = gm->calcTankEnemyMaxHp();
    const double nextTechHp = gm->calcTechEnemyMaxHp();
    advance(0.9);

    EXPECT_EQ(gm->resGold - goldBefore, gold);
    EXPECT_EQ(gm->resEnergy, c.baseEnergy > 0 ? c.baseEnergy + energyBonus : 0);
    EXPECT_EQ(gm->resGems, c.baseGems > 0 ? c.baseGems + gemsBonus : 0);
    EXPECT_EQ(gm->resTechPts, c.baseTechPts > 0 ? c.baseTechPts + techBonus : 0);
    EXPECT_EQ(gm->highestBossWave, c.highestBossWaveAfter);
    EXPECT_EQ(gm->statCurrRunEnemiesKilled, 1);
    EXPECT_EQ(gm->statCurrRunHighestGoldDrop, gold);
    if (c.enemyType == Enemy::kTank) {
        EXPECT_EQ(gm->tankEnemyCurrHp, nextTankHp);
    }
    if (c.enemyType == Enemy::kNecromancer) {
        EXPECT_EQ(gm->techEnemyMaxHp, nextTechHp);
    }
    // Paid and parked: the enemy is ready for another life.
    EXPECT_FALSE(e.isInGameArea);
    EXPECT_EQ(e.currHp, 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    Damage, PayoutTable,
    ::testing::Values(PayoutCase{"normal", Enemy::kNormal, false, Enemy::kNormal, 0, 0, 0, 20},
                      PayoutCase{"miniBossFirstTime", Enemy::kMiniBoss, false, Enemy::kMiniBoss, 3, 0, 0, 30},
                      PayoutCase{"miniBossReplayed", Enemy::kMiniBoss, true, Enemy::kNormal, 0, 0, 0, 30},
                      PayoutCase{"stageBossFirstTime", Enemy::kStageBoss, false, Enemy::kStageBoss, 5, 0, 0, 30},
                      PayoutCase{"stageBossReplayed", Enemy::kStageBoss, true, Enemy::kNormal, 0, 0, 0, 30},
                      PayoutCase{"haulerFirstTime", Enemy::kResHauler, false, Enemy::kResHauler, 1, 0, 0, 30},
                      PayoutCase{"haulerReplayed", Enemy::kResHauler, true, Enemy::kNormal, 0, 0, 0, 30},
                      PayoutCase{"swarm", Enemy::kSwarm, false, Enemy::kSwarm, 0, 0, 0, 20},
                      PayoutCase{"tank", Enemy::kTank, false, Enemy::kTank, 50, 10, 0, 20},
                      PayoutCase{"tankInABeatenWave", Enemy::kTank, true, Enemy::kTank, 50, 10, 0, 30},
                      PayoutCase{"necromancer", Enemy::kNecromancer, false, 0, 0, 0, 1, 20}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(DamageBoard, eventTwoDoublesTheBaseEnergyOnly) {
    gm->onWaveNum = 30;
    gm->currHighestWave = 29;
    gm->highestBossWave = 20;
    gm->eventActive = true;
    gm->eventType = 2;
    Enemy& boss = spawn(Enemy::kStageBoss, 10.0);
    boss.energySourceAmt = 3;
    spellHit(boss, 100.0);
    advance(0.9);
    EXPECT_EQ(gm->resEnergy, 2 * (5 + gm->getBossEnergyGlobalBonus()) + 3);
}

TEST_F(DamageBoard, aBeatenWavePaysOnlyTheBlocksSpellsEnergy) {
    gm->onWaveNum = 5;  // the run reached 5
    gm->spellBlocksChanceActiveTime = 10.0f;
    gm->spellBlocksChanceLvl = 30;  // 150 %: always, and two blocks
    Enemy& e = spawn(Enemy::kNormal, 10.0);
    e.energySourceAmt = 4;
    spellHit(e, 100.0);
    advance(0.9);
    EXPECT_EQ(gm->resEnergy, 2);
    EXPECT_EQ(gm->leadEnergyEarned, 2);
}

namespace {

struct RollCase {
    const char* name;
    bool doubled, tenfold;
    double factor;
};

class GoldRolls : public DamageBoard, public ::testing::WithParamInterface<RollCase> {};

}  // namespace

// With both chances at 50 %, a seed is looked for whose first two draws give the wanted rolls.
TEST_P(GoldRolls, doubleIsDrawnFirstAndBothAreAlwaysDrawn) {
    const RollCase& c = GetParam();
    gm->prestigeGoldDrop2x = 25;
    gm->artGoldDrop10x = 50;
    ASSERT_EQ(Enemy::getGold2xChanceGlobalBonus(), 50);
    ASSERT_EQ(Enemy::getGold10xChanceGlobalBonus(), 50);
    std::uint64_t seed = 0;
    for (std::uint64_t s = 1; s < 500 && seed == 0; ++s) {
        engine::Random ref(s);
        const bool a = ref.range(0, 100) < 50;
        const bool b = ref.range(0, 100) < 50;
        if (a == c.doubled && b == c.tenfold) seed = s;
    }
    ASSERT_NE(seed, 0u);
    const double gold = gm->calcKillGold(Enemy::kNormal, false);
    Enemy& e = spawn(Enemy::kNormal, 10.0);
    spellHit(e, 100.0);
    const double before = gm->resGold;
    eng.random.setSeed(seed);
    advance(0.9);
    EXPECT_EQ(gm->resGold - before, std::nearbyint(gold * c.factor));
}

INSTANTIATE_TEST_SUITE_P(Damage, GoldRolls,
                         ::testing::Values(RollCase{"plain", false, false, 1.0}, RollCase{"doubled", true, false, 2.0},
                                           RollCase{"tenfold", false, true, 10.0},
                                           RollCase{"both", true, true, 12.0}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(DamageBoard, aSafeTankTriplesItsGoldWithoutRolling) {
    ui->tankSpawnSafe = true;
    gm->artGoldDrop10x = 100;
    Enemy& tank = spawn(Enemy::kTank, 10.0);
    tank.goldLustAmt = 0.5f;
    const double gold = gm->calcKillGold(Enemy::kTank, false);
    spellHit(tank, 100.0);
    const double before = gm->resGold;
    advance(0.9);
    EXPECT_EQ(gm->resGold - before, std::nearbyint(gold * 1.5 * 3.0));
    EXPECT_EQ(drawsTaken(), 0);
    EXPECT_EQ(gm->statPerfectTankProcs, 1);  // the gold lust
}

TEST_F(DamageBoard, randomDrawsOfAKillComeInOrder) {
    Tower& bee = place("bee");
    Enemy& e = spawn(Enemy::kNormal, 10.0);
    towerHit(e, bee, 100.0);
    EXPECT_EQ(drawsTaken(), 2);  // the two experience rolls, at the death
    eng.random.setSeed(kSeed);
    gm->spellBlocksChanceActiveTime = 10.0f;
    advance(0.9);
    EXPECT_EQ(drawsTaken(), 3);  // the two gold rolls, then the blocks spell
}

// Two haulers of wave 13 die within 0.9 s: both pay as haulers, and the wave counts as a beaten
// hauler wave only with the payout of the second.
TEST_F(DamageBoard, haulersDyingTogetherAreAllPaidAsHaulers) {
    gm->onWaveNum = 13;
    gm->currHighestWave = 12;
    gm->highestBossWave = 10;
    gm->calcBaseKillGold();
    Enemy& first = spawn(Enemy::kResHauler, 10.0);
    Enemy& second = spawn(Enemy::kResHauler, 10.0);
    spawn(Enemy::kNormal, 10.0);  // the wave goes on
    enemies->resHauler = &first;
    enemies->resHauler2 = &second;
    const int energy = 1 + gm->getResHaulerEnergyGlobalBonus();
    const double haulerGold = gm->calcKillGold(Enemy::kResHauler, false);
    const double before = gm->resGold;

    spellHit(first, 100.0);
    advance(0.5);
    spellHit(second, 100.0);
    advance(0.4);
    EXPECT_EQ(gm->resEnergy, energy);
    EXPECT_EQ(gm->highestBossWave, 10);  // the second is dead but not yet paid
    advance(0.5);
    EXPECT_EQ(gm->resEnergy, 2 * energy);
    EXPECT_EQ(gm->resGold - before, 2 * haulerGold);
    EXPECT_EQ(gm->highestBossWave, 13);
}

TEST_F(DamageBoard, aHaulerPaidWhileAnotherStillWalksKeepsTheWaveUnbeaten) {
    gm->onWaveNum = 13;
    gm->currHighestWave = 12;
    gm->highestBossWave = 10;
    Enemy& first = spawn(Enemy::kResHauler, 10.0);
    Enemy& second = spawn(Enemy::kResHauler, 10.0);
    enemies->resHauler = &first;
    enemies->resHauler2 = &second;
    spellHit(first, 100.0);
    advance(0.9);
    EXPECT_EQ(gm->highestBossWave, 10);
    spellHit(second, 100.0);
    advance(0.9);
    EXPECT_EQ(gm->highestBossWave, 13);
    EXPECT_EQ(gm->resEnergy, 2 * (1 + gm->getResHaulerEnergyGlobalBonus()));
}

// Delayed steps run on real time: a kill while the game is paused is paid and ends its wave on the
// frame loop all the same.
TEST_F(DamageBoard, aKillWhilePausedIsPaidAndEndsTheWave) {
    gm->gameIsPaused = true;
    Enemy& e = spawn(Enemy::kNormal, 10.0);
    const double before = gm->resGold;
    spellHit(e, 100.0);
    for (int frame = 0; frame < 11; ++frame) eng.runFrame(0.1f);
    EXPECT_GT(gm->resGold, before);
    EXPECT_EQ(gm->onWaveNum, 7);
}
