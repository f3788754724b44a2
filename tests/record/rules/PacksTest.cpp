// Resource packs at their wave-band edges, pet kills, commander experience and the health of the
// next tank and necromancer, worked out by hand from the pack rules (float where they say so).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "RulesFixture.h"
#include "_scripts/battle/Commander.h"
#include "_scripts/battle/CommanderPlacement.h"
#include "_scripts/battle/ObjectPoolManager.h"
#include "_scripts/battle/Pet.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerCharInfo.h"
#include "engine/core/GameObject.h"
#include "engine/world/OutlineRenderer.h"

namespace {

class Packs : public RulesFixture {};

// A model with an outline, as the scene gives towers, pets and commanders.
TowerCharInfo& outlinedModel(engine::Engine& eng, const std::string& name) {
    engine::GameObject& model = eng.activeScene().createObject(name);
    // The tests later reach this renderer through objOutline, which they never set themselves.
    model.addComponent<engine::OutlineRenderer>();
    return model.addComponent<TowerCharInfo>();
}

// At H = 2000, a is 4 x 400 = 1,600, and 1,600 x 3.4 = 5,440 is the record; pack 1 is 1.5 times
// that, 8,160. At H = 0 the minimum of 100 x 5 gives 500 and 750. At 2,499 the value is about
// 5,989.6: the record drops the fraction, but pack 1 is 8,984, which needs the uncut value.
TEST_F(Packs, EnergyPackAtTheWaveBandEdges) {
    struct Case {
        int highestWave;
        int pack1;
        int memo;
    };
    // a = 4 x (H / 5), at least 100, x the float wave factors x (1 + 4 x max(0, 1 - H / 5000)).
    // At H = 2000 the float division gives 1 + 4 x 0.6 (8,160); whole division would give 12,000.
    for (Case c : {Case{0, 750, 500}, {2000, 8160, 5440}, {2499, 8984, 5989}, {2500, 9000, 6000}, {2501, 9006, 6004},
                   {3500, 18480, 12320}, {3505, 18528, 12352}, {5000, 24150, 16100}, {5005, 24243, 16162},
                   {7500, 113400, 75600}, {7505, 113743, 75828}, {10000, 420750, 280500}, {10005, 421925, 281283},
                   {20999, 27996450, 18664300}}) {
        // The record is a lower limit for later calls, so it is cleared to let each row stand on
        // its own.
        gm->highestEnergyReward = 0;
        gm->achHighestWaveValue = c.highestWave;
        EXPECT_EQ(gm->calcResPackBlocks(1), c.pack1) << c.highestWave;
        EXPECT_EQ(gm->highestEnergyReward, c.memo) << c.highestWave;
    }
}

TEST_F(Packs, EnergyPackRaisesItsRecordOnEveryCallAndNeverFallsBelowIt) {
    EXPECT_EQ(gm->calcResPackBlocks(1), 750);
    EXPECT_EQ(gm->highestEnergyReward, 500);  // a call that only shows the price raises it too
    EXPECT_EQ(gm->calcResPackBlocks(2), 2343);  // 500 x 3.125 x 1.5 = 2,343.75
    // Packs 3 and 4 are 7.5 and 15 times pack 1: 500 x 7.5 x 1.5 = 5,625 and 500 x 15 x 1.5 =
    // 11,250.
    EXPECT_EQ(gm->calcResPackBlocks(3), 5625);
    EXPECT_EQ(gm->calcResPackBlocks(4), 11250);
    EXPECT_EQ(gm->calcResPackBlocks(9), 750);  // an unknown pack counts as pack 1
    // The formula still gives 500 at wave 0, so the higher record wins: 600 x 1.5 = 900, and the
    // record stays at 600. At wave 2,000 the formula gives 5,440 and takes over again.
    gm->highestEnergyReward = 600;
    EXPECT_EQ(gm->calcResPackBlocks(1), 900);
    EXPECT_EQ(gm->highestEnergyReward, 600);
    gm->achHighestWaveValue = 2000;
    EXPECT_EQ(gm->calcResPackBlocks(1), 8160);
    EXPECT_EQ(gm->highestEnergyReward, 5440);
}

TEST_F(Packs, LateEnergyPacksStopAtTheEnergyCeilingInsteadOfWrapping) {
    // 25 boss-energy levels and the Energyholic title: pack 4 is 2.54e9 at H = 20,000, beyond an int.
    gm->prestigeBossEnergy = 25;
    gm->lbTitleMaxEnergy = true;
    gm->achHighestWaveValue = 20000;
    // 112,953,600 x 15 x 1.5 is about 2.54e9, above the 2,147,483,647 an int can hold. The ceiling
    // applies to the pack and not to the record, so pack 1 below still gets its full 112,953,600 x
    // 1.5.
    EXPECT_EQ(gm->calcResPackBlocks(4), 1500000000);
    EXPECT_EQ(gm->highestEnergyReward, 112953600);
    EXPECT_EQ(gm->calcResPackBlocks(1), 169430400);
}

TEST_F(Packs, GoldPack) {
    struct Case {
        int highestWave;
        double pack1;
    };
    // calcGoldDrop(H, true) is 2 here; x 7,500, the wave factors and (1 + max(0, 1 - H / 5000)), x 2.
    for (Case c : {Case{0, 60000}, {1, 60114}, {2000, 240000}, {2500, 270000}, {2501, 270864}, {5000, 11220000},
                   {10001, 16820527628}, {20999, 36132894680800}}) {
        gm->achHighestWaveValue = c.highestWave;
        // The result is a double because late packs go far beyond 32 bits. Whole numbers of this
        // size are exact in a double, so a plain equality check is enough.
        EXPECT_EQ(gm->calcResPackGold(1), c.pack1) << c.highestWave;
    }
    gm->achHighestWaveValue = 0;
    // The steps between packs are those of the energy packs: 60,000 x 3.125 = 187,500 and 60,000 x
    // 15 = 900,000.
    EXPECT_EQ(gm->calcResPackGold(2), 187500.0);
    EXPECT_EQ(gm->calcResPackGold(4), 900000.0);
}

TEST_F(Packs, PrestigePack) {
    EXPECT_EQ(gm->calcResPackPrestigePts(1), 12500.0);  // 10,000 x 1.25 with nothing earned
    EXPECT_EQ(gm->calcResPackPrestigePts(4), 187500.0);
    // 10,500 beats the base of 10,000, so pack 1 becomes 10,500 x 1.25 = 13,125.
    gm->prestigePointsHighestEarned = 7000.0;  // 1.5 x 7,000 = 10,500
    EXPECT_EQ(gm->calcResPackPrestigePts(1), 13125.0);
    // Back to nothing earned, so that the base of 10,000 is used and the rows below show the wave
    // factors alone. Wave 2,500 still gives the plain 12,500, and 2,501 is the first to give more.
    gm->prestigePointsHighestEarned = 0.0;
    struct Case {
        int highestWave;
        double pack1;
    };
    for (Case c : {Case{2500, 12500}, {2501, 12513}, {3501, 25020}, {20999, 145366438}}) {
        gm->achHighestWaveValue = c.highestWave;
        EXPECT_EQ(gm->calcResPackPrestigePts(1), c.pack1) << c.highestWave;
    }
}

// At wave 5,001 the packs are 7 and 23. A factor of 3.125 on an already cut 7 would give 21, so
// the fraction may be dropped only after the pack factor.
TEST_F(Packs, TechPackTakesTheIntegerPart) {
    struct Case {
        int highestWave;
        int pack1;
        int pack2;
    };
    // (levels + 1) x 5 x the float wave factors, x the pack factor; the fraction is dropped.
    for (Case c : {Case{0, 5, 15}, {2501, 5, 15}, {5001, 7, 23}, {7501, 12, 39}, {10001, 28, 87}, {20999, 474, 1483}}) {
        gm->achHighestWaveValue = c.highestWave;
        EXPECT_EQ(gm->calcResPackTechPts(1), c.pack1) << c.highestWave;
        EXPECT_EQ(gm->calcResPackTechPts(2), c.pack2) << c.highestWave;
    }
    // At wave 0 the wave factors change nothing, so the result shows the levels alone: 7 x 5 = 35.
    gm->achHighestWaveValue = 0;
    gm->artTechPts = 1;
    gm->resTechPtsLvl = 1;
    gm->gemTechPts = 1;  // (1 + 3 + 2 + 1) x 5
    EXPECT_EQ(gm->calcResPackTechPts(1), 35);
}

// Fixture with six damage pets in the roster. The record's fields count from 1 and the list from
// 0, so dmgPets[1] belongs to petLvlDmg2 and petKillsDmg2.
class PetKills : public RulesFixture {
protected:
    PetKills() {
        for (int i = 0; i < 6; ++i) towers->dmgPets.push_back(&add<Pet>("petDmg" + std::to_string(i + 1)));
        pet = towers->dmgPets[1];
        pet->type = 1;
        pet->tier = 2;
    }
    // Counts the toast places that hold a text. The stack keeps three, so this cannot tell three
    // notices from more.
    int notices() const {
        int n = 0;
        for (const Toast& slot : toasts()) n += slot.desc.empty() ? 0 : 1;
        return n;
    }
    Pet* pet = nullptr;
};

// Each call credits 3 kills. 49,996 + 3 stays one short, the next call crosses 50,000 and
// announces, and the third starts above the threshold and stays silent. The crossing is what
// counts, or every later kill would repeat the notice.
TEST_F(PetKills, NoticeOnlyWhenTheKillsCrossTheThreshold) {
    gm->petLvlDmg2 = 1;  // tier 2, level 1: ready at 2 x 2 x 12,500 = 50,000 kills
    // The level was written to the record directly, so the pet has to take it over before its
    // threshold is worked out.
    pet->updLevel();
    gm->petKillsDmg2 = 49996;
    gm->givePetKills(*pet);  // + 3
    EXPECT_EQ(gm->petKillsDmg2, 49999);
    EXPECT_EQ(pet->useKills, 49999);
    EXPECT_EQ(notices(), 0);
    gm->givePetKills(*pet);
    EXPECT_EQ(gm->petKillsDmg2, 50002);
    ASSERT_EQ(notices(), 1);
    EXPECT_EQ(toasts()[0].desc,
              "The <b><color=cyan></color></b> pet is ready to be <b><color=yellow>upgraded</color></b>!");
    gm->givePetKills(*pet);
    EXPECT_EQ(notices(), 1);
    EXPECT_EQ(gm->petKillsDmg1, 0);  // only the pet's own slot counts
}

TEST_F(PetKills, TheReadyPetOfAPlacedTowerGetsTheReadyOutline) {
    Tower& carrier = add<Tower>("carrier");
    carrier.onPlaceNum = 1;
    pet->assignedTower = &carrier;
    pet->petInfo = &outlinedModel(eng, "petModel");
    towers->allPets.push_back(pet);
    // 24,999 + 3 crosses 2 x 1 x 12,500 = 25,000. The outline needs more than readiness: the pet
    // is in allPets, and its tower stands on a place.
    gm->petKillsDmg2 = 24999;  // tier 2, level 0: ready at 25,000
    gm->givePetKills(*pet);
    const engine::OutlineRenderer& outline = *pet->petInfo->objOutline;
    EXPECT_TRUE(outline.outline);
    EXPECT_EQ(outline.outlineColor, engine::Color::fromRgba8(255, 255, 255, 255));
    towers->selectedTower = &carrier;
    // Selecting a tower changes no colour by itself; this pass repaints the outlines. The
    // reference taken above still names the same renderer, so it shows the new colour.
    towers->updCharOutlines();
    EXPECT_EQ(outline.outlineColor, engine::Color::fromRgba8(255, 235, 4, 255));
}

TEST_F(PetKills, TheLastLevelStillCountsButNeverAnnounces) {
    gm->petLvlDmg2 = 14;  // 16 - tier 2
    pet->updLevel();
    gm->petKillsDmg2 = 374999;  // 2 x 15 x 12,500 = 375,000
    // The 3 kills cross 375,000, which would announce at a lower level. At the last level there is
    // no upgrade left to offer, yet the kills are still added.
    gm->givePetKills(*pet);
    EXPECT_EQ(gm->petKillsDmg2, 375002);
    EXPECT_EQ(notices(), 0);
}

TEST_F(PetKills, TheCreditGrowsWithGemsEventAndTheCommanderOfThePetsType) {
    gm->gemPetKills = 2;
    gm->eventActive = true;
    gm->eventType = 3;
    Commander& dps = add<Commander>("commanderDps");
    dps.row7_col4 = 1;
    towers->commanderDps = &dps;
    gm->givePetKills(*pet);
    EXPECT_EQ(gm->petKillsDmg2, 6);  // 1 + 2 + 1 + 0 (not placed) + 2
    // Once placed, the commander adds the 1 from its row7_col4, so the credit rises from 6 to 7
    // and the total to 6 + 7 = 13.
    dps.onPlaceNum = 11;
    gm->givePetKills(*pet);
    EXPECT_EQ(gm->petKillsDmg2, 13);
}

class CommanderExp : public RulesFixture {
protected:
    CommanderExp() {
        special = &add<Commander>("commanderSpecial");
        special->towerInfo.towerType = 4;
        special->level = 1;  // needs 2,000
        towers->commanderSpecial = special;
    }
    Commander* special = nullptr;
};

// 1,995 + 20 would be 2,015, but progress stops at 2,000 and the notice appears. The third call
// starts at the requirement, so it neither adds nor announces.
TEST_F(CommanderExp, CappedAtTheRequirementAndAnnouncedOnce) {
    special->progVal = 1990;
    gm->giveCommanderExp(*special, 5);
    EXPECT_EQ(special->progVal, 1995);
    EXPECT_TRUE(toasts()[0].desc.empty());
    gm->giveCommanderExp(*special, 20);
    EXPECT_EQ(special->progVal, 2000);
    EXPECT_EQ(toasts()[0].desc,
              "<b><color=cyan></color></b> is ready to be <b><color=yellow>upgraded</color></b>!");
    gm->giveCommanderExp(*special, 20);
    EXPECT_EQ(special->progVal, 2000);
    EXPECT_TRUE(toasts()[1].desc.empty());
}

TEST_F(CommanderExp, AReadyPlacedCommanderIsOutlined) {
    special->onPlaceNum = 11;
    special->towerCharInfo = &outlinedModel(eng, "commanderModel");
    towers->listCommanders.push_back(special);
    // One short of 2,000, so the outline must stay off; the single point given next turns it on.
    gm->giveCommanderExp(*special, 1999);
    EXPECT_FALSE(special->towerCharInfo->objOutline->outline);
    gm->giveCommanderExp(*special, 1);
    EXPECT_TRUE(special->towerCharInfo->objOutline->outline);
}

TEST_F(CommanderExp, TheReadyMarkerStandsOnTheSlotOfTheReadyCommander) {
    ObjectPoolManager& pools = add<ObjectPoolManager>("ObjectPoolManager");
    // One marker per place, stored from index 0: place 11 uses marker 10. They start inactive, so
    // an active one was switched on by the experience call.
    for (int i = 0; i < 12; ++i) {
        engine::GameObject& marker = eng.activeScene().createObject("marker" + std::to_string(i + 1));
        marker.setActive(false);
        pools.towerReadyToEvolve.push_back(&marker);
    }
    CommanderPlacement& slot = add<CommanderPlacement>("commSlot11");
    slot.placeNum = 11;
    slot.gameObject().setWorldPosition({3.0f, 0.0f, -2.0f});
    slot.thisCommander = special;
    special->onPlaceNum = 11;
    towers->commPlacementsUseList.push_back(&slot);
    gm->giveCommanderExp(*special, 1999);
    EXPECT_FALSE(pools.towerReadyToEvolve[10]->activeSelf());
    gm->giveCommanderExp(*special, 1);
    EXPECT_TRUE(pools.towerReadyToEvolve[10]->activeSelf());
    // The marker is moved to the slot as well as switched on; the uneven coordinates keep a marker
    // left at the origin from passing.
    EXPECT_EQ(pools.towerReadyToEvolve[10]->worldPosition(), (engine::Vec3{3.0f, 0.0f, -2.0f}));
    EXPECT_FALSE(pools.towerReadyToEvolve[0]->activeSelf());
}

TEST_F(CommanderExp, RequirementTable) {
    struct Case {
        int type;
        int level;
        int req;
    };
    // The last row shows that a type without a requirement of its own gives 0.
    for (Case c : {Case{1, 0, 1}, {1, 2, 100000}, {2, 3, 150000}, {3, 2, 40000}, {4, 5, 10000}, {5, 4, 175}, {6, 4, 0}}) {
        special->towerInfo.towerType = c.type;
        special->level = c.level;
        EXPECT_EQ(TowerManager::getCommanderProgressReq(*special), c.req) << c.type << " " << c.level;
    }
}

// The factor depends on earlier kills. With none, or a negative count, health stays at 1,000;
// kills 1 to 9 give the tank x 2.25, and the factor then falls at 10, 20, 30 and 40, where it
// stays at 1.33.
TEST_F(Packs, TankAndNecromancerHealthBands) {
    struct Case {
        int kills;
        double tank;
        double necro;
    };
    for (Case c : {Case{-1, 1000, 1000}, {0, 1000, 1000}, {1, 2250, 1333}, {9, 2250, 1333}, {10, 2000, 1250},
                   {20, 1750, 1200}, {30, 1500, 1175}, {40, 1330, 1150}, {4000, 1330, 1150}}) {
        gm->tankEnemyMaxHp = gm->techEnemyMaxHp = 1000.0;
        gm->achTankKillsValue = gm->achTechKillsValue = c.kills;
        EXPECT_EQ(gm->calcTankEnemyMaxHp(), c.tank) << c.kills;
        EXPECT_EQ(gm->calcTechEnemyMaxHp(), c.necro) << c.kills;
    }
    // The band factors are doubles: with (double)1.33f it would be 164,197,535.
    gm->achTankKillsValue = 40;
    gm->tankEnemyMaxHp = 123456789.0;
    EXPECT_EQ(gm->calcTankEnemyMaxHp(), 164197529.0);
    // Half to even: 3 x 1.5 = 4.5 -> 4.
    gm->achTankKillsValue = 30;
    gm->tankEnemyMaxHp = 3.0;
    // Rounding halves upward would give 5 here.
    EXPECT_EQ(gm->calcTankEnemyMaxHp(), 4.0);
}

TEST_F(Packs, HealthThatWouldBecomeInfiniteStopsAtTheCeiling) {
    gm->achTankKillsValue = gm->achTechKillsValue = 1;
    // 1.4e308 x 2.25 is beyond the largest double, about 1.8e308, and becomes infinity; the
    // necromancer's smaller factor of about 1.333 is enough for that too.
    gm->tankEnemyMaxHp = gm->techEnemyMaxHp = 1.4e308;
    EXPECT_EQ(gm->calcTankEnemyMaxHp(), 1.5e308);
    EXPECT_EQ(gm->calcTechEnemyMaxHp(), 1.5e308);
    gm->achTankKillsValue = 0;
    // NaN compares false with everything, so a bare "greater than the ceiling" test would let it
    // through. Zero kills keep the factor at 1, which leaves NaN as the one reason for the
    // ceiling.
    gm->tankEnemyMaxHp = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(gm->calcTankEnemyMaxHp(), 1.5e308);
}

}  // namespace
