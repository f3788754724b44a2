// A placed commander turns toward the marked enemy at any distance, or the one furthest along the
// path; a new pick costs its frame, and with nobody on the field it keeps its facing.
#include "_scripts/battle/Enemy.h"
#include "_scripts/battle/EnemyManager.h"
#include "tests/battle/commanders/CommanderScene.h"

namespace {

class CommanderTurning : public CommanderScene {
protected:
    CommanderTurning() { place(dps(), 11); }
    float yaw() { return dps().gameObject().transform.yaw; }
    // Releases an enemy and walks it into the game area.
    Enemy& enemyOnField(const std::string& name) {
        Enemy& e = h.releaseEnemy(name);
        EXPECT_TRUE(h.advanceUntil([&] { return e.isInGameArea; }, 5.0f)) << name;
        return e;
    }
};

TEST_F(CommanderTurning, ANewPickCostsItsFrameThenTheCommanderTurnsTowardIt) {
    Enemy& first = enemyOnField("Enemy1_1");
    h.advance(0.5f);
    Enemy& later = enemyOnField("Enemy1_2");
    (void)later;
    EXPECT_EQ(dps().targetEnemy, &first);  // further along the path
    // The target dies: the next frame only picks.
    first.currHp = 0.0;
    const float before = yaw();
    h.frame();
    EXPECT_EQ(dps().targetEnemy, &later);
    EXPECT_FLOAT_EQ(yaw(), before);
    h.advance(1.0f);
    EXPECT_NE(yaw(), before);
}

TEST_F(CommanderTurning, TheMarkedEnemyCountsAtAnyDistance) {
    Enemy& near = enemyOnField("Enemy1_1");
    Enemy& marked = h.component<Enemy>("Enemy1_2");
    h.enemies().listCurrEnemies.push_back(&marked);
    marked.currHp = marked.savedHp = 10.0;
    marked.gameObject().setWorldPosition(slotPosition(11) + engine::Vec3{0.0f, 0.0f, 40.0f});
    h.towers().targetEnemy = &marked;
    h.advance(2.0f);
    EXPECT_EQ(dps().targetEnemy, &marked);
    // Facing +z (yaw 0, within a degree) toward it, far beyond any tower's range.
    EXPECT_NEAR(std::fmod(yaw() + 360.0f, 360.0f), 0.0f, 1.0f);
    (void)near;
}

TEST_F(CommanderTurning, WithNoEnemyOnTheFieldTheFacingStays) {
    dps().gameObject().transform.yaw = 33.0f;
    h.advance(1.0f);
    EXPECT_EQ(dps().targetEnemy, nullptr);
    EXPECT_FLOAT_EQ(yaw(), 33.0f);
}

}  // namespace
