/*
 * Checks which enemy a tower picks when several are on the field. The table-driven cases and the
 * filter and boss tests call getTargetEnemy directly, so only the choice itself is involved. The
 * last three run whole steps, because the marked enemy and the repeated search take effect in the
 * tower's step. Enemies are considered in the order they were added, which is what settles ties.
 */
#include <vector>

#include "AttackBoard.h"

namespace {

// One enemy of a case, placed around a tower at the origin.
struct Candidate {
    engine::Vec3 at;
    double hp;
    // Index of the next waypoint. The board has waypoints 0 to 3, so 4 means the end of the path
    // has been passed.
    int pathNum = 1;
};

struct PriorityCase {
    // Becomes the test's name suffix, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    // 0 picks the furthest along the path, 1 the closest, 2 the most health; 3 and unknown values
    // pick the least health.
    int priority;
    std::vector<Candidate> enemies;
    int expected;  // index into enemies, -1 for none
};

class TargetPriority : public AttackBoard, public ::testing::WithParamInterface<PriorityCase> {};

// The tower stands at the origin with range 5; the path runs along +x through (10, 0, 0).
const std::vector<PriorityCase> kPriorityCases{
    {"mostHealthTieKeepsEarlier", 2, {{{1, 0, 1}, 500}, {{2, 0, 0}, 800}, {{0, 0, 2}, 800}}, 1},
    {"closestTieKeepsEarlier", 1, {{{3, 0, 0}, 100}, {{0, 0, 2}, 100}, {{-2, 0, 0}, 100}}, 1},
    {"leastHealthTieKeepsEarlier", 3, {{{1, 0, 0}, 300}, {{2, 0, 0}, 200}, {{3, 0, 0}, 200}}, 1},
    {"unknownPriorityIsLeastHealth", 7, {{{1, 0, 0}, 300}, {{2, 0, 0}, 200}}, 1},
    {"furthestLaterWaypointWins", 0, {{{4, 0, 0}, 100, 1}, {{-3, 0, 0}, 100, 2}}, 1},
    {"furthestSameWaypointNearerWins", 0, {{{1, 0, 0}, 100, 1}, {{4, 0, 0}, 100, 1}, {{2, 0, 0}, 100, 1}}, 1},
    {"furthestTieKeepsEarlier", 0, {{{3, 0, 1}, 100, 1}, {{3, 0, -1}, 100, 1}}, 0},
    {"furthestSkipsPathEnd", 0, {{{1, 0, 0}, 100, 4}, {{2, 0, 0}, 100, 1}}, 1},
    {"rangeEdgeCountsBeyondDoesNot", 2, {{{6, 0, 0}, 900}, {{4, 0, 3}, 800}, {{0, 0, 4}, 100}}, 1},
    {"nobodyInRange", 1, {{{9, 0, 0}, 100}}, -1},
};

// In the range case the enemy at (4, 0, 3) is exactly 5 away and counts, while the stronger one at
// (6, 0, 0) does not. For the furthest enemy with equal waypoints, the one at x = 4 wins, being 6
// from the waypoint at x = 10 where the others are 8 and 9 away.
TEST_P(TargetPriority, ChoosesByPriorityAndKeepsTheEarlierOfEquals) {
    const PriorityCase& c = GetParam();
    Tower& tower = placeTower("bee");
    tower.targetPriority = c.priority;
    std::vector<Enemy*> field;
    // Keeps the enemies in table order, so that the expected index finds the right one.
    for (const Candidate& e : c.enemies) field.push_back(&addEnemy(e.at, e.hp, Enemy::kNormal, e.pathNum));
    tower.getTargetEnemy();
    EXPECT_EQ(tower.targetEnemy, c.expected < 0 ? nullptr : field[static_cast<std::size_t>(c.expected)]);
}

INSTANTIATE_TEST_SUITE_P(Priorities, TargetPriority, ::testing::ValuesIn(kPriorityCases),
                         [](const ::testing::TestParamInfo<PriorityCase>& param) { return std::string(param.param.name); });

// Each of the three stronger enemies fails exactly one condition. With 900 health against 100, any
// of them would win under this priority if its check were absent.
TEST_F(AttackBoard, OnlyLivingEnemiesInTheGameAreaWithHealthLeftAfterHitsInFlightAreTargets) {
    Tower& tower = placeTower("bee");
    tower.targetPriority = 2;
    addEnemy({1, 0, 0}, 900).isInGameArea = false;
    addEnemy({1, 0, 0}, 900).currHp = 0.0;
    addEnemy({1, 0, 0}, 900).savedHp = 0.0;
    Enemy& alive = addEnemy({1, 0, 0}, 100);
    tower.getTargetEnemy();
    EXPECT_EQ(tower.targetEnemy, &alive);
}

// The hauler counts as a boss here and the swarm enemy does not. It wins by being added before the
// stage boss, although both that boss and the first normal enemy have more health.
TEST_F(AttackBoard, BossFocusTakesTheFirstBossWhateverThePriority) {
    Tower& tower = placeTower("bee");
    tower.targetPriority = 2;
    tower.targetFocusBosses = true;
    addEnemy({1, 0, 0}, 5000);
    addEnemy({2, 0, 0}, 100, Enemy::kSwarm);
    Enemy& hauler = addEnemy({3, 0, 0}, 100, Enemy::kResHauler);
    addEnemy({4, 0, 0}, 900, Enemy::kStageBoss);
    tower.getTargetEnemy();
    EXPECT_EQ(tower.targetEnemy, &hauler);
}

// With no boss present the swarm enemy is chosen for its 200 health, not for its type.
TEST_F(AttackBoard, BossFocusWithoutABossFallsBackToThePriority) {
    Tower& tower = placeTower("bee");
    tower.targetPriority = 2;
    tower.targetFocusBosses = true;
    addEnemy({1, 0, 0}, 100);
    Enemy& strongest = addEnemy({2, 0, 0}, 200, Enemy::kSwarm);
    tower.getTargetEnemy();
    EXPECT_EQ(tower.targetEnemy, &strongest);
}

// The mark lives in the tower manager, not in the tower, and beats an enemy with five times the
// health.
TEST_F(AttackBoard, TheMarkedEnemyInRangeIsAttackedOverThePriority) {
    Tower& tower = placeTower("bee");
    tower.targetPriority = 2;
    addEnemy({1, 0, 0}, 5000);
    Enemy& marked = addEnemy({2, 0, 0}, 1000);
    towers->targetEnemy = &marked;
    runSteps(1);
    EXPECT_EQ(tower.targetEnemy, &marked);
    EXPECT_EQ(marked.savedHp, 900.0);
}

// At distance 8 the mark is beyond the range of 5, so the tower attacks its ordinary choice
// instead of waiting.
TEST_F(AttackBoard, AMarkedEnemyOutOfRangeIsIgnored) {
    Tower& tower = placeTower("bee");
    Enemy& near = addEnemy({1, 0, 0}, 1000);
    towers->targetEnemy = &addEnemy({8, 0, 0}, 1000);
    runSteps(1);
    EXPECT_EQ(tower.targetEnemy, &near);
}

TEST_F(AttackBoard, TheTargetIsSearchedAgainEverySecondOfRealTime) {
    Tower& tower = placeTower("bee");
    tower.targetPriority = 2;
    tower.useAttSpeed = 100.0f;  // one attack, then only the search changes the target
    Enemy& first = addEnemy({1, 0, 0}, 1000);
    runSteps(1);
    ASSERT_EQ(tower.targetEnemy, &first);
    gm->gameSpeed = 10.0f;  // game speed does not hurry the search
    Enemy& stronger = addEnemy({2, 0, 0}, 5000);
    // One second is 50 steps; 48 and then 2 more leave a margin on both sides of the search. Were
    // it scaled by the game speed of 10, it would already have come after 5 steps.
    runSteps(48);
    EXPECT_EQ(tower.targetEnemy, &first);
    runSteps(2);
    EXPECT_EQ(tower.targetEnemy, &stronger);
}

}  // namespace
