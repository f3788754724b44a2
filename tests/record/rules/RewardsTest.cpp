// Kill gold, kill experience and their global bonuses, worked out by hand from the reward rules.
#include <gtest/gtest.h>

#include "RulesFixture.h"
#include "_scripts/battle/Commander.h"
#include "_scripts/battle/Pet.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerPlacement.h"

namespace {

class Rewards : public RulesFixture {
protected:
    // A commander of the given type (1 damage ... 5 exotic) in the registry, on a slot or not.
    Commander& commander(int towerType, bool placed) {
        Commander& c = add<Commander>("commander" + std::to_string(towerType));
        c.towerInfo.towerType = towerType;
        c.onPlaceNum = placed ? 10 + towerType : 0;
        Commander** slot[] = {&towers->commanderDps, &towers->commanderSupport, &towers->commanderDebuff,
                              &towers->commanderSpecial, &towers->commanderExotic};
        *slot[towerType - 1] = &c;
        return c;
    }
    // A roster tower of rarity 1 whose gold attribute is evolveLvl squared.
    Tower& rosterTower(int towerType, int evolveLvl) {
        Tower& t = add<Tower>("tower" + std::to_string(towers->allTowers.size()));
        t.towerInfo.towerType = towerType;
        t.towerInfo.rarity = 1;
        t.evolveLvl = evolveLvl;
        towers->allTowers.push_back(&t);
        return t;
    }
    Pet& pet(std::vector<Pet*>& list, int type, int tier) {
        Pet& p = add<Pet>("pet" + std::to_string(type) + "_" + std::to_string(list.size() + 1));
        p.type = type;
        p.tier = tier;
        p.updStatPct();
        list.push_back(&p);
        return p;
    }
};

TEST_F(Rewards, PlainGoldDropIsTwoAtEveryWaveAndDoublesForTournamentAndEvent) {
    for (int wave : {1, 50, 20999}) EXPECT_EQ(gm->calcGoldDrop(wave, false), 2.0) << wave;
    gm->tournActive = true;
    EXPECT_EQ(gm->calcGoldDrop(7, false), 4.0);
    gm->eventActive = true;
    gm->eventType = 1;
    EXPECT_EQ(gm->calcGoldDrop(7, false), 8.0);
    // The reward value leaves out the tournament and the event, and doubles once.
    EXPECT_EQ(gm->calcGoldDrop(7, true), 2.0);
    gm->eventType = 4;  // another event pays no gold
    EXPECT_EQ(gm->calcGoldDrop(7, false), 4.0);
}

TEST_F(Rewards, FlatGoldScaledByACommanderCellRoundsHalfUp) {
    gm->resGoldDrop = 15;
    EXPECT_EQ(gm->calcGoldDrop(1, false), 32.0);  // (1 + 15) x 2
    Commander& exotic = commander(5, true);
    exotic.row6_col1 = 1;
    // 1.1f x 15 is exactly 16.5f: half up gives 17 (half to even would give 16).
    EXPECT_EQ(gm->calcGoldDrop(1, false), 36.0);
    // The reward value never reads a commander.
    EXPECT_EQ(gm->calcGoldDrop(1, true), 32.0);
    exotic.onPlaceNum = 0;
    EXPECT_EQ(gm->calcGoldDrop(1, false), 32.0);
}

TEST_F(Rewards, GoldFactorsAreFloatsAppliedOneByOne) {
    gm->resGoldWaveBonus = 1049;  // b = 1000 x 1049 + 1 = 1,049,001
    gm->resGoldDropPct = 3;       // (double)(1 + 0.1f x 3) = 1.2999999523...
    // 1,049,001 x 1.2999999523 x 2 = 2,727,402.4999...; with an exact 1.3 it would be ...402.6 -> 403.
    EXPECT_EQ(gm->calcGoldDrop(1000, false), 2727402.0);

    gm->resGoldWaveBonus = 169;  // b = 169,001
    gm->artGoldDropPct = 7;
    gm->artGoldDropPct2 = 1;
    gm->artJackpot2 = 2;
    // One factor after the other gives 733,714; one float product of the four would give 733,715.
    EXPECT_EQ(gm->calcGoldDrop(1000, false), 733714.0);
}

TEST_F(Rewards, GoldIconsTitlesAndMapPerk) {
    gm->lbIconGoldDrop14 = true;  // 0.30, counted twice: x 1.6
    gm->lbTitleMonsterLevel = true;
    gm->lbTitleBotanist = true;  // x 1.25 x 1.25
    gm->resGoldWaveBonus = 9;    // b = 10 at wave 1
    EXPECT_EQ(gm->calcGoldDrop(1, false), 50.0);  // 10 x 1.6 x 1.5625 x 2
    gm->mapPerk2 = "goldDrop";
    gm->techMapPerks = 10;
    gm->lbTitleDivergent = true;  // map-perk bonus 2 x 1.1f: x (1 + 0.2 x 2.2) = 1.44
    EXPECT_FLOAT_EQ(gm->getMapPerkBonus(), 2.2f);
    EXPECT_EQ(gm->calcGoldDrop(1, false), 72.0);
}

TEST_F(Rewards, RewardGoldRatesTheBestTenOfTheRosterWithTheBestPetOfTheirType) {
    rosterTower(2, 2);  // gold 4: below the ten others
    for (int i = 0; i < 10; ++i) rosterTower(1, 3);  // gold 9 each
    // Equal gold keeps roster order, so this support tower is the eleventh and left out (with it,
    // its pet of 4 would count instead of a damage pet of 2).
    rosterTower(2, 3);
    Pet& dmgPet = pet(towers->dmgPets, 1, 1);  // 9 x 0.25 = 2.25 -> 2
    pet(towers->dmgPets, 1, 1);
    pet(towers->supportPets, 2, 6);  // 9 x 0.5 = 4.5 -> 4 (half to even)
    // No tower has chosen a pet: the reward value takes the best of its type anyway.
    EXPECT_EQ(gm->calcGoldDrop(0, true), 2.0 * (1 + 10 * (9 + 2)));

    // A kill's gold counts the towers on the map's slots and their chosen pets only.
    EXPECT_EQ(gm->calcGoldDrop(0, false), 2.0);
    TowerPlacement& slot = add<TowerPlacement>("slot1");
    slot.placeNum = 1;
    towers->placementsUseList.push_back(&slot);
    Tower& placed = *towers->allTowers[3];
    slot.thisTower = &placed;
    EXPECT_EQ(gm->calcGoldDrop(0, false), 2.0 * (1 + 9));
    placed.petActiveNum = 1;
    placed.pet = &dmgPet;
    EXPECT_EQ(gm->calcGoldDrop(0, false), 2.0 * (1 + 9 + 2));
}

TEST_F(Rewards, KillGoldByEnemyKind) {
    gm->baseKillGold = 100.0;
    gm->onWaveNum = 900;
    struct Case {
        int kind;
        double gold;
    };
    // The tank pays calcGoldDrop(1) x 500 whatever the wave; an unknown kind pays like a normal one.
    for (Case c : {Case{1, 100}, {2, 1000}, {3, 1500}, {4, 500}, {5, 300}, {6, 1000}, {7, 0}, {0, 100}, {8, 100}})
        EXPECT_EQ(gm->calcKillGold(c.kind, false), c.gold) << c.kind;

    gm->resBossGold = 1;  // 1.05f = 1.0499999523...: 100 x 10 x 1.05f = 1049.99995 -> 1050
    EXPECT_EQ(gm->calcKillGold(2, false), 1050.0);
    gm->baseKillGold = 10000001.0;  // 100,000,010 x 1.0499999523 = 105,000,005.73 (the double 1.05: ...010)
    EXPECT_EQ(gm->calcKillGold(2, false), 105000006.0);
}

TEST_F(Rewards, GoldAndExpSpellsAlwaysAddAtLeastOne) {
    gm->spellGoldDropActiveTime = 5.0f;
    gm->spellExpBoostActiveTime = 5.0f;
    struct Case {
        int level;
        double base;
        double gold;
        double exp;
    };
    // Gold rounds r half to even first; experience compares the whole parts of the unrounded value.
    for (Case c : {Case{0, 100, 101, 101}, {1, 100, 125, 125}, {1, 3, 4, 5}, {1, 2, 3, 4}, {2, 2, 3, 3}}) {
        gm->spellGoldDropLvl = gm->spellExpBoostLvl = c.level;
        gm->baseKillGold = gm->baseKillExp = c.base;
        EXPECT_EQ(gm->calcKillGold(1, false), c.gold) << c.level << " " << c.base;
        EXPECT_EQ(gm->calcKillExp(1, false), c.exp) << c.level << " " << c.base;
        EXPECT_EQ(gm->calcKillGold(1, true), c.base);
        EXPECT_EQ(gm->calcKillExp(1, true), c.base);
    }
}

TEST_F(Rewards, VideoAdBoostsDoubleUnlessBypassed) {
    gm->baseKillGold = 7.0;
    gm->baseKillExp = 9.0;
    ui->videoAdGoldBoostTimer = 1.0f;
    EXPECT_EQ(gm->calcKillGold(1, false), 14.0);
    EXPECT_EQ(gm->calcKillExp(1, false), 9.0);
    ui->videoAdExpBoostTimer = 1.0f;
    EXPECT_EQ(gm->calcKillExp(1, false), 18.0);
    EXPECT_EQ(gm->calcKillExp(1, true), 9.0);
}

TEST_F(Rewards, BaseKillExpAndItsFlatTerms) {
    gm->calcBaseKillExp();
    EXPECT_EQ(gm->baseKillExp, 2.0);  // (wave x 0 + 1) x 2
    gm->resKillExp = 15;
    gm->techKillExp = 5;
    gm->calcBaseKillExp();
    EXPECT_EQ(gm->baseKillExp, 62.0);  // (1 + 15 + 15) x 2
    Commander& exotic = commander(5, true);
    exotic.row7_col1 = 1;  // 1.1f x 15 = 16.5f -> 17
    exotic.row7_col2 = 1;  // 1.1f x 3 x 5 = 16.5f -> 17
    gm->calcBaseKillExp();
    EXPECT_EQ(gm->baseKillExp, 70.0);  // (1 + 17 + 17) x 2
}

TEST_F(Rewards, KillExpTitlesMultiplyByTheFloatOnePointOne) {
    gm->resKillExp = 1538;  // e = 1539
    gm->lbTitleEvo11 = gm->lbTitleMaxedPets = gm->lbTitlePredator = gm->lbTitleMechalord = true;
    gm->calcBaseKillExp();
    // 1539 x 1.1f^4 x 2 rounds to 4507; with the double 1.1 it would be 4506.
    EXPECT_EQ(gm->baseKillExp, 4507.0);
}

TEST_F(Rewards, KillExpByEnemyKind) {
    gm->baseKillExp = 10.0;
    Commander& special = commander(4, true);
    special.row4_col2 = 2;  // boss experience x 1.1f
    struct Case {
        int kind;
        double exp;
    };
    for (Case c : {Case{1, 10}, {2, 55}, {3, 110}, {4, 30}, {5, 10}, {6, 2500}, {7, 500}, {9, 10}})
        EXPECT_EQ(gm->calcKillExp(c.kind, false), c.exp) << c.kind;
}

TEST_F(Rewards, BaseKillGoldAndExpFollowTheWave) {
    Commander& special = commander(4, true);
    special.row7_col1 = 1;  // + 5 gold per wave
    special.row7_col3 = 2;  // + 2 experience per wave
    gm->onWaveNum = 10;
    gm->calcBaseKillGold();
    gm->calcBaseKillExp();
    EXPECT_EQ(gm->baseKillGold, 102.0);  // (10 x 5 + 1) x 2
    EXPECT_EQ(gm->baseKillExp, 42.0);    // (10 x 2 + 1) x 2
    EXPECT_EQ(gm->getWaveGoldGlobalBonus(true), 0);
}

TEST_F(Rewards, GlobalBonusGetters) {
    gm->prestigeTempType2 = "tankGold";
    gm->prestigeTempLevel2 = 4;
    gm->resTankGold = 1;
    EXPECT_EQ(gm->getPrestigeTempBoostLevel("tankGold"), 4);
    EXPECT_EQ(gm->getPrestigeTempBoostLevel("bossGold"), 0);
    EXPECT_FLOAT_EQ(gm->getTankGoldGlobalBonus(), 1.5f * 1.12f);

    gm->tournSwarmCd = 2;
    gm->mapPerk1 = "swarmCd";  // x (1 - 0.1 x 1)
    EXPECT_FLOAT_EQ(gm->getSwarmCdGlobalBonus(), 0.9f * 0.9f);
    EXPECT_TRUE(gm->isMapPerkActive("swarmCd"));
    EXPECT_FALSE(gm->isMapPerkActive(""));  // the empty slots hold no perk

    gm->prestigeTankEnergy = 1;  // t = 200
    gm->achTankKillsValue = 29;  // + t x 2
    EXPECT_EQ(gm->getTankEnergyGlobalBonus(), 600);
    gm->eventActive = true;
    gm->eventType = 2;
    EXPECT_EQ(gm->getTankEnergyGlobalBonus(), 1200);

    gm->lbTitleMaxEnergy = true;
    gm->gemBossEnergy = 2;
    EXPECT_EQ(gm->getBossEnergyGlobalBonus(), 5);
    gm->resTechPtsLvl = 2;
    gm->lbTitleThePowerful = true;
    EXPECT_EQ(gm->getTechPtsGlobalBonus(), 11);

    gm->achHighestWaveValue = 100;
    EXPECT_FLOAT_EQ(gm->getRewardWaveScalingBonus(90, 0.05f), 1.5f);
    EXPECT_EQ(gm->getRewardWaveScalingBonus(100, 0.05f), 1.0f);
    EXPECT_EQ(gm->getRewardWaveScalingBonus(150, 0.05f), 1.0f);
}

TEST_F(Rewards, CommanderCellsCountOnlyWhilePlaced) {
    Commander& support = commander(2, false);
    support.row3_col2 = 4;
    support.row4_col2 = 3;
    EXPECT_EQ(gm->getBossGoldGlobalBonus(), 1.0f);
    EXPECT_EQ(gm->getBossEnergyGlobalBonus(), 0);
    support.onPlaceNum = 12;
    EXPECT_FLOAT_EQ(gm->getBossGoldGlobalBonus(), 1.2f);
    EXPECT_EQ(gm->getBossEnergyGlobalBonus(), 3);
}

}  // namespace
