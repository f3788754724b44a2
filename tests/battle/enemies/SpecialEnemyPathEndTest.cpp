// The tank leaving the path while the towers' hits are still on their way: the hits land on
// nothing, the record keeps the health the tank had when it parked, and the next tank starts with
// that health.
#include <gtest/gtest.h>

#include "tests/battle/attacks/AttackBoard.h"

namespace {

TEST_F(AttackBoard, ATankThatParksWithHitsInFlightTakesNoneAndKeepsItsHealthForTheNextCall) {
    gm->tankEnemyCurrHp = 800.0;
    gm->tankEnemyMaxHp = 1000.0;
    const double goldBefore = gm->resGold;
    // A step before the last waypoint (x = 30), heading for it.
    Enemy& tank = addEnemy({29.9f, 0.0f, 0.0f}, 800.0, Enemy::kTank, 3);
    tank.maxHp = 1000.0;
    tank.useMoveSpeed = 1.0f;
    for (const char* id : {"bee", "mushroom", "sunflower"}) placeTower(id, {27.0f, 0.0f, 0.0f});
    runSteps(1);
    ASSERT_EQ(tank.savedHp, 500.0) << "three hits are on their way";
    tank.setEnabled(true);
    runSeconds(1.0f);
    EXPECT_TRUE(enemies->listCurrEnemies.empty()) << "the tank left at the path's end";
    EXPECT_EQ(tank.onPathNum, 0);
    EXPECT_EQ(tank.currHp, 0.0);
    EXPECT_FALSE(tank.awaitsPayout);
    EXPECT_EQ(gm->resGold, goldBefore);
    EXPECT_EQ(gm->achTankKillsValue, 0);
    EXPECT_EQ(gm->statCurrRunEnemiesKilled, 0);
    EXPECT_EQ(gm->tankEnemyCurrHp, 800.0);
    EXPECT_EQ(gm->tankEnemyMaxHp, 1000.0);

    enemies->releaseSpecialEnemy(tank);
    EXPECT_EQ(tank.currHp, 800.0);
    EXPECT_EQ(tank.maxHp, 1000.0);
}

}  // namespace
