/*
 * Drives real towers on the headless board in fixed steps of 0.02 s and compares the outcome with
 * hand arithmetic. Most tests place one tower with 100 damage, range 5 and no crits beside an
 * enemy one unit away, run some steps and read the enemy's savedHp. That value falls at the moment
 * of an attack, before the hit lands, so the number of attacks can be read from it without
 * waiting. Enemies with 1e6 health or more outlast the attacks and stay valid targets throughout.
 */
#include "AttackBoard.h"
#include "engine/core/Random.h"

namespace {

// An interval of 0.001 s would fit 20 attacks into one 0.02 s step, yet five steps book exactly 5
// x 100. Later tests rely on this to get one attack per step.
TEST_F(AttackBoard, OneAttackPerPhysicsStepHoweverShortTheInterval) {
    Tower& tower = placeTower("bee");
    tower.useAttSpeed = 0.001f;
    Enemy& enemy = addEnemy({1, 0, 0}, 1e6);
    runSteps(5);
    EXPECT_EQ(enemy.savedHp, 1e6 - 5 * 100.0);
}

// The attacks alternate between gaps of two and three steps, because the time overshot by one
// attack shortens the wait for the next.
TEST_F(AttackBoard, TheIntervalRemainderCarriesOver) {
    Tower& tower = placeTower("bee");
    tower.useAttSpeed = 0.05f;  // 2.5 steps
    Enemy& enemy = addEnemy({1, 0, 0}, 1e6);
    runSteps(100);
    // The first attack at once, then one every 2.5 steps: 40 in 100 steps. A timer reset to the
    // whole interval would wait 3 steps each time (34).
    EXPECT_EQ(enemy.savedHp, 1e6 - 40 * 100.0);
}

TEST_F(AttackBoard, OverdriveAttacksEveryTenthOfAGameSecond) {
    Tower& tower = placeTower("bee");
    tower.useAttSpeed = 100.0f;
    tower.perkOverdriveTimer = 10.0f;
    gm->gameSpeed = 2.0f;
    Enemy& enemy = addEnemy({1, 0, 0}, 1e6);
    runSteps(25);  // 1 game second at speed 2: the first attack, then one every 0.1 s
    EXPECT_EQ(enemy.savedHp, 1e6 - 10 * 100.0);
}

// The timer stays at or below zero while nobody is in range, so an enemy that appears is hit on
// the very next step and not after another interval.
TEST_F(AttackBoard, NoTargetKeepsTheAttackReadyForTheFirstStepThatFindsOne) {
    Tower& tower = placeTower("bee");
    runSteps(100);
    EXPECT_LE(tower.attSpeedTimer, 0.0f);
    Enemy& enemy = addEnemy({1, 0, 0});
    runSteps(1);
    EXPECT_EQ(enemy.savedHp, 900.0);
}

// Closes four gates one after another, reopening each before the next so that every one is tested
// alone. A single attack slipping through would leave savedHp at 900.
TEST_F(AttackBoard, NothingMovesBeforeLoadingOrWhilePausedOrOffTheBoard) {
    Tower& tower = placeTower("bee");
    Enemy& enemy = addEnemy({1, 0, 0});
    data->gameIsLoaded = false;
    runSteps(3);
    data->gameIsLoaded = true;
    ui->setTutorialPause(true);  // the board's player is still in the tutorial: a step's pause holds
    runSteps(3);
    ui->setTutorialPause(false);
    tower.isDragAndDropping = true;
    runSteps(3);
    tower.isDragAndDropping = false;
    tower.onPlaceNum = 0;
    runSteps(3);
    EXPECT_EQ(enemy.savedHp, 1000.0);
}

// Five steps at speed 5 are 5 x 0.02 x 5 = 0.5 game seconds. The perk timer loses exactly that,
// while the attack timer of an unplaced tower stands still.
TEST_F(AttackBoard, PerkTimersRunOffTheBoardButAttackTimersDoNot) {
    Tower& tower = placeTower("bee");
    tower.onPlaceNum = 0;
    tower.attSpeedTimer = 1.0f;
    tower.perkGamblerTimer = 1.0f;
    gm->gameSpeed = 5.0f;
    runSteps(5);  // 0.5 game seconds
    EXPECT_FLOAT_EQ(tower.perkGamblerTimer, 0.5f);
    EXPECT_FLOAT_EQ(tower.attSpeedTimer, 1.0f);
}

// Replays the tower's draws with its own generator: the crit roll, then the super-crit roll only
// after a crit.
struct RollCase {
    // Percentage compared with a draw from 0 to 100, so 100 and above make every attack a crit.
    float critChance;
    // Percentage of crits that are tripled; 0 also leaves the damage commander unplaced.
    int superCritPct;
};
class CritRolls : public AttackBoard, public ::testing::WithParamInterface<RollCase> {};

TEST_P(CritRolls, FollowTheSeededDrawsInOrder) {
    const RollCase c = GetParam();
    gm->settingsTextDamage = false;  // the damage numbers draw their own jitter
    Tower& tower = placeTower("bee");
    tower.useCritChance = c.critChance;
    tower.useAttSpeed = 0.001f;
    towers->commanderDps->onPlaceNum = c.superCritPct > 0 ? 11 : 0;
    towers->commanderDps->row6_col3 = c.superCritPct;
    Enemy& enemy = addEnemy({1, 0, 0}, 1e9);
    // Seeded only after the tower and enemy are set up, so draws made during setup cannot shift
    // the sequence against the replay.
    eng.random.setSeed(99);
    engine::Random replay(99);
    double expected = enemy.savedHp;
    int crits = 0, superCrits = 0;
    for (int i = 0; i < 200; ++i) {
        double hit = 100.0;
        // The crit roll includes its bound and the super-crit roll below does not. Both
        // comparisons must match the tower's, as must the number of draws: the second one is taken
        // after each crit even when superCritPct is 0, otherwise all later rolls would be out of
        // step.
        if (replay.range(0.0f, 100.0f) <= c.critChance) {
            ++crits;
            hit = 250.0;
            // A super crit triples the crit damage: 250 x 3 = 750.
            if (replay.range(0.0f, 100.0f) < static_cast<float>(c.superCritPct)) hit *= 3.0, ++superCrits;
        }
        expected -= hit;
    }
    // The 0.001 s interval gives one attack per step, so 200 steps match the 200 rounds of the
    // replay.
    runSteps(200);
    EXPECT_EQ(enemy.savedHp, expected);
    if (c.critChance >= 100.0f) {
        EXPECT_EQ(crits, 200);
    } else if (c.critChance > 0.0f) {
        EXPECT_GT(crits, 0);
    }
    // Makes sure the seed really produced super crits, so the totals cannot agree merely because
    // none were rolled.
    if (c.superCritPct > 0 && c.critChance > 0.0f) {
        EXPECT_GT(superCrits, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Rolls, CritRolls,
                         ::testing::Values(RollCase{0.0f, 0}, RollCase{30.0f, 0}, RollCase{30.0f, 40},
                                           RollCase{100.0f, 0}, RollCase{150.0f, 25}));

// The same 30 percent counts for nothing until the commander has a place, and even then only for
// the bee, not for the rabbit.
TEST_F(AttackBoard, SuperCritsNeedADamageTowerAndThePlacedDamageCommander) {
    Tower& damage = placeTower("bee");
    Tower& support = placeTower("rabbit");
    towers->commanderDps->row6_col3 = 30;
    EXPECT_EQ(damage.getSuperCritChance(), 0.0f);
    towers->commanderDps->onPlaceNum = 11;
    EXPECT_EQ(damage.getSuperCritChance(), 30.0f);
    EXPECT_EQ(support.getSuperCritChance(), 0.0f);
}

// 102.5 is booked as 102, leaving 898; rounding half up would book 103. The hit has not landed
// after one step, so currHp is untouched.
TEST_F(AttackBoard, BookedDamageIsRoundedHalfToEvenAndLowersOnlyThePrediction) {
    Tower& tower = placeTower("bee");
    tower.useDmg = 102.5;
    Enemy& enemy = addEnemy({1, 0, 0}, 1000.0);
    runSteps(1);
    EXPECT_EQ(enemy.savedHp, 898.0);
    EXPECT_EQ(enemy.currHp, 1000.0);
}

// Both towers prefer the most health and start on the enemy with 500. Booking 600 brings its
// savedHp to -100, and the second tower switches to the one with 400 within the same step, wasting
// no attack.
TEST_F(AttackBoard, TowersDropATargetThatHitsInFlightWillKill) {
    Tower& first = placeTower("bee");
    Tower& second = placeTower("bird", {0, 0, 1});
    first.targetPriority = second.targetPriority = 2;
    first.useDmg = 600.0;
    Enemy& weak = addEnemy({1, 0, 0}, 500.0);
    Enemy& other = addEnemy({2, 0, 0}, 400.0);
    first.getTargetEnemy();
    second.getTargetEnemy();
    ASSERT_EQ(second.targetEnemy, &weak);
    runSteps(1);  // the first tower (earlier in scene order) books 600 on the weak one
    EXPECT_EQ(weak.savedHp, -100.0);
    EXPECT_EQ(second.targetEnemy, &other);
}

// One enemy object serves both halves: as a hauler it takes only the kingslayer factor, as a mini
// boss that factor times 1.1. Its savedHp and the tower's timer are reset in between so that the
// next step attacks from a known state.
TEST_F(AttackBoard, BossBonusesSpareTheHaulerButKingslayerDoesNot) {
    gm->resBossDmg = 2;  // x 1.1
    Tower& wolf = placeTower("wolf");
    Enemy& hauler = addEnemy({1, 0, 0}, 1e6, Enemy::kResHauler);
    runSteps(1);
    const float kingslayer = 1.0f + 0.35f * wolf.getSkillBonusAmt("null");
    EXPECT_EQ(hauler.savedHp, 1e6 - std::nearbyint(100.0 * kingslayer));
    hauler.enemyType = Enemy::kMiniBoss;
    hauler.savedHp = 1e6;
    wolf.attSpeedTimer = 0.0f;
    runSteps(1);
    EXPECT_EQ(hauler.savedHp, 1e6 - std::nearbyint(100.0 * kingslayer * 1.1f));
}

// The bonus is tied to lifeNumber and not to the object. Step one books the raised hit, step two a
// plain 100, and after the number changes step three books the raised hit again.
TEST_F(AttackBoard, InitiativeRewardsOnlyTheFirstHitOnAnEnemyLife) {
    Tower& bird = placeTower("bird");
    bird.useAttSpeed = 0.001f;
    Enemy& enemy = addEnemy({1, 0, 0}, 1e6);
    const double first = std::nearbyint(100.0 * (1.0f + 0.25f * bird.getSkillBonusAmt("null")));
    runSteps(2);
    EXPECT_EQ(enemy.savedHp, 1e6 - first - 100.0);
    ++enemy.lifeNumber;  // the object comes back as a new enemy
    runSteps(1);
    EXPECT_EQ(enemy.savedHp, 1e6 - 2 * first - 100.0);
}

// The boss skill must stay ready for a boss, so its timer is still at or below zero after ten
// steps in which the normal enemy was spared.
TEST_F(AttackBoard, SkillSupportWithOnlyABossSkillReadyNeverAttacksNormalEnemies) {
    Tower& bee = placeTower("bee");
    bee.targetSkillSupport = true;
    bee.skillBossOnly1 = true;
    bee.skillCooldownTimer1 = 0.0f;
    Enemy& enemy = addEnemy({1, 0, 0});
    runSteps(10);
    EXPECT_EQ(enemy.savedHp, 1000.0);
    EXPECT_LE(bee.skillCooldownTimer1, 0.0f);
    EXPECT_GT(bee.attSpeedTimer, 0.0f);  // the interval is spent all the same
}

// The cooldown goes from 0.03 to 0.01 after the first step, so that attack carries no skill; the
// second step takes it below zero.
TEST_F(AttackBoard, ASkillFiresOnlyWhenReadyAndStartsItsCooldown) {
    Tower& bee = placeTower("bird");  // Explosive Shot, then the passive Initiative
    bee.skillCooldownTimer1 = 0.03f;  // ready after two steps
    addEnemy({1, 0, 0}, 1e6);
    runSteps(1);
    EXPECT_GT(bee.skillCooldownTimer1, 0.0f);
    // The first attack started a 1 s interval; clearing it lets the second step attack, which is
    // what fires the skill.
    bee.attSpeedTimer = 0.0f;
    runSteps(1);
    EXPECT_FLOAT_EQ(bee.skillCooldownTimer1, bee.getSkillCooldownTime(1));
    EXPECT_EQ(bee.skillCooldownTimer2, 999.0f) << "a passive skill never counts down";
}

// Calls the reset directly, with no steps run, so the timers can be compared exactly. A skill that
// was ready has to wait its full cooldown again, and the tower turns half a circle.
TEST_F(AttackBoard, MovingATowerCostsItsSkillsAndItsTarget) {
    Tower& bee = placeTower("bee");
    bee.targetEnemy = &addEnemy({1, 0, 0});
    bee.skillCooldownTimer1 = 0.0f;
    const float yaw = bee.gameObject().transform.yaw;
    bee.resetAttackThings();
    EXPECT_EQ(bee.targetEnemy, nullptr);
    EXPECT_EQ(bee.attSpeedTimer, bee.useAttSpeed);
    EXPECT_EQ(bee.skillCooldownTimer1, bee.getSkillCooldownTime(1));
    EXPECT_FLOAT_EQ(bee.gameObject().transform.yaw, yaw + 180.0f);
}

}  // namespace
