#include <gtest/gtest.h>

#include "_scripts/battle/Enemy.h"
#include "_scripts/battle/ObjectPoolManager.h"
#include "_scripts/battle/Projectile.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/battle/TowerPlacement.h"
#include "_scripts/record/GameManager.h"
#include "tests/support/BattleHarness.h"

namespace {

// The starting tower alone on the first map's first spot near the path clears the first wave in the
// real scene, its shots drawn from the scene's pools.
TEST(BattleScene, TheStartingTowerClearsTheFirstWave) {
    BattleHarness h;
    h.startBattle();
    h.placeTower("bee", 3);
    bool shotSeen = false;
    const bool cleared = h.advanceUntil(
        [&] {
            for (const Projectile* shot : ObjectPoolManager::Instance->projectileDamage)
                shotSeen = shotSeen || shot->gameObject().activeSelf();
            return h.gm().onWaveNum == 2;
        },
        120.0f);
    EXPECT_TRUE(cleared);
    EXPECT_TRUE(shotSeen);
    EXPECT_EQ(h.towers().placementsUseList.at(2)->thisTower->statKills, 10);
}

}  // namespace
