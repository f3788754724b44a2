// The damage intake: what each caller's flags change, execute, weaken and rounding.
#include <cmath>
#include <limits>
#include <string>

#include "DamageBoard.h"

namespace {

// One way of calling takeDamage, with the flags it passes and the results expected from a hit of
// 100. Weakening by half gives 100 * 1.5 = 150, while a hit flagged isPctDmg skips the weaken and
// stays at 100.
struct CallerCase {
    const char* caller;
    bool fromTower, allowSplash, fromSkill, isPctDmg, fromPet;
    double targetLoss;    // of a 100 hit on an enemy with weakenAmt 0.5
    bool neighbourHit;    // the splash reached the enemy beside it
    int farmPayments;     // gold-farm payments of the tower's perk
};

class CallerFlags : public DamageBoard, public ::testing::WithParamInterface<CallerCase> {};

}  // namespace

// A skeleton (a splash tower) with a running gold-farm perk hits an enemy that is weakened by half,
// with a second enemy two units away.
TEST_P(CallerFlags, changeFarmPerksWeakenAndSplash) {
    const CallerCase& c = GetParam();
    Tower& skeleton = place("skeleton");
    // The timer must be above zero for the perk to pay. No time passes in this test, so it cannot
    // run out before the hit.
    skeleton.perkGoldFarmTimer = 10.0f;
    Enemy& target = spawn(Enemy::kNormal, 10000.0, 0.5f);
    Enemy& neighbour = spawn(Enemy::kNormal, 10000.0, 2.5f);
    target.weakenAmt = 0.5f;
    // The payment unit is read from the target itself, and must not be zero: with a unit of 0 the
    // gold check below would hold for any number of payments.
    const double farmUnit = target.getPetPerkGoldDrop();
    ASSERT_GT(farmUnit, 0.0);
    // The splash carries a quarter of the damage per point of skill bonus, capped at the whole
    // hit. A bonus of 1 gives 0.25, and bonuses of 4 and more give 1.
    const float share = std::min(1.0f, skeleton.getSkillBonusAmt("null") * 0.25f);
    const double goldBefore = gm->resGold;

    // A spell has no tower behind it, which the call expresses as a null tower. No perk can be
    // looked up then, so the spell rows expect 0 payments.
    target.takeDamage(100.0, false, c.fromTower ? &skeleton : nullptr, c.allowSplash, c.fromSkill, c.isPctDmg,
                      c.fromPet);

    EXPECT_EQ(target.currHp, 10000.0 - c.targetLoss);
    // The share is taken from what the target lost, after its weaken. The neighbour is not
    // weakened itself, so nothing is multiplied a second time. With a share of 0.25, a loss of 150
    // gives 37.5, which nearbyint takes to the even 38.
    const double neighbourLoss = c.neighbourHit ? std::nearbyint(share * c.targetLoss) : 0.0;
    EXPECT_EQ(neighbour.currHp, 10000.0 - neighbourLoss);
    // Each paying hit adds five units. A plain tower attack pays for the target and again for the
    // splashed neighbour, 2 * 5 = 10 units; a hit without splash pays 5.
    EXPECT_EQ(gm->resGold - goldBefore, c.farmPayments * 5.0 * farmUnit);
}

// The splash hits of a pet's attack are not a pet's: they pay the farm perk.
INSTANTIATE_TEST_SUITE_P(
    Damage, CallerFlags,
    ::testing::Values(CallerCase{"towerAttack", true, true, false, false, false, 150.0, true, 2},
                      CallerCase{"petAttack", true, true, false, false, true, 150.0, true, 1},
                      CallerCase{"splash", true, false, false, false, false, 150.0, false, 1},
                      CallerCase{"skillHit", true, false, true, false, false, 150.0, false, 1},
                      CallerCase{"pctSkillHit", true, false, true, true, false, 100.0, false, 1},
                      CallerCase{"spell", false, false, true, false, false, 150.0, false, 0},
                      CallerCase{"pctSpell", false, false, true, true, false, 100.0, false, 0}),
    [](const auto& p) { return std::string(p.param.caller); });

// The farm perk is tied to the hit, not to the damage: a hit of 0 still pays 2 energy, which goes
// both to the balance and to the count of energy earned.
TEST_F(DamageBoard, supportModeHitPaysTheFarmPerkAndDealsNothing) {
    Tower& bee = place("bee");
    bee.targetSkillSupport = true;
    bee.perkEnergyFactoryTimer = 5.0f;
    Enemy& e = spawn(Enemy::kNormal, 100.0);
    towerHit(e, bee, 0.0);
    EXPECT_EQ(e.currHp, 100.0);
    EXPECT_EQ(gm->resEnergy, 2);
    EXPECT_EQ(gm->leadEnergyEarned, 2);
}

// Health is set to 0 by hand, so no death has been booked before the hit. The hit must not book
// one either: a pending killedEnemy call would pay out for an enemy that was already dead. The
// perk is running, so an energy of 0 means that the hit was turned away.
TEST_F(DamageBoard, deadOrParkedEnemiesTakeNothingAndPayNoFarmPerk) {
    Tower& bee = place("bee");
    bee.perkEnergyFarmTimer = 5.0f;
    Enemy& e = spawn(Enemy::kNormal, 100.0);
    e.currHp = 0.0;
    towerHit(e, bee, 50.0);
    EXPECT_EQ(e.currHp, 0.0);
    EXPECT_EQ(gm->resEnergy, 0);
    EXPECT_FALSE(e.isInvoking("killedEnemy"));
}

namespace {

// One enemy at a given health just before a hit of 1, and whether that hit executes it.
struct ExecuteCase {
    const char* name;
    const char* tower;
    int enemyType;
    double hp;  // of a full health of 10,000
    bool executed;
};

class Execute : public DamageBoard, public ::testing::WithParamInterface<ExecuteCase> {};

}  // namespace

TEST_P(Execute, killsOnlyBelowTheThresholdOfItsKind) {
    const ExecuteCase& c = GetParam();
    Tower& t = place(c.tower);
    // The health values in the table are worked out for a skill bonus of exactly 1. With another
    // bonus the thresholds move and the rows mean nothing, so the test stops here.
    ASSERT_EQ(t.getSkillBonusAmt("null"), 1.0f);
    Enemy& e = spawn(c.enemyType, 10000.0);
    e.currHp = c.hp;
    // The lowest health in the table is 10, so a hit of 1 cannot kill by itself and a dead enemy
    // means an execute. A shade's normal target at 601 drops to 600 and lives: reaching the
    // threshold through this very hit does not count.
    towerHit(e, t, 1.0);
    EXPECT_EQ(e.currHp <= 0.0, c.executed);
    // An execute also leaves one special skill tag on the enemy; an ordinary hit leaves none.
    EXPECT_EQ(e.specialSkillTags, c.executed ? 1 : 0);
}

// Skill power 1: tentaclebot 4 %, shade 6 %, deathmage 8 %, halved off the normal kind, each
// reached exactly; bosses, tanks and necromancers are never executed.
INSTANTIATE_TEST_SUITE_P(
    Damage, Execute,
    ::testing::Values(ExecuteCase{"shadeMiniBoss", "shade", Enemy::kMiniBoss, 500, false},
                      ExecuteCase{"shadeStageBoss", "shade", Enemy::kStageBoss, 100, false},
                      ExecuteCase{"shadeHaulerBelow", "shade", Enemy::kResHauler, 290, true},
                      ExecuteCase{"shadeHaulerAtThreshold", "shade", Enemy::kResHauler, 300, true},
                      ExecuteCase{"shadeHaulerAbove", "shade", Enemy::kResHauler, 301, false},
                      ExecuteCase{"shadeNormalAtThreshold", "shade", Enemy::kNormal, 600, true},
                      ExecuteCase{"shadeNormalAbove", "shade", Enemy::kNormal, 601, false},
                      ExecuteCase{"tentaclebotNormalAtThreshold", "tentaclebot", Enemy::kNormal, 400, true},
                      ExecuteCase{"tentaclebotSwarmAtThreshold", "tentaclebot", Enemy::kSwarm, 200, true},
                      ExecuteCase{"tentaclebotSwarmAbove", "tentaclebot", Enemy::kSwarm, 201, false},
                      ExecuteCase{"deathmageNormalAtThreshold", "deathmage", Enemy::kNormal, 800, true},
                      ExecuteCase{"deathmageNormalAbove", "deathmage", Enemy::kNormal, 801, false},
                      ExecuteCase{"deathmageTank", "deathmage", Enemy::kTank, 10, false},
                      ExecuteCase{"deathmageNecromancer", "deathmage", Enemy::kNecromancer, 10, false},
                      ExecuteCase{"otherTower", "bee", Enemy::kNormal, 10, false}),
    [](const auto& p) { return std::string(p.param.name); });

// At 10 of 10,000 health the enemy is far below the shade's 600, so only the support mode holds
// the execute back. The intake does not zero the damage it is handed: the 1 still lands and leaves
// 9.
TEST_F(DamageBoard, supportModeNeverExecutes) {
    Tower& shade = place("shade");
    shade.targetSkillSupport = true;
    Enemy& e = spawn(Enemy::kNormal, 10000.0);
    e.currHp = 10.0;
    towerHit(e, shade, 1.0);
    EXPECT_EQ(e.currHp, 9.0);
}

namespace {

struct RoundingCase {
    double dmg;
    float weakenAmt;
    bool isPctDmg;
    double loss;
};

class Rounding : public DamageBoard, public ::testing::WithParamInterface<RoundingCase> {};

}  // namespace

TEST_P(Rounding, isHalfToEvenAfterTheWeaken) {
    const RoundingCase& c = GetParam();
    Enemy& e = spawn(Enemy::kNormal, 1000.0);
    e.weakenAmt = c.weakenAmt;
    spellHit(e, c.dmg, c.isPctDmg);
    EXPECT_EQ(1000.0 - e.currHp, c.loss);
}

INSTANTIATE_TEST_SUITE_P(Damage, Rounding,
                         ::testing::Values(RoundingCase{2.5, 0.0f, false, 2.0}, RoundingCase{3.5, 0.0f, false, 4.0},
                                           RoundingCase{0.5, 0.0f, false, 0.0}, RoundingCase{7.0, 0.5f, false, 10.0},
                                           RoundingCase{7.0, 0.5f, true, 7.0}, RoundingCase{100.0, 0.5f, false, 150.0},
                                           RoundingCase{100.0, 0.5f, true, 100.0}));

// The enemy's own weakenAmt is left alone, so the whole bonus comes from the running spell and the
// commander. The commander multiplies the spell's bonus, not the full factor: 0.5 * 1.1 = 0.55,
// and 100 * 1.55 = 155.
TEST_F(DamageBoard, weakenSpellAndCommanderRaiseTheFactor) {
    gm->spellWeakenActiveTime = 5.0f;
    gm->spellWeakenLvl = 5;  // + 0.5
    placeCommander(&TowerManager::commanderDebuff).row5_col2 = 2;  // x 1.1 -> + 0.55
    Enemy& e = spawn(Enemy::kNormal, 1000.0);
    spellHit(e, 100.0);
    EXPECT_EQ(1000.0 - e.currHp, 155.0);
}

// A NaN health would compare false with everything, so a test such as currHp <= 0 could never see
// the enemy die. A NaN hit therefore costs a thousandth of the health, 1e305 of 1e308, and an
// infinite one leaves exactly 0 instead of minus infinity.
TEST_F(DamageBoard, anOverflowingHitKillsWithoutTurningHealthIntoNaN) {
    Enemy& wounded = spawn(Enemy::kNormal, 1e308);
    spellHit(wounded, std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(wounded.currHp, 1e308 - 1e305);
    Enemy& e = spawn(Enemy::kNormal, 1e300);
    spellHit(e, std::numeric_limits<double>::infinity());
    EXPECT_EQ(e.currHp, 0.0);
}

// These two kinds keep their health in GameManager as well, and a later release starts from that
// stored value, so each hit has to write it back. The necromancer's is held in the techEnemy
// fields.
TEST_F(DamageBoard, theWoundedTankAndNecromancerStayOnTheRecord) {
    Enemy& tank = spawn(Enemy::kTank, 5000.0);
    Enemy& necro = spawn(Enemy::kNecromancer, 3000.0);
    spellHit(tank, 1000.0);
    spellHit(necro, 500.0);
    EXPECT_EQ(gm->tankEnemyCurrHp, 4000.0);
    EXPECT_EQ(gm->techEnemyCurrHp, 2500.0);
}
