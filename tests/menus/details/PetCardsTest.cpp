// The pet cards of the tower details' pets tab: the training rules, the perk texts, training with
// its titles, assigning and dismissing with the links kept both ways, and the clicks whose button
// state went stale.
#include <string>

#include <gtest/gtest.h>

#include "_scripts/battle/Pet.h"
#include "_scripts/battle/TowerCharInfo.h"
#include "_scripts/menus/PetCell.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "tests/menus/details/DetailsScene.h"

namespace {

TEST(PetTrainingRules, KillsEnergyOpeningAndLastLevelByTier) {
    struct Case {
        int tier, level;
        long long kills, energy;
    };
    for (const Case c : {Case{3, 0, 37500, 10000}, Case{3, 4, 187500, 50000}, Case{6, 9, 750000, 800000},
                         Case{1, 0, 12500, 2500}}) {
        SCOPED_TRACE("tier " + std::to_string(c.tier) + ", level " + std::to_string(c.level));
        EXPECT_EQ(Pet::killsForNextLevel(c.tier, c.level), c.kills);
        EXPECT_EQ(Pet::energyForNextLevel(c.tier, c.level), c.energy);
    }
    EXPECT_EQ(Pet::unlockEvolution(1), 5);
    EXPECT_EQ(Pet::unlockEvolution(6), 30);
    EXPECT_FALSE(Pet::isAtLastLevel(1, 14));
    EXPECT_TRUE(Pet::isAtLastLevel(1, 15));
    EXPECT_FALSE(Pet::isAtLastLevel(6, 9));
    EXPECT_TRUE(Pet::isAtLastLevel(6, 10));

    // Exactly enough kills and energy trains; one short of either, the last level or a damaged
    // negative level (whose price would be 0 or less) does not.
    EXPECT_TRUE(Pet::canTrain(3, 0, 37500, 10000));
    EXPECT_FALSE(Pet::canTrain(3, 0, 37499, 10000));
    EXPECT_FALSE(Pet::canTrain(3, 0, 37500, 9999));
    EXPECT_FALSE(Pet::canTrain(6, 10, 2000000000, 2000000000));
    EXPECT_FALSE(Pet::canTrain(3, -1, 0, 0));
    EXPECT_FALSE(Pet::canTrain(3, -5, 0, 1000000));
}

TEST(PetCardTexts, PerkDescriptionsAndTriggers) {
    struct Case {
        int type, slot;
        float power1, power2;
        bool locked;
        const char* text;
    };
    for (const Case c : {
             Case{2, 1, 0.12f, 0, false, "This monster gains <b><color=yellow>+12%</color></b> range."},
             Case{2, 1, 0.12f, 0, true, "This monster gains <b>+12%</b> range."},
             // 100 x 0.15f is 15.000001 in single precision: not whole, so one decimal.
             Case{2, 4, 0.15f, 0, false, "All monsters within range gain <b><color=yellow>+15.0%</color></b> range."},
             Case{2, 3, 0.1f, 0, false, "All monsters within range gain <b><color=yellow>-10%</color></b> skill cooldown."},
             Case{3, 4, 0.05f, 0, false,
                  "Drain <b><color=yellow>5%</color></b> of the remaining HP of all enemies in range (half effective for "
                  "bosses)."},
             Case{1, 6, 0.0125f, 0, false,
                  "This monster gains <b><color=yellow>+1.25%</color></b> DPS for every level of <i>other</i> "
                  "damage-type monsters within range."},
             Case{1, 2, 2.5f, 0, false,
                  "This monster\u2019s attacks deal 100% splash damage for <b><color=yellow>2.5</color></b> seconds."},
             Case{1, 4, 0.1f, 0, false,
                  "All <i>other</i> damage type monsters within range gain <b><color=yellow>+10%</color></b> of this "
                  "monster's DPS."},
             Case{3, 6, 3.0f, 0.1f, false,
                  "All enemies within range are teleported and slowed between 20% and 90% for "
                  "<b><color=yellow>3</color></b> seconds. Also restores <b><color=yellow>10%</color></b> of all spell "
                  "cooldowns."},
             Case{3, 6, 3.0f, 0.1f, true,
                  "All enemies within range are teleported and slowed between 20% and 90% for <b>3</b> seconds. Also "
                  "restores <b>10%</b> of all spell cooldowns."},
         }) {
        SCOPED_TRACE(c.text);
        Pet pet;
        pet.type = c.type;
        pet.tier = c.slot;
        pet.usePerkPower1 = c.power1;
        pet.usePerkPower2 = c.power2;
        PetCell card;
        card.thisPet = &pet;
        EXPECT_EQ(card.getPerkDesc(0, c.locked), c.text);
    }
    Pet pet;
    pet.type = 4;
    pet.tier = 6;
    PetCell card;
    card.thisPet = &pet;
    EXPECT_EQ(card.getPerkTitle(), "Exp Stack Perk");
    EXPECT_EQ(card.getPerkTrigger(), "Trigger: <b>always active</b>");
    pet.useTriggerChance = 2.5f;
    EXPECT_EQ(card.getPerkTrigger(), "Trigger: <b>2.50% chance per attack</b>");
}

// Bee (damage) with a second damage tower on slot 4, both far enough evolved for every pet.
class PetCards : public ::testing::Test, public DetailsScene {
protected:
    Tower& other = h.placeTower(towerOfType(1), 4);

    PetCards() {
        bee.evolveLvl = 30;
        other.evolveLvl = 30;
        h.gm().updEverything();
    }
    // A roster tower of that type other than bee and not placed yet.
    std::string towerOfType(int type) {
        for (Tower* t : h.towers().allTowers)
            if (t != &bee && !t->isPlaced() && t->towerInfo.towerType == type) return t->towerInfo.towerId;
        throw std::out_of_range("no free tower of that type");
    }
    Pet& dmgPet(int slot) { return *h.towers().pet(1, slot); }
    PetCell& card(int n) { return h.component<PetCell>("petCell" + std::to_string(n)); }
    // The record changed by hand: the pets take it up and bee's pets tab is drawn again.
    void redrawBee() {
        h.gm().updEverything();
        open(bee, 3);
    }
    // A tower has a pet exactly when petActiveNum names one, the pet names the tower back, and no
    // pet serves two towers.
    void expectLinksHold() {
        for (Tower* t : h.towers().allTowers) {
            SCOPED_TRACE(t->towerInfo.towerId);
            EXPECT_EQ(t->pet != nullptr, t->petActiveNum != 0);
            if (t->pet != nullptr) {
                EXPECT_EQ(t->pet->assignedTower, t);
                EXPECT_EQ(t->pet->tier, t->petActiveNum);
            }
        }
        for (Pet* p : h.towers().allPets)
            if (p->assignedTower != nullptr) {
                EXPECT_EQ(p->assignedTower->pet, p) << p->petName();
            }
    }
};

TEST_F(PetCards, AssignReassignAndDismissKeepTheLinksBothWays) {
    open(bee, 3);
    struct Step {
        const char* what;
        Tower* tower;
        int slot;
        bool dismiss;
        Tower* beeServedBy;  // the tower pet 2 serves afterwards, or none
        int beeActive, otherActive;
    };
    for (const Step s : {Step{"assign pet 2 to bee", &bee, 2, false, &bee, 2, 0},
                         Step{"reassign pet 2 to the other tower", &other, 2, false, &other, 0, 2},
                         Step{"assign pet 3 to the other tower: pet 2 leaves", &other, 3, false, nullptr, 0, 3},
                         Step{"assign pet 2 to bee", &bee, 2, false, &bee, 2, 3},
                         Step{"dismiss the other tower's pet 3", &other, 3, true, &bee, 2, 0}}) {
        SCOPED_TRACE(s.what);
        open(*s.tower, 3);
        if (s.dismiss) card(s.slot).clickedDismissButton();
        else card(s.slot).clickedAssignButton();
        EXPECT_EQ(dmgPet(2).assignedTower, s.beeServedBy);
        EXPECT_EQ(bee.petActiveNum, s.beeActive);
        EXPECT_EQ(other.petActiveNum, s.otherActive);
        expectLinksHold();
    }
    EXPECT_EQ(dmgPet(3).assignedTower, nullptr);
    EXPECT_EQ(dmgPet(3).gameObject().worldPosition(), Pet::parkedPosition());

    // The card of the shown tower's pet shows the cover and dismiss; another tower's pet offers the
    // reassign button naming its tower.
    open(other, 3);
    EXPECT_TRUE(h.shown("petCell2AssignButtonUsed"));
    EXPECT_EQ(h.text("petCell2AssignButtonUsedOnWhom"), "(currently assigned to <b>" + bee.towerCharInfo->towerName + "</b>)");
    EXPECT_TRUE(h.shown("petCell3AssignButtonNew"));
    open(bee, 3);
    EXPECT_TRUE(h.shown("petCell2ActiveCover"));
    EXPECT_TRUE(h.shown("petCell2DismissButton"));
}

TEST_F(PetCards, TrainingPaysKillsAndEnergyAndStopsAtTheLastLevel) {
    h.gm().petLvlDmg3 = 4;
    h.gm().petKillsDmg3 = 200000;  // above the 187,500 needed: shown as the need
    h.gm().resEnergy = 50000;
    redrawBee();
    EXPECT_EQ(h.text("petCell3KillsText"), "187,500 / 187,500");
    EXPECT_EQ(h.text("petCell3TrainCost"), "50,000");
    ASSERT_TRUE(h.interactable("petCell3TrainButton"));
    card(3).clickedUpgradeButton();
    EXPECT_EQ(h.gm().petLvlDmg3, 5);
    EXPECT_EQ(h.gm().petKillsDmg3, 0);
    EXPECT_EQ(h.gm().resEnergy, 0);
    EXPECT_EQ(dmgPet(3).useLevel, 5);
    EXPECT_EQ(h.text("petCell3Level"), "(Lv. 5)");
    EXPECT_FALSE(h.interactable("petCell3TrainButton"));

    // From level 10 the perk power is at its cap while training goes on to the tier's last level.
    h.gm().petLvlDmg3 = 12;
    redrawBee();
    EXPECT_EQ(h.text("petCell3PowerCurr"), "+100%");
    EXPECT_EQ(h.text("petCell3PowerNext"), "<i>max</i>");
    EXPECT_TRUE(h.shown("petCell3TrainButton"));
    h.gm().petLvlDmg3 = 13;
    redrawBee();
    EXPECT_EQ(h.text("petCell3Level"), "(Lv. 13) <i>(MAX)</i>");
    EXPECT_EQ(h.text("petCell3LvlNext"), "<i>max</i>");
    EXPECT_FALSE(h.shown("petCell3TrainButton"));
    EXPECT_TRUE(h.shown("petCell3MaxCover"));

    // A stored level far above the last one reads as max and offers nothing.
    h.gm().petLvlDmg3 = 2147483647;
    h.gm().petKillsDmg3 = 2147483647;
    h.gm().resEnergy = GameManager::kEnergyCeiling;
    redrawBee();
    EXPECT_EQ(h.text("petCell3Level"), "(Lv. 2147483647) <i>(MAX)</i>");
    EXPECT_EQ(h.text("petCell3PowerCurr"), "+100%");
    card(3).clickedUpgradeButton();
    EXPECT_EQ(h.gm().petLvlDmg3, 2147483647);
    EXPECT_EQ(h.gm().resEnergy, GameManager::kEnergyCeiling);
}

// The train button follows the energy within a second of real time while the card is shown, also
// while the game is paused.
TEST_F(PetCards, TheTrainButtonIsRefreshedEverySecondEvenWhenPaused) {
    h.gm().petKillsDmg3 = 37500;
    h.gm().resEnergy = 0;
    redrawBee();
    ASSERT_FALSE(h.interactable("petCell3TrainButton"));
    h.gm().gameIsPaused = true;
    h.gm().resEnergy = 10000;
    h.advance(1.1f);
    EXPECT_TRUE(h.interactable("petCell3TrainButton"));
}

TEST_F(PetCards, ALockedCardIsShortGreyAndOffersNothing) {
    bee.evolveLvl = 14;
    open(bee, 3);
    EXPECT_EQ(h.object("petCell2").rect.sizeDelta.y, PetCell::kUnlockedHeight);
    EXPECT_EQ(h.object("petCell3").rect.sizeDelta.y, PetCell::kLockedHeight);
    EXPECT_EQ(h.text("petCell3Level"), "<i>(Locked)</i>");
    EXPECT_EQ(h.text("petCell3LockedText"), "Evolution Lv. 15 Required");
    EXPECT_EQ(h.text("petCell3Gold").rfind("Gold Drop: +", 0), 0u);
    EXPECT_EQ(h.text("petCell3PerkDesc").find("<color"), std::string::npos);
    EXPECT_EQ(h.color("petCell3PerkName"), UIManager::colorDisabledText);
    EXPECT_FALSE(h.shown("petCell3Training"));
    EXPECT_FALSE(h.shown("petCell3AssignButtonNew"));
    // The cards stack by their heights: two open, four locked.
    EXPECT_EQ(h.object("petCell3").rect.anchoredPosition.y, 60.0f + 2 * PetCell::kUnlockedHeight);
}

// Each button's state can be a second old: a click acts only on what still holds.
TEST_F(PetCards, StaleClicksChangeNothing) {
    h.gm().petKillsDmg3 = 37500;
    h.gm().resEnergy = 10000;
    redrawBee();
    ASSERT_TRUE(h.interactable("petCell3TrainButton"));
    h.gm().resEnergy = 9999;  // spent elsewhere since the draw
    card(3).clickedUpgradeButton();
    EXPECT_EQ(h.gm().petLvlDmg3, 0);
    EXPECT_EQ(h.gm().resEnergy, 9999);
    EXPECT_FALSE(h.interactable("petCell3TrainButton"));

    h.gm().resEnergy = 10000;
    open(bee, 3);
    h.gm().petKillsDmg3 = 0;  // a cloud copy replaced the record
    card(3).clickedUpgradeButton();
    EXPECT_EQ(h.gm().petLvlDmg3, 0);
    EXPECT_EQ(h.gm().resEnergy, 10000);

    open(bee, 3);
    ASSERT_TRUE(h.shown("petCell3AssignButtonNew"));
    bee.evolveLvl = 1;  // the tower no longer opens the pet
    card(3).clickedAssignButton();
    EXPECT_EQ(bee.pet, nullptr);
    EXPECT_EQ(h.object("petCell3").rect.sizeDelta.y, PetCell::kLockedHeight);

    bee.evolveLvl = 30;
    open(bee, 3);
    card(3).clickedAssignButton();
    ASSERT_EQ(bee.pet, &dmgPet(3));
    open(other, 3);
    card(3).clickedDismissButton();  // shown for bee, clicked while the other tower is shown
    EXPECT_EQ(bee.pet, &dmgPet(3));
    expectLinksHold();
}

TEST_F(PetCards, PetMasterAndDexMasterComeWithTraining) {
    GameManager& gm = h.gm();
    // Four damage pets at 10 and the sixth too: the sixth does not count for Pet Master.
    gm.petLvlDmg1 = gm.petLvlDmg2 = gm.petLvlDmg3 = gm.petLvlDmg4 = gm.petLvlDmg6 = 10;
    gm.petLvlDmg5 = 9;
    gm.petKillsDmg5 = 1000000;
    gm.resEnergy = 10000000;
    redrawBee();
    card(6).clickedUpgradeButton();  // nothing to train: the sixth is at its last level
    EXPECT_FALSE(gm.lbTitleMaxedPets);
    card(5).clickedUpgradeButton();
    EXPECT_TRUE(gm.lbTitleMaxedPets);
    h.frame();
    EXPECT_EQ(h.toasts()[0].desc,
              "Unlocked the <b><color=yellow>'Pet Master'</color></b> <b><color=cyan>Challenge</color></b> Leaderboard Title!");
    EXPECT_EQ(h.toasts()[0].bonusText, "+10%");
    EXPECT_EQ(gm.lbTrackDexMaster, 6);
    EXPECT_FALSE(gm.lbTitleDexMaster);

    // Twenty of all 24 at 10, the four tier-6 pets among them: Dex Master, and the perks fire more
    // often.
    for (int* level : {&gm.petLvlSupport1, &gm.petLvlSupport2, &gm.petLvlSupport3, &gm.petLvlSupport4,
                       &gm.petLvlSupport5, &gm.petLvlSupport6, &gm.petLvlDebuff1, &gm.petLvlDebuff2,
                       &gm.petLvlDebuff3, &gm.petLvlDebuff4, &gm.petLvlDebuff5, &gm.petLvlDebuff6, &gm.petLvlSpecial6})
        *level = 10;
    gm.petLvlSpecial5 = 9;
    gm.petKillsSpecial5 = 1000000;
    gm.updEverything();
    const float chanceBefore = dmgPet(1).useTriggerChance;
    Tower& special = h.placeTower(towerOfType(4), 5);
    special.evolveLvl = 30;
    open(special, 3);
    card(5).clickedUpgradeButton();
    EXPECT_EQ(gm.lbTrackDexMaster, 20);
    EXPECT_TRUE(gm.lbTitleDexMaster);
    h.frame();
    EXPECT_EQ(h.toasts()[0].desc,
              "Unlocked the <b><color=yellow>'Dex Master'</color></b> <color=cyan><b>Secret</b></color> Leaderboard Title!");
    EXPECT_EQ(h.toasts()[0].bonusText, "+50%");
    EXPECT_GT(dmgPet(1).useTriggerChance, chanceBefore);
}

}  // namespace
