// The tower stat model on the real roster: first-time values, loading from untrusted text, the
// stat getters with their bonus terms, and the evolution attributes with the remote tuning.
#include <cmath>

#include <gtest/gtest.h>

#include "_scripts/online/TuningSettings.h"
#include "tests/battle/towers/TowerBoard.h"

namespace {

using TowerStatsTest = TowerBoard;

// Worked by hand: bee (damage, common, 1.0 s) on slot 1, rabbit (support, common, 1.6 s) on slot
// 2 three units away, inside its 4.0 range, flower (debuff, common, 1.2 s) far away on slot 3.
// Every tower: level DPS 10 x type factor x 3 (the fixed global factor). The rabbit's Haste Aura I
// (3 %) and Strength Aura I (15 %) reach the bee and the rabbit itself at skill power 1.
TEST_F(TowerStatsTest, ThreePlacedTowersMatchTheirStatsWorkedByHand) {
    loadBoard({{"bee", 1}, {"rabbit", 2}, {"flower", 3}});
    Tower& bee = tower("bee");
    Tower& rabbit = tower("rabbit");
    Tower& flower = tower("flower");

    // bee: interval 1.0 x 0.75 x 0.97 = 0.7275 s; DPS 30 x (1.0 / 0.7275) x 1.15 = 47.42 -> 47;
    // hit 47 x 0.7275 = 34.19 -> 34; crit 34 x 2 = 68.
    EXPECT_FLOAT_EQ(bee.useRange, 5.0f);
    EXPECT_FLOAT_EQ(bee.useAttSpeed, 0.7275f);
    EXPECT_EQ(bee.useDps, 47.0);
    EXPECT_EQ(bee.useDmg, 34.0);
    EXPECT_EQ(bee.useCritDmg, 68.0);
    EXPECT_FLOAT_EQ(bee.useCritChance, 1.0f);

    // rabbit: range 5.0 x 0.8 = 4; interval 1.6 x 0.75 x 0.97 = 1.164 s; DPS 18 x (1.6 / 1.164)
    // x 1.15 = 28.45 -> 28; hit 28 x 1.164 = 32.59 -> 33; crit 33 x 1.5 = 49.5 -> 50 (to even).
    EXPECT_FLOAT_EQ(rabbit.useRange, 4.0f);
    EXPECT_FLOAT_EQ(rabbit.useAttSpeed, 1.164f);
    EXPECT_EQ(rabbit.useDps, 28.0);
    EXPECT_EQ(rabbit.useDmg, 33.0);
    EXPECT_EQ(rabbit.useCritDmg, 50.0);

    // flower, out of the aura: range 5.0 x 1.1 = 5.5; interval 0.9 s; DPS 24 x (1.2 / 0.9) = 32;
    // hit 32 x 0.9 = 28.8 -> 29; crit 29 x 1.5 = 43.5 -> 44 (to even).
    EXPECT_FLOAT_EQ(flower.useRange, 5.5f);
    EXPECT_FLOAT_EQ(flower.useAttSpeed, 0.9f);
    EXPECT_EQ(flower.useDps, 32.0);
    EXPECT_EQ(flower.useDmg, 29.0);
    EXPECT_EQ(flower.useCritDmg, 44.0);

    EXPECT_EQ(towers->placementsUseList[0]->thisTower, &bee);
    EXPECT_EQ(towers->placementsUseList[2]->spriteRenderer->sprite, towers->placementActive);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(TowerStatsTest, ANeverSavedTowerGetsItsFirstTimeValuesByRarity) {
    const double baseDps[8] = {10, 12, 19, 33, 66, 148, 369, 1015};  // 12.5 -> 12: half to even
    for (int rarity = 1; rarity <= 8; ++rarity) {
        Tower& t = *towers->allTowers[static_cast<std::size_t>((rarity - 1) * 5)];
        SCOPED_TRACE(t.towerInfo.towerId);
        ASSERT_EQ(t.towerInfo.rarity, rarity);
        t.loadData("");
        EXPECT_EQ(t.baseDps, baseDps[rarity - 1]);
        EXPECT_EQ(t.levelDps, baseDps[rarity - 1]);
        EXPECT_EQ(t.evolveNextExp, 2000.0 * (1 << (rarity - 1)));
        EXPECT_EQ(t.evolveLvl, 1);
        EXPECT_EQ(t.level, 1);
        EXPECT_EQ(t.levelCost, 5.0);
        EXPECT_EQ(t.cardsMilestoneLevel, 1);
        EXPECT_EQ(t.cardsMilestoneNextReq, 5);
        EXPECT_EQ(t.towerCharInfo, t.towerCharInfo1);
        EXPECT_EQ(t.gameObject().worldPosition(), Tower::parkedPosition);
    }
    EXPECT_EQ(tower("bee").cards, 1) << "a new player owns the bee";
    EXPECT_EQ(tower("bird").cards, 0);
}

TEST_F(TowerStatsTest, ASavedTowerKeepsItsValuesAndShowsTheLookOfItsEvolution) {
    Tower& bee = tower("bee");
    bee.loadData(R"({"evolveLvl":2,"level":40,"baseDps":10,"levelDps":777,"evolveNextExp":16000,"cards":3})");
    EXPECT_EQ(bee.level, 40);
    EXPECT_EQ(bee.levelDps, 777.0);
    EXPECT_EQ(bee.evolveNextExp, 16000.0);
    EXPECT_EQ(bee.towerCharInfo, bee.towerCharInfo2);
    EXPECT_TRUE(bee.towerCharInfo2->gameObject().activeSelf());
    EXPECT_FALSE(bee.towerCharInfo1->gameObject().activeSelf());
    EXPECT_EQ(bee.towerCharInfo->towerName, "Elder Bee");
    // An older record with evolution 0 is treated as new.
    Tower& bird = tower("bird");
    bird.loadData(R"({"evolveLvl":0,"level":40,"levelDps":777})");
    EXPECT_EQ(bird.level, 1);
    EXPECT_EQ(bird.levelDps, 10.0);
}

struct UntrustedCase {
    const char* name;
    std::string firstRecord;   // the bee's
    std::string secondRecord;  // the bird's
    int beeSlot, birdSlot, beePet, birdPet;
};

class TowerUntrustedRecordTest : public TowerBoard, public ::testing::WithParamInterface<UntrustedCase> {};

// Slot and pet numbers come from stored text, maybe another map's: a number out of range or
// already taken leaves the tower unplaced or without a pet, with a warning; nothing throws.
TEST_P(TowerUntrustedRecordTest, LeavesTheTowerUnplacedOrWithoutAPet) {
    const UntrustedCase& c = GetParam();
    Tower& bee = tower("bee");
    Tower& bird = tower("bird");
    EXPECT_NO_THROW(bee.loadData(c.firstRecord));
    EXPECT_NO_THROW(bird.loadData(c.secondRecord));
    EXPECT_EQ(bee.onPlaceNum, c.beeSlot);
    EXPECT_EQ(bird.onPlaceNum, c.birdSlot);
    EXPECT_EQ(bee.petActiveNum, c.beePet);
    EXPECT_EQ(bird.petActiveNum, c.birdPet);
    EXPECT_EQ(bee.pet, c.beePet ? towers->dmgPets[static_cast<std::size_t>(c.beePet - 1)] : nullptr);
    EXPECT_EQ(bird.pet, c.birdPet ? towers->dmgPets[static_cast<std::size_t>(c.birdPet - 1)] : nullptr);
    for (Tower* t : {&bee, &bird}) {
        if (t->onPlaceNum == 0) {
            EXPECT_EQ(t->gameObject().worldPosition(), Tower::parkedPosition);
        }
    }
    EXPECT_FALSE(warnings.empty());
    EXPECT_EQ(bee.evolveLvl, 1) << "first-time values even from bad text";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TowerUntrustedRecordTest,
    ::testing::Values(
        UntrustedCase{"SlotOfAnotherMap", R"({"onPlaceNum":9})", R"({"onPlaceNum":2})", 0, 2, 0, 0},
        UntrustedCase{"NegativeSlot", R"({"onPlaceNum":-1})", R"({"onPlaceNum":2})", 0, 2, 0, 0},
        UntrustedCase{"SlotTaken", R"({"onPlaceNum":1})", R"({"onPlaceNum":1})", 1, 0, 0, 0},
        UntrustedCase{"PetOutOfRange", R"({"petActiveNum":7})", R"({"petActiveNum":-3})", 0, 0, 0, 0},
        UntrustedCase{"PetTaken", R"({"petActiveNum":4})", R"({"petActiveNum":4})", 0, 0, 4, 0},
        UntrustedCase{"TextThatDoesNotParse", R"({"onPlaceNum":1,)", "[1,2]", 0, 0, 0, 0}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(TowerStatsTest, AFasterIntervalRaisesDpsButNotTheHitAndStopsAtTheFloor) {
    Tower& bee = load("bee");  // unplaced: no passives
    EXPECT_EQ(bee.getDps(false, false, bee.levelDps), 40.0);  // 30 x (1.0 / 0.75)
    EXPECT_EQ(bee.getDmg(false, false), 30.0);

    gm->spellAttSpeedActiveTime = 5.0f;
    gm->spellAttSpeedLvl = 2;  // interval 0.75 / 1.2 = 0.625 s
    EXPECT_FLOAT_EQ(bee.getAttSpeed(false, false), 0.625f);
    EXPECT_EQ(bee.getDps(false, false, bee.levelDps), 48.0);
    EXPECT_EQ(bee.getDmg(false, false), 30.0) << "the hit is DPS x interval";
    EXPECT_FLOAT_EQ(bee.getAttSpeed(true, false), 0.75f) << "display leaves the spell out";

    gm->spellAttSpeedLvl = 100;  // 0.75 / 11 = 0.068 s
    EXPECT_FLOAT_EQ(bee.getAttSpeed(false, false), 0.1f);
    EXPECT_EQ(bee.getDps(false, false, bee.levelDps), 300.0) << "the ratio uses the floor";
}

TEST_F(TowerStatsTest, CriticalChanceAbove100TurnsIntoCriticalDamage) {
    Tower& bee = load("bee");
    gm->prestigeCritChance = 119;  // 1 + 119 = 120 %
    bee.updStats();
    EXPECT_FLOAT_EQ(bee.useCritChance, 120.0f);
    EXPECT_EQ(bee.useCritDmg, 120.0) << "60 x (1 + 0.05 x 20)";
    gm->prestigeCritChance = 99;
    bee.updStats();
    EXPECT_EQ(bee.useCritDmg, 60.0);
}

// A run of factors multiplies into the DPS one by one, in the written order: the global factor is
// one float product taken left to right, and every float factor widens on its own where it meets
// the double. Each case is one where another grouping gives another number.
TEST_F(TowerStatsTest, DpsFactorsApplyOneByOneInTheWrittenOrder) {
    Tower& bee = load("bee");  // unplaced, so no passives; interval 0.75 s
    const float intervalRatio = 1.0f / 0.75f;  // base over current interval, a float quotient

    // Research 1 (1.05), gems 1 (1.5), one video-ad milestone (1.1), then the fixed 3.
    gm->resDps = 1;
    gm->gemDps = 1;
    gm->adMilestones = 1;
    float global = 1.05f;
    global *= 1.5f;  // 1.575
    global *= 1.1f;  // 1.7325
    global *= 3.0f;  // 5.19749975, one ulp below 1.05 x (1.5 x 1.1) x 3
    ASSERT_NE(global, 1.05f * (1.5f * 1.1f) * 3.0f);
    EXPECT_EQ(bee.getDpsGlobalBonus(), global);
    double dps = 1e9;
    dps *= global;
    dps *= intervalRatio;
    ASSERT_EQ(std::nearbyint(dps), 6929999876.0);
    EXPECT_EQ(bee.getDps(true, false, 1e9), 6929999876.0) << "6,930,000,512 with the grouped factor";
    gm->resDps = gm->gemDps = gm->adMilestones = 0;

    // Nine repeat cards at 1 % each, then card milestone 3, each into the double on its own.
    bee.cards = 10;
    bee.cardsMilestoneLevel = 3;
    dps = 1e6;
    dps *= 1.0f + 0.01f * 9.0f;  // 1.09f
    dps *= 3.0f;                 // the milestone
    dps *= 3.0f;                 // the global factor
    dps *= intervalRatio;
    ASSERT_EQ(std::nearbyint(dps), 13080001.0);
    EXPECT_EQ(bee.getDps(true, false, 1e6), 13080001.0) << "13,080,000 with 1.09f x 3 multiplied in float";
    bee.cards = 1;
    bee.cardsMilestoneLevel = 1;

    // The DPS spell at level 1 in the spell event: 1.25, the commander's 1 and 1.1, one by one.
    gm->spellDpsActiveTime = 5.0f;
    gm->spellDpsLvl = 1;
    gm->eventActive = true;
    gm->eventType = 4;
    dps = 1e9;
    dps *= 3.0f;
    dps *= intervalRatio;
    dps *= 1.25f;
    dps *= 1.0f;
    dps *= 1.1f;
    ASSERT_EQ(std::nearbyint(dps), 5500000283.0);
    EXPECT_EQ(bee.getDps(false, false, 1e9), 5500000283.0) << "5,500,000,164 with the spell's factors multiplied in float";
}

TEST_F(TowerStatsTest, ALockedTowerCountsNoRepeatCards) {
    Tower& reaper = load("reaper");  // 20 % per repeat card
    ASSERT_EQ(reaper.cards, 0);
    double locked = reaper.getDps(true, false, reaper.levelDps);
    reaper.cards = 1;
    EXPECT_EQ(reaper.getDps(true, false, reaper.levelDps), locked);
    reaper.cards = 2;
    EXPECT_EQ(reaper.getDps(true, false, reaper.levelDps), std::nearbyint(locked * 1.2));
}

TEST_F(TowerStatsTest, EvolutionAttributes) {
    Tower& skeleton = load("skeleton");  // rarity 3
    skeleton.evolveLvl = 1;
    EXPECT_EQ(towers->getAttrDps(skeleton, false), 0.0);
    EXPECT_EQ(towers->getAttrGold(skeleton, false, false), 0.0f);
    EXPECT_EQ(towers->getAttrDps(skeleton, true), 12.0) << "the next column: evolution 2";
    EXPECT_EQ(skeleton.getDps(true, false, skeleton.levelDps), 76.0) << "19 x 3 / 0.75";
    skeleton.evolveLvl = 2;
    EXPECT_EQ(towers->getAttrDps(skeleton, false), 12.0);
    // DPS x 13, and the interval 4 % shorter: 19 x 13 x 3 / (0.75 x 0.96) = 1029.2.
    EXPECT_EQ(skeleton.getDps(true, false, skeleton.levelDps), 1029.0);
    skeleton.evolveLvl = 15;
    EXPECT_FLOAT_EQ(towers->getAttrSpeed(skeleton.evolveLvl), 0.4f) << "stops growing at 11";
    EXPECT_FLOAT_EQ(towers->getAttrCritChance(skeleton.evolveLvl), 20.0f);
}

// Remote values: growth from evolution 19 at 1 x rarity + 1; the tier term joins once per 5
// levels from 20, with a real division, so 16 to 19 add nothing.
TEST_F(TowerStatsTest, EvolutionGrowthFollowsTheRemoteValues) {
    TuningSettings& tuning = eng.activeScene().createObject("TuningSettings").addComponent<TuningSettings>();
    tuning.configDataAttack.Boost_Damage = BoostDamage{1.0, 19.0, std::vector<double>(8, 0.5)};
    tuning.configDataGold.BoostGold = BoostGold{std::vector<double>(9, 0.99)};
    Tower& bee = load("bee");  // rarity 1
    auto attrDpsAt = [&](int level) {
        bee.evolveLvl = level;
        return towers->getAttrDps(bee, false);
    };
    auto attrGoldAt = [&](int level) {
        bee.evolveLvl = level;
        return towers->getAttrGold(bee, false, false);
    };
    EXPECT_EQ(attrDpsAt(18), 324.0) << "below the requirement: 18 x 18";
    EXPECT_EQ(attrDpsAt(19), 361.0 * 512.0) << "2^9, no tier term yet";
    EXPECT_EQ(attrDpsAt(20), 400.0 * 9536.7431640625) << "(2 + 0.5)^10";
    EXPECT_EQ(attrGoldAt(19), 395.0f) << "361 x 1.01^9 = 394.8";
    EXPECT_EQ(attrGoldAt(20), 409600.0f) << "400 x (1.01 + 0.99)^10";
}

// A combo adds its amount once per placed support tower within its source's range (the source
// too), to every placed tower wherever it stands.
TEST_F(TowerStatsTest, AComboCountsTheSupportTowersInItsSourcesRange) {
    // blossom: Strength Combo I, 5 %, range 5.3 x 0.8 = 4.24; rabbit: support, 2 away from the
    // blossom; flower: far from both.
    loadBoard({{"blossom", 1}, {"rabbit", 4}, {"flower", 3}});
    Tower& flower = tower("flower");
    EXPECT_FLOAT_EQ(flower.passiveGetDps(), 0.10f);
    EXPECT_FLOAT_EQ(flower.passiveGetAttSpeed(), 0.02f) << "Haste Combo I, 1 % twice";
    // A dragged support tower still counts; a dragged source gives nothing.
    tower("rabbit").isDragAndDropping = true;
    EXPECT_FLOAT_EQ(flower.passiveGetDps(), 0.10f);
    tower("blossom").isDragAndDropping = true;
    EXPECT_FLOAT_EQ(flower.passiveGetDps(), 0.0f);
    EXPECT_FLOAT_EQ(tower("bird").passiveGetDps(), 0.0f) << "an unplaced tower gets no passives";
}

TEST_F(TowerStatsTest, SkillsStartOnFullCooldownAndPassivesNeverFire) {
    Tower& bee = load("bee");
    EXPECT_FLOAT_EQ(bee.skillCooldownTimer1, 15.0f) << "Pierce Shot";
    EXPECT_FLOAT_EQ(bee.skillCooldownTimer2, 20.0f) << "Berserk";
    EXPECT_FLOAT_EQ(bee.skillCooldownTimer3, Tower::passiveCooldown) << "no skill";
    EXPECT_FLOAT_EQ(load("skeleton").skillCooldownTimer1, Tower::passiveCooldown) << "Hit-or-Miss is passive";
    EXPECT_FLOAT_EQ(load("mole").skillCooldownTimer1, 120.0f) << "Teleport I";
    EXPECT_FLOAT_EQ(load("oneeyebot").skillCooldownTimer1, 90.0f) << "Teleport II";
    EXPECT_FLOAT_EQ(load("windmage").skillCooldownTimer4, 45.0f) << "Restore II";
    gm->resSkillCd = 10;  // x 0.8
    EXPECT_FLOAT_EQ(bee.getSkillCooldownTime(1), 12.0f);
    EXPECT_FLOAT_EQ(bee.getSkillCooldownTime(5), Tower::passiveCooldown);
}

}  // namespace
