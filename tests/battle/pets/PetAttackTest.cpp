// A pet shoots its tower's target with its share of the tower's stats, at the tower's interval
// divided by that share; its hit lands later, only on the enemy life it was aimed at.
#include <functional>
#include <string>

#include "PetBoard.h"
#include "_scripts/battle/EnemyManager.h"
#include "engine/world/Animator.h"

namespace {

// Tier 3 at level 4: a share of 0.55, so a tower interval of 1 s makes one pet attack every 1.818 s.
TEST_F(PetBoard, APetAttacksAtItsTowersIntervalDividedByItsShare) {
    Tower& tower = placeTower("bee");
    Enemy& enemy = addEnemy({1, 0, 0}, 1e6);
    Pet& pet = givePet(tower, 3, enemy);
    gm->petLvlDmg3 = 4;
    towers->updAllPetPerks();
    pet.useTriggerChance = 0.0f;
    ASSERT_FLOAT_EQ(pet.useStatPct, 0.55f);

    runSteps(1);
    EXPECT_NEAR(enemy.savedHp, 1e6 - 55.0, 1e-3) << "the share of the tower's damage, booked at the attack";
    EXPECT_EQ(pet.animator->currentState(), "Attack");
    runSteps(90);  // 1.80 s after the first attack
    EXPECT_NEAR(enemy.savedHp, 1e6 - 55.0, 1e-3);
    runSteps(1);  // 1.82 s
    EXPECT_NEAR(enemy.savedHp, 1e6 - 110.0, 1e-3);
    runSeconds(0.5f);
    EXPECT_EQ(enemy.currHp, 1e6 - 110.0) << "both hits landed, rounded by the damage intake";
}

// Share 0.5, interval 2 s, game speed 1, particle effects off: 0.35 x 2 x 0.5 / 2 = 0.175 s.
TEST_F(PetBoard, WithoutEffectsThePetsHitLandsAFixedShareLaterAlsoWhilePaused) {
    Tower& tower = placeTower("bee");
    tower.useAttSpeed = 2.0f;
    Enemy& enemy = addEnemy({1, 0, 0});
    givePet(tower, 1, enemy);
    runSteps(1);
    gm->gameIsPaused = true;
    runSteps(8);  // 0.16 s
    EXPECT_EQ(enemy.currHp, 1000.0);
    runSteps(1);  // 0.18 s
    EXPECT_EQ(enemy.currHp, 950.0);
}

TEST_F(PetBoard, APetStandsBesideItsTowerAlsoWhilePausedAndWaitsParkedWithoutOne) {
    Tower& tower = placeTower("bee", {2, 0, 3});
    Enemy& enemy = addEnemy({1, 0, 0});
    Pet& pet = givePet(tower, 2, enemy);
    gm->gameIsPaused = true;
    runSteps(1);
    const engine::Vec3 at = pet.gameObject().worldPosition();
    EXPECT_NEAR(at.x, 2.0f - 0.55f, 1e-5f);
    EXPECT_NEAR(at.y, -pet.adjPosY, 1e-5f);
    EXPECT_NEAR(at.z, 3.0f - 0.75f, 1e-5f);
    EXPECT_EQ(enemy.savedHp, 1000.0) << "a paused pet follows but does not attack";
    tower.pet = nullptr;
    pet.assignedTower = nullptr;
    runSteps(1);
    EXPECT_EQ(pet.gameObject().worldPosition(), Tower::parkedPosition);
}

// With particle effects on, the pet's own shot flies from the pet at 15 x game speed and the hit
// lands after the flight time from the pet, not from the tower.
TEST_F(PetBoard, WithEffectsThePetsShotFliesFromThePetAndTheHitLandsAfterItsFlight) {
    gm->settingsParticleEffects = true;
    engine::GameObject& shotObject = eng.activeScene().createObject("petShot");
    Projectile& shot = shotObject.addComponent<Projectile>();
    shotObject.setActive(false);
    pools->projectileDamage.push_back(&shot);
    Tower& tower = placeTower("bee", {0.55f, 0.0f, 0.75f});  // the pet stands at (0, -adjPosY, 0)
    tower.useRange = 10.0f;
    Enemy& enemy = addEnemy({6.0f, 0.0f, 0.0f});
    Pet& pet = givePet(tower, 1, enemy);
    gm->gameSpeed = 2.0f;
    runSteps(1);  // the pet takes its place and attacks; its shot leaves 0.15 of the attack clip later
    const float leaves = 0.15f * pet.animator->stateLength();
    runSeconds(leaves + 0.02f);
    ASSERT_TRUE(shot.gameObject().activeSelf());
    const engine::Vec3 from = shot.gameObject().worldPosition();
    EXPECT_NEAR(from.x, 0.0f, 0.01f) << "from the pet, not from the tower at 0.55";
    EXPECT_NEAR(from.y, 0.5f - pet.adjPosY, 0.05f);
    const float flight = engine::Vec3::distance(pet.gameObject().worldPosition(), Projectile::aimPoint(enemy)) / 30.0f;
    ASSERT_GT(flight, leaves + 0.1f);
    runSeconds(flight - leaves - 0.04f);
    EXPECT_EQ(enemy.currHp, 1000.0);
    runSeconds(0.06f);
    EXPECT_EQ(enemy.currHp, 950.0);
}

// What can happen to a hit between the attack and its landing; each drops it.
struct DroppedHit {
    const char* name;
    std::function<void(Enemy&, Pet&, EnemyManager&)> meanwhile;
};

const DroppedHit kDroppedHits[] = {
    {"the enemy is reused for its next life",
     [](Enemy& e, Pet&, EnemyManager&) {
         e.initEnemy();
         e.spawnEnemy();
     }},
    {"the pet lost its tower", [](Enemy&, Pet& p, EnemyManager&) { p.assignedTower = nullptr; }},
    {"a record was loaded (the battle ended)", [](Enemy&, Pet&, EnemyManager& m) { m.startNewBattle(); }},
};

TEST_F(PetBoard, AHitInFlightIsDroppedWhenItsLifeItsTowerOrItsBattleIsGone) {
    int slot = 0;  // a fresh pet each time: the last one still waits out its interval
    for (const DroppedHit& c : kDroppedHits) {
        SCOPED_TRACE(c.name);
        Tower& tower = placeTower("bee");
        tower.useAttSpeed = 100.0f;
        Enemy& enemy = addEnemy({1, 0, 0});
        Pet& pet = givePet(tower, ++slot, enemy);
        runSteps(1);
        ASSERT_EQ(enemy.savedHp, 950.0);
        c.meanwhile(enemy, pet, *enemies);
        const double hpBefore = enemy.currHp;
        runSeconds(1.0f);
        EXPECT_EQ(enemy.currHp, hpBefore);
        tower.onPlaceNum = 0;
        pet.assignedTower = nullptr;
        enemies->removeAllEnemies(true);
    }
}

// A support-mode tower's pet attacks only in the turns its perk fires, and then for nothing; a
// fired perk counts for the "petPerks" mission.
TEST_F(PetBoard, ASupportModeTowersPetAttacksOnlyWhenItsPerkFiresAndForNothing) {
    for (const bool perkFires : {false, true}) {
        SCOPED_TRACE(perkFires ? "the perk fires" : "no perk");
        Tower& tower = placeTower("bee");
        tower.targetSkillSupport = true;
        tower.useAttSpeed = 100.0f;
        Enemy& enemy = addEnemy({1, 0, 0});
        Pet& pet = givePet(tower, perkFires ? 3 : 2, enemy);  // Gambler, Bomber
        pet.useTriggerChance = perkFires ? 100.0f : 0.0f;
        GameManager& gm = *GameManager::Instance;
        gm.misTitle1 = "petPerks";
        gm.misValue1 = 0;
        gm.misReqValue1 = 1000;
        pet.animator->play("Idle");
        runSteps(1);
        EXPECT_EQ(gm.misValue1, perkFires ? 1 : 0);
        EXPECT_EQ(pet.animator->currentState(), perkFires ? "Attack" : "Idle");
        EXPECT_EQ(tower.perkGamblerTimer > 0.0f || tower.perkBomberTimer > 0.0f, perkFires);
        runSeconds(0.5f);
        EXPECT_EQ(enemy.savedHp, 1000.0);
        EXPECT_EQ(enemy.currHp, 1000.0);
        tower.onPlaceNum = 0;
        tower.targetSkillSupport = false;
        pet.assignedTower = nullptr;
        enemies->removeAllEnemies(true);
    }
}

}  // namespace
