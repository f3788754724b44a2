// A pet's active perk fires on its attack roll: the tower's perks set their timers to the perk's
// power, the area perks reach the live enemies within the tower's range and no others, and the
// energy perks are tried only in a wave the run has not beaten.
#include <string>

#include "PetBoard.h"
#include "_scripts/battle/PetPerks.h"
#include "_scripts/battle/EnemyManager.h"

namespace {

struct TowerPerk {
    const char* tower;
    int slot;
    float Tower::*timer;
};

const TowerPerk kTowerPerks[] = {
    {"bee", 1, &Tower::perkOverdriveTimer},      {"bee", 2, &Tower::perkBomberTimer},
    {"bee", 3, &Tower::perkGamblerTimer},        {"bee", 5, &Tower::perkEagleEyeTimer},
    {"sunflower", 1, &Tower::perkGoldFarmTimer}, {"sunflower", 2, &Tower::perkTimeWizardTimer},
    {"sunflower", 3, &Tower::perkExpShareTimer}, {"sunflower", 4, &Tower::perkEnergyFarmTimer},
    {"sunflower", 5, &Tower::perkEnergyFactoryTimer},
};

TEST_F(PetBoard, EachTowerPerkRunsForItsPower) {
    gm->onWaveNum = 11;
    gm->currHighestWave = 10;
    for (const TowerPerk& c : kTowerPerks) {
        SCOPED_TRACE(std::string(c.tower) + " pet " + std::to_string(c.slot));
        Tower& tower = placeTower(c.tower);
        Enemy& enemy = addEnemy({1, 0, 0}, 1e6);
        Pet& pet = givePet(tower, c.slot, enemy);
        ASSERT_NE(pet.perk, nullptr);
        pet.useTriggerChance = 100.0f;
        pet.attackEnemy();
        EXPECT_EQ(tower.*c.timer, 3.0f);
        if (c.slot == 1 && tower.towerInfo.towerType == 1) {
            EXPECT_EQ(tower.attSpeedTimer, 0.1f) << "Overdrive fires the tower's next shot at once";
        }
        tower.*c.timer = 0.0f;
        tower.onPlaceNum = 0;
        pet.assignedTower = nullptr;
        enemies->removeAllEnemies(true);
    }
    gm->setGameSpeed();
}

TEST_F(PetBoard, EagleEyeRaisesTheTowersCritChanceAtOnce) {
    Tower& tower = placeTower("bee");
    tower.updStats();
    const float before = tower.useCritChance;
    Enemy& enemy = addEnemy({1, 0, 0}, 1e6);
    Pet& pet = givePet(tower, 5, enemy);
    pet.useTriggerChance = 100.0f;
    pet.attackEnemy();
    EXPECT_GE(tower.useCritChance, before + 100.0f);
}

// In a beaten wave the energy perks are not tried at all: the attack's only draw is the crit roll.
TEST_F(PetBoard, TheEnergyPerksAreNotTriedInABeatenWave) {
    gm->onWaveNum = 10;
    gm->currHighestWave = 10;
    for (const int slot : {4, 5}) {
        SCOPED_TRACE(slot);
        Tower& tower = placeTower("sunflower");
        Enemy& enemy = addEnemy({1, 0, 0}, 1e6);
        Pet& pet = givePet(tower, slot, enemy);
        pet.useTriggerChance = 100.0f;
        engine::Random expected = eng.random;
        expected.range(0.0f, 100.0f);  // the crit roll
        pet.attackEnemy();
        EXPECT_EQ(tower.perkEnergyFarmTimer + tower.perkEnergyFactoryTimer, 0.0f);
        EXPECT_EQ(eng.random.range(0.0f, 1.0f), expected.range(0.0f, 1.0f)) << "one draw, the crit roll";
        tower.onPlaceNum = 0;
        pet.assignedTower = nullptr;
        enemies->removeAllEnemies(true);
    }
}

// The enemies a debuff tower's area perks reach: in range, alive, in the game area.
class AreaPerks : public PetBoard {
protected:
    AreaPerks()
        : tower(placeTower("flower")),
          near(addEnemy({3, 0, 0}, 1000.0, Enemy::kNormal, 2)),
          far(addEnemy({8, 0, 0}, 1000.0, Enemy::kNormal, 2)),
          outside(addEnemy({2, 0, 0}, 1000.0, Enemy::kNormal, 2)),
          pet(givePet(tower, 1, near)) {
        outside.isInGameArea = false;
    }
    void fire(int slot, float power1, float power2 = 0.0f) {
        pet.assignedTower = nullptr;
        Pet& chosen = givePet(tower, slot, near);
        chosen.useTriggerChance = 100.0f;
        chosen.usePerkPower1 = power1;
        chosen.usePerkPower2 = power2;
        chosen.perk->apply(chosen, tower);
    }
    Tower& tower;
    Enemy& near;
    Enemy& far;
    Enemy& outside;
    Pet& pet;
};

TEST_F(AreaPerks, ImmobilizeDrainageAndCrippleReachOnlyTheLiveEnemiesInRange) {
    fire(2, 1.5f);
    EXPECT_EQ(near.stunnedTimer, 1.5f);
    EXPECT_EQ(far.stunnedTimer, 0.0f);
    EXPECT_EQ(outside.stunnedTimer, 0.0f);

    fire(4, 0.1f);
    EXPECT_EQ(near.currHp, 900.0) << "a tenth of its health";
    EXPECT_EQ(far.currHp, 1000.0);
    EXPECT_EQ(outside.currHp, 1000.0);

    fire(5, 2.0f);
    EXPECT_EQ(near.crippleNumTimes, 1);
    EXPECT_EQ(far.crippleNumTimes + outside.crippleNumTimes, 0);
}

TEST_F(AreaPerks, MassResetSendsBackSlowsAndCutsOnlyTheSpellsCoolingDown) {
    near.slowAmt = 0.95f;  // stronger than any draw: kept
    gm->spellMapDmgCooldownTime = 100.0f;   // cooling down: cut
    gm->spellDpsActiveTime = 5.0f;          // running: untouched
    gm->spellDpsCooldownTime = 100.0f;
    gm->spellFreezeCooldownTime = 0.0f;     // ready: stays ready
    fire(6, 4.0f, 0.25f);
    EXPECT_EQ(near.onPathNum, 1);
    EXPECT_EQ(near.gameObject().worldPosition(), enemies->pathUseList.front()->worldPosition());
    EXPECT_EQ(near.slowTimer, 4.0f);
    EXPECT_EQ(near.slowNumTimes, 1);
    EXPECT_EQ(near.slowAmt, 0.95f);
    EXPECT_EQ(far.onPathNum, 2);
    EXPECT_EQ(outside.slowNumTimes, 0);
    EXPECT_FLOAT_EQ(gm->spellMapDmgCooldownTime, 75.0f);
    EXPECT_EQ(gm->spellDpsCooldownTime, 100.0f);
    EXPECT_EQ(gm->spellFreezeCooldownTime, 0.0f);

    far.gameObject().setWorldPosition({4, 0, 0});
    fire(6, 4.0f, 0.25f);
    EXPECT_GE(far.slowAmt, 0.2f);
    EXPECT_LE(far.slowAmt, 0.9f);
    EXPECT_EQ(far.useMoveSpeed, far.calcUseMoveSpeed());

    fire(6, 4.0f, 1.5f);  // a cut beyond the whole cooldown ends it, never below 0
    EXPECT_EQ(gm->spellMapDmgCooldownTime, 0.0f);
}

}  // namespace
