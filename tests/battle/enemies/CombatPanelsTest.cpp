// The marker under the tapped enemy, the boss health panels, and each enemy's health bar from the
// pool of its type, in the real scene.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "_scripts/battle/Enemy.h"
#include "_scripts/battle/EnemyHpBar.h"
#include "_scripts/battle/EnemyManager.h"
#include "_scripts/battle/EnemyMouseSelector.h"
#include "_scripts/battle/ObjectPoolManager.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "tests/support/BattleHarness.h"

namespace {

// The enemy released and walked well onto the path, clear of the HUD at the entry.
Enemy& walkingEnemy(BattleHarness& h, const std::string& name) {
    Enemy& e = h.releaseEnemy(name);
    h.advance(2.5f);
    return e;
}

void kill(Enemy& e) { e.takeDamage(e.currHp, false, nullptr, false, false, false, false); }

TEST(TargetMarker, FollowsTheTappedEnemyAndHidesWhenItDies) {
    BattleHarness h;
    h.loadBattle();
    Enemy& e = walkingEnemy(h, "Enemy1_1");
    h.tap("Enemy1_1");
    ASSERT_EQ(h.towers().targetEnemy, &e);
    h.advance(0.5f);
    ASSERT_TRUE(h.shown("TargetEnemyIcon"));
    const engine::Vec3 marker = h.object("TargetEnemyIcon").worldPosition();
    const engine::Vec3 feet = e.gameObject().worldPosition();
    EXPECT_FLOAT_EQ(marker.x, feet.x);
    EXPECT_FLOAT_EQ(marker.z, feet.z);
    EXPECT_FLOAT_EQ(marker.y, 0.051f);
    kill(e);
    h.frame();
    EXPECT_FALSE(h.shown("TargetEnemyIcon")) << "the marked enemy died";
}

TEST(BossPanel, ATappedBossShowsThePanelOfItsKindUntilItDiesOrAnotherEnemyIsTapped) {
    BattleHarness h;
    h.loadBattle();
    const EnemyMouseSelector& selector = h.component<EnemyMouseSelector>("EnemyMouseSelector");
    EXPECT_FALSE(h.shown("MainBossHealthPanel"));
    EXPECT_FALSE(h.shown("MiniBossHealthPanel"));

    Enemy& boss = walkingEnemy(h, "StageBoss1");
    h.tap("StageBoss1");
    ASSERT_TRUE(h.shown("MainBossHealthPanel"));
    EXPECT_EQ(h.text("MainBossHealthText"), UIManager::shortNumber(boss.currHp));
    EXPECT_EQ(h.text("MainBossHealthPercentText"), "(100.0%)");
    boss.takeDamage(std::nearbyint(boss.maxHp * 0.25), false, nullptr, false, false, false, false);
    h.frame();
    EXPECT_EQ(h.text("MainBossHealthPercentText"), "(75.0%)");
    EXPECT_EQ(h.text("MainBossHealthText"), UIManager::shortNumber(boss.currHp));

    // A press on the interface reaches no enemy: the panel stays as it is.
    h.tap("TopBar");
    EXPECT_TRUE(h.shown("MainBossHealthPanel"));
    EXPECT_EQ(selector.enemy, &boss);

    // The hauler has the smaller panel; only one panel is open at a time.
    walkingEnemy(h, "ResHauler1");
    h.tap("ResHauler1");
    EXPECT_TRUE(h.shown("MiniBossHealthPanel"));
    EXPECT_FALSE(h.shown("MainBossHealthPanel"));
    EXPECT_EQ(selector.currentPanel(), &selector.miniBossHealthUi);

    // A normal enemy closes it.
    walkingEnemy(h, "Enemy1_1");
    h.tap("Enemy1_1");
    EXPECT_FALSE(h.shown("MiniBossHealthPanel"));
    EXPECT_EQ(selector.currentPanel(), nullptr);

    // The boss's death closes its panel.
    h.tap("StageBoss1");
    ASSERT_TRUE(h.shown("MainBossHealthPanel"));
    kill(boss);
    h.frame();
    EXPECT_FALSE(h.shown("MainBossHealthPanel"));
    EXPECT_EQ(selector.enemy, nullptr);
}

TEST(EnemyHealthBars, EveryEnemyOfTheSceneTakesABarOfItsOwnFromThePoolOfItsType) {
    BattleHarness h;
    h.loadBattle();
    h.frame();
    const ObjectPoolManager& pools = *ObjectPoolManager::Instance;
    std::set<const EnemyHpBar*> taken;
    h.engine().activeScene().forEachObject([&](engine::GameObject& object) {
        const Enemy* e = object.getComponent<Enemy>();
        if (e == nullptr) return;
        SCOPED_TRACE(object.name());
        ASSERT_NE(e->enemyHpBar, nullptr);
        const auto& pool = pools.hpBarsOfType(e->enemyType);
        EXPECT_NE(std::find(pool.begin(), pool.end(), e->enemyHpBar), pool.end());
        EXPECT_TRUE(taken.insert(e->enemyHpBar).second) << "a bar of its own";
    });
    EXPECT_EQ(taken.size(), 38u);
}

}  // namespace
