// What an enemy starts a life with: its health from the wave's health, the global factor and its
// handicap (the tank and necromancer from the record), and its speed with every factor and the floor.
#include <limits>

#include <gtest/gtest.h>

#include "_scripts/battle/Commander.h"
#include "tests/support/ManagerBoard.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

class SpawnBoard : public ManagerBoard {
protected:
    SpawnBoard() : ManagerBoard(3) {}

    // The debuff commander standing on a commander slot.
    Commander& placeDebuffCommander() {
        // The commander is registered with the towers before a case's setup runs, so the values
        // the setup writes belong to the commander the towers point to.
        Commander& c = add<Commander>("commanderDebuff");
        c.onPlaceNum = 11;
        towers->commanderDebuff = &c;
        return c;
    }
};

using Setup = void (*)(GameManager&, Commander&);
// For rows that change nothing. Setup is a plain function pointer, so the lambdas in the tables
// cannot capture and get everything through their two parameters.
void nothing(GameManager&, Commander&) {}

// The inputs of one spawn, followed by the three health values expected after it. savedHp is
// listed apart from currHp because the two differ at the ceiling.
struct HealthCase {
    const char* name;
    int type;
    double baseHp;
    float handicap;
    Setup setup;
    double currHp, maxHp, savedHp;
};

class SpawnHealth : public SpawnBoard, public ::testing::WithParamInterface<HealthCase> {};

TEST_P(SpawnHealth, FollowsTheWaveTheGlobalFactorAndTheHandicap) {
    const HealthCase& c = GetParam();
    // The wave's health, the setup and the handicap must all be in place before spawnEnemy, which
    // works out the three values checked below.
    gm->baseEnemyHp = c.baseHp;
    c.setup(*gm, placeDebuffCommander());
    Enemy& e = makeEnemy(c.type);
    e.handicap = c.handicap;
    e.spawnEnemy();
    // Exact comparison is possible because the expected values are whole numbers after the
    // rounding, or the fixed ceiling.
    EXPECT_EQ(e.currHp, c.currHp);
    EXPECT_EQ(e.maxHp, c.maxHp);
    EXPECT_EQ(e.savedHp, c.savedHp);
}

// The rounding rows trace as 101 x 2.5 = 252.5 to 252 and 103 x 2.5 = 257.5 to 258, both to the
// even neighbour. The floor comes first: 0.25 x 2 = 0.5 is raised to 1, while 0.5 x 5 = 2.5 is
// already above it and rounds to 2.
INSTANTIATE_TEST_SUITE_P(
    Enemies, SpawnHealth,
    ::testing::Values(
        HealthCase{"plain", Enemy::kNormal, 1000, 1, nothing, 1000, 1000, 1000},
        // 0.8 x 0.7 x 0.7 of research, artifacts and technology.
        HealthCase{"upgradesLowerIt", Enemy::kNormal, 1000, 1,
                   [](GameManager& gm, Commander&) { gm.resEnemyHp = gm.artEnemyHp = gm.techEnemyHp = 10; }, 392,
                   392, 392},
        HealthCase{"commanderAndNeverLucky", Enemy::kStageBoss, 1000, 1,
                   [](GameManager& gm, Commander& c) {
                       // The commander and the title together leave 0.81 of the 1000.
                       c.row4_col1 = 5;
                       gm.lbTitleNeverLucky = true;
                   },
                   810, 810, 810},
        HealthCase{"handicapAfterTheFactor", Enemy::kMiniBoss, 1000, 3,
                   [](GameManager& gm, Commander&) { gm.resEnemyHp = 25; }, 1500, 1500, 1500},
        HealthCase{"halfRoundsToEvenDown", Enemy::kNormal, 101, 2.5f, nothing, 252, 252, 252},
        HealthCase{"halfRoundsToEvenUp", Enemy::kNormal, 103, 2.5f, nothing, 258, 258, 258},
        HealthCase{"neverBelowOne", Enemy::kNormal, 0.25, 2, nothing, 1, 1, 1},
        HealthCase{"noWaveHealthStillOne", Enemy::kSwarm, 0, 1, nothing, 1, 1, 1},
        HealthCase{"flooredBeforeRounding", Enemy::kNormal, 0.5, 5, nothing, 2, 2, 2},
        // Infinite health stops at the ceiling; the prediction keeps the value before it.
        HealthCase{"ceiling", Enemy::kStageBoss, 1e308, 4, nothing, 1.5e308, 1.5e308, kInf},
        // The tank and the necromancer come with the record's health; the handicap does not apply.
        HealthCase{"tankFromTheRecord", Enemy::kTank, 50, 3,
                   [](GameManager& gm, Commander&) {
                       // With the handicap, the wave's health would give 50 x 3 = 150; none of the
                       // expected values shows it.
                       gm.tankEnemyCurrHp = 400;
                       gm.tankEnemyMaxHp = 1000;
                   },
                   400, 1000, 400},
        HealthCase{"necromancerAtTheCeiling", Enemy::kNecromancer, 50, 3,
                   [](GameManager& gm, Commander&) { gm.techEnemyCurrHp = gm.techEnemyMaxHp = kInf; }, 1.5e308,
                   1.5e308, kInf}),
    [](const auto& p) { return std::string(p.param.name); });

struct SpeedCase {
    const char* name;
    int type;
    Setup setup;
    float slowAmt;  // of a running slow; 0: none
    float speed;
};

class SpawnSpeed : public SpawnBoard, public ::testing::WithParamInterface<SpeedCase> {};

// The slow is set on an enemy that has already spawned, so the speed is calculated again instead
// of being read from the spawn.
TEST_P(SpawnSpeed, MultipliesEveryFactorAndNeverDropsBelowOne) {
    const SpeedCase& c = GetParam();
    c.setup(*gm, placeDebuffCommander());
    Enemy& e = makeEnemy(c.type);
    e.spawnEnemy();
    e.slowAmt = c.slowAmt;
    // The timer runs only in rows with a slow; the others must not count as slowed.
    e.slowTimer = c.slowAmt > 0.0f ? 5.0f : 0.0f;
    EXPECT_FLOAT_EQ(e.calcUseMoveSpeed(), c.speed);
}

// All three multiply: 4 x 0.85 x 0.9 x 0.95 = 2.907.
void enemySpeedSlowers(GameManager& gm, Commander& c) {
    gm.mapPerk2 = "moveSpeed";
    gm.techMapPerks = 5;  // map perk bonus 1.5: 0.85
    c.row3_col2 = 5;      // 0.9
    gm.lbTitleFalseStart = true;  // 0.95
}

// The two boosts raise the strength of the spell and not the speed itself: 0.2 x 1.1 x 1.1 =
// 0.242, which leaves 4 x 0.758 = 3.032.
void weakenSpell(GameManager& gm, Commander& c) {
    gm.spellWeakenActiveTime = 10.0f;
    gm.spellWeakenLvl = 4;  // 0.2
    c.row5_col2 = 2;        // x 1.1
    gm.eventActive = true;
    gm.eventType = 4;       // x 1.1
}

// In the last row the spell and the slow multiply to 4 x 0.758 x 0.1, about 0.3, and the floor
// lifts that to 1.
INSTANTIATE_TEST_SUITE_P(
    Enemies, SpawnSpeed,
    ::testing::Values(
        SpeedCase{"normal", Enemy::kNormal, nothing, 0, 4.0f},
        SpeedCase{"swarm", Enemy::kSwarm, nothing, 0, 5.4f},
        SpeedCase{"tank", Enemy::kTank, nothing, 0, 2.4f},
        SpeedCase{"necromancer", Enemy::kNecromancer, nothing, 0, 3.2f},
        SpeedCase{"mapAboveTwenty", Enemy::kNormal, [](GameManager& gm, Commander&) { gm.onMapNum = 21; }, 0, 5.0f},
        SpeedCase{"globalSlowers", Enemy::kNormal, enemySpeedSlowers, 0, 4.0f * 0.85f * 0.9f * 0.95f},
        SpeedCase{"settingOffIgnoresThemButNotSlows", Enemy::kSwarm,
                  [](GameManager& gm, Commander& c) {
                      // The slowers are set and then switched off by the setting, so only the
                      // running slow counts: 5.4 x 0.5 = 2.7.
                      enemySpeedSlowers(gm, c);
                      gm.settingsEnemySpeed = false;
                  },
                  0.5f, 2.7f},
        SpeedCase{"slow", Enemy::kNormal, nothing, 0.25f, 3.0f},
        SpeedCase{"weakenSpell", Enemy::kNormal, weakenSpell, 0, 4.0f * (1.0f - 0.242f)},
        SpeedCase{"neverBelowOne", Enemy::kNormal, weakenSpell, 0.9f, 1.0f}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
