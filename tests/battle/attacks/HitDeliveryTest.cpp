#include <string>

#include "AttackBoard.h"
#include "_scripts/battle/Pet.h"

namespace {

// The hit of an attack at game speed 1 with particle effects off lands 0.35 x interval / 2 later.
TEST_F(AttackBoard, WithoutEffectsTheHitLandsAFixedShareOfTheIntervalLater) {
    Tower& tower = placeTower("bee");
    tower.useAttSpeed = 2.0f;
    Enemy& enemy = addEnemy({1, 0, 0});
    runSteps(1);  // the attack; its hit is due 0.35 s later
    EXPECT_EQ(enemy.currHp, 1000.0);
    runSteps(17);  // 0.34 s after the attack
    EXPECT_EQ(enemy.currHp, 1000.0);
    runSteps(1);
    EXPECT_EQ(enemy.currHp, 900.0);
    EXPECT_EQ(enemy.savedHp, 900.0);
}

TEST_F(AttackBoard, AHitInFlightLandsWhileTheGameIsPaused) {
    Tower& tower = placeTower("bee");
    Enemy& enemy = addEnemy({1, 0, 0});
    runSteps(1);
    gm->gameIsPaused = true;
    runSeconds(1.0f);
    EXPECT_EQ(enemy.currHp, 900.0);
    EXPECT_GT(tower.attSpeedTimer, 0.0f) << "the paused tower fires no second shot";
    EXPECT_EQ(enemy.savedHp, 900.0);
}

TEST_F(AttackBoard, AHitMeantForAnEndedLifeIsDropped) {
    placeTower("bee").useAttSpeed = 100.0f;
    Enemy& enemy = addEnemy({1, 0, 0});
    runSteps(1);
    // Before the hit lands the enemy is parked and drawn again as the next life.
    enemy.initEnemy();
    enemy.spawnEnemy();
    const double freshHp = enemy.currHp;
    ASSERT_GT(freshHp, 0.0);
    runSeconds(1.0f);
    EXPECT_EQ(enemy.currHp, freshHp);
}

// A prestige or a cloud take-over parks every enemy while skill hits are still on their way: the
// parked enemy must not be teleported back onto the path, stunned or tagged, and its next life,
// drawn before or after the old hit is due, starts clean.
TEST_F(AttackBoard, ASkillHitInFlightReachesNeitherTheParkedEnemyNorItsNextLife) {
    for (const char* id : {"mole", "mushroom", "sunflower"}) {  // teleport, stun, gold lust
        for (const bool spawnBeforeItLands : {false, true}) {
            SCOPED_TRACE(std::string(id) + (spawnBeforeItLands ? ", drawn again at once" : ", drawn again later"));
            Tower& tower = placeTower(id);
            tower.useAttSpeed = 2.0f;  // the hit lands 0.35 s after the attack
            tower.attSpeedTimer = 0.0f;
            tower.skillCooldownTimer1 = 0.0f;
            Enemy& enemy = addEnemy({1, 0, 0}, 1000.0, Enemy::kNormal, 2);
            runSteps(1);
            ASSERT_EQ(enemy.savedHp, 900.0) << "the attack with its skill is on its way";
            enemies->removeAllEnemies(true);
            auto drawAgain = [&] {
                enemies->listCurrEnemies.push_back(&enemy);
                enemy.waitToMoveTimer = 5.0f;
                enemy.onPathNum = 1;
                enemy.spawnEnemy();
            };
            if (spawnBeforeItLands) drawAgain();
            runSeconds(1.0f);
            if (!spawnBeforeItLands) {
                EXPECT_EQ(enemy.gameObject().worldPosition().z, -50.0f) << "still parked";
                EXPECT_EQ(enemy.onPathNum, 0);
                drawAgain();
            }
            EXPECT_EQ(enemy.currHp, enemy.maxHp);
            EXPECT_EQ(enemy.teleportedNumTimes, 0);
            EXPECT_EQ(enemy.stunnedTimer, 0.0f);
            EXPECT_EQ(enemy.specialSkillTags, 0) << "no gold lust";
            EXPECT_EQ(enemy.onPathNum, 1);
            EXPECT_EQ(gm->statCurrRunSkills, 0) << "the skill never fired";
            tower.onPlaceNum = 0;
            enemies->removeAllEnemies(true);
        }
    }
}

// A record loaded while hits are on their way ends their battle: the enemy still standing takes
// neither the hit, nor the skill it carries, nor the berserk hits already started, nor its pet's
// hit; the next attack, of the new battle, lands.
TEST_F(AttackBoard, HitsInFlightAcrossARecordLoadLandOnNothing) {
    towers->buildShippedPets();
    Tower& tower = placeTower("bee");
    tower.useAttSpeed = 2.0f;  // the hit lands 0.35 s after the attack
    tower.attSpeedTimer = 0.0f;
    tower.skillCooldownTimer1 = 0.0f;  // a pierce shot rides with it
    Pet& pet = *towers->pet(1, 1);  // a quarter share: it attacks again only after 8 s
    tower.pet = &pet;
    pet.assignedTower = &tower;
    pet.useStatPct = 0.25f;
    Enemy& enemy = addEnemy({1, 0, 0});
    runSteps(1);
    ASSERT_EQ(enemy.savedHp, 875.0) << "the tower's and the pet's hits are on their way";
    enemy.doBerserkSkill(0.2f, &tower, 50.0, false);
    enemies->startNewBattle();  // what a record load does
    runSeconds(1.0f);
    EXPECT_EQ(enemy.currHp, 1000.0);
    EXPECT_EQ(gm->statCurrRunSkills, 0) << "the skill never fired";
    runSeconds(1.5f);  // the next attack leaves at 2 s
    EXPECT_EQ(enemy.currHp, 900.0);
}

TEST_F(AttackBoard, AHitOnAnEnemyThatDiedMeanwhileIsLost) {
    placeTower("bee").useAttSpeed = 100.0f;
    Enemy& enemy = addEnemy({1, 0, 0});
    runSteps(1);
    enemy.currHp = 0.0;
    runSeconds(1.0f);
    EXPECT_EQ(enemy.currHp, 0.0);
}

class WithEffects : public AttackBoard {
protected:
    WithEffects() {
        gm->settingsParticleEffects = true;
        for (int i = 0; i < 2; ++i) {
            engine::GameObject& shot = eng.activeScene().createObject("shot" + std::to_string(i));
            pools->projectileDamage.push_back(&shot.addComponent<Projectile>());
            shot.setActive(false);
            engine::GameObject& impact = eng.activeScene().createObject("impact" + std::to_string(i));
            impact.setActive(false);
            pools->impactDamage.push_back(&impact);
        }
    }
    Projectile& shot(std::size_t i) { return *pools->projectileDamage[i]; }
};

// Distance 6 from the tower (at height 0) to the aim point at game speed 2: 6 / 30 = 0.2 s.
TEST_F(WithEffects, TheHitLandsAfterTheFlightTimeAndTheProjectileOnlyShowsIt) {
    Tower& tower = placeTower("bee");
    tower.useRange = 7.0f;
    tower.useAttSpeed = 100.0f;
    gm->gameSpeed = 2.0f;
    Enemy& enemy = addEnemy({6, 0, 0});
    runSteps(1);
    EXPECT_TRUE(shot(0).gameObject().activeSelf()) << "without an attack clip the shot leaves at once";
    runSteps(9);  // 0.18 s
    EXPECT_EQ(enemy.currHp, 1000.0);
    EXPECT_TRUE(shot(0).gameObject().activeSelf());
    runSteps(2);
    EXPECT_EQ(enemy.currHp, 900.0);
    EXPECT_FALSE(shot(0).gameObject().activeSelf());
    EXPECT_TRUE(pools->impactDamage[0]->activeSelf());
    EXPECT_NEAR(pools->impactDamage[0]->worldPosition().x, 6.0f, 1e-4f);
}

TEST_F(WithEffects, AProjectileWhoseTargetDiesVanishesWithoutAnImpact) {
    placeTower("bee").useAttSpeed = 100.0f;
    Enemy& enemy = addEnemy({4, 0, 0});
    runSteps(1);
    ASSERT_TRUE(shot(0).gameObject().activeSelf());
    enemy.currHp = 0.0;
    runSteps(1);
    EXPECT_FALSE(shot(0).gameObject().activeSelf());
    EXPECT_EQ(shot(0).targetEnemy, nullptr);
    EXPECT_FALSE(pools->impactDamage[0]->activeSelf());
}

TEST_F(WithEffects, AnExhaustedPoolShowsNoShotButTheHitStillLands) {
    Tower& tower = placeTower("bee");
    tower.useAttSpeed = 0.001f;
    Enemy& enemy = addEnemy({4, 0, 0}, 1e6);
    runSteps(3);  // three shots, two projectiles
    EXPECT_EQ(ObjectPoolManager::getProjectile(pools->projectileDamage), nullptr);
    tower.onPlaceNum = 0;  // hits in flight land all the same
    runSeconds(1.0f);
    EXPECT_EQ(enemy.currHp, 1e6 - 300.0);
}

TEST_F(WithEffects, AProjectileFliesTowardItsTargetAtItsSpeed) {
    placeTower("bee").useAttSpeed = 100.0f;
    Enemy& enemy = addEnemy({4, 0, 0});
    runSteps(1);
    const engine::Vec3 start = shot(0).gameObject().worldPosition();
    runSteps(2);
    const float moved = engine::Vec3::distance(start, shot(0).gameObject().worldPosition());
    EXPECT_NEAR(moved, 15.0f * 0.04f, 1e-4f);
    EXPECT_EQ(shot(0).targetEnemy, &enemy);
}

}  // namespace
