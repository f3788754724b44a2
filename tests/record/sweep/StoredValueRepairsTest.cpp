// The loading's repairs of stored numbers: the evolution rebase of any stored level, and the ranges
// stored counts, levels and prices are brought into.
#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <map>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "_scripts/battle/Commander.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/NumberRules.h"
#include "_scripts/record/SavedForm.h"
#include "_scripts/record/StoredValueRepairs.h"
#include "tests/support/BattleHarness.h"

namespace {

// The rebase walked one level at a time up to the stored level: the bounded walk must give the same
// bits for every level, also past the point where the cost overflows (about level 1,700).
DataManager::EvolutionExp walkEveryLevel(int rarity, int evolveLvl, double evolveCurrExp) {
    double step = rarity >= 1 && rarity <= 8 ? std::ldexp(2000.0, rarity - 1) : 0.0;
    double spent = 0.0;
    for (int i = 0; evolveLvl >= i + 2; ++i) {
        spent += step;
        const double factor = i == 0 ? 8.0 : i == 1 ? 5.0 : i == 2 ? 4.0 : i == 3 ? 3.0 : i + 2 <= 10 ? 2.0 : 1.5;
        step = std::nearbyint(step * factor);
    }
    return {std::max(0.0, evolveCurrExp - spent), step};
}

TEST(EvolutionRebase, GivesWhatTheLevelByLevelWalkGaveForEveryLevel) {
    for (int rarity : {0, 1, 4, 8, 9})
        for (double currExp : {0.0, 1.5e6, 1e308})
            for (int level = -2; level <= 2500; ++level) {
                const auto bounded = DataManager::rebasedEvolutionExp(rarity, level, currExp);
                const auto walked = walkEveryLevel(rarity, level, currExp);
                ASSERT_EQ(bounded.currExp, walked.currExp) << "rarity " << rarity << " level " << level;
                ASSERT_EQ(bounded.nextExp, walked.nextExp) << "rarity " << rarity << " level " << level;
            }
}

TEST(EvolutionRebase, TheLargestStoredLevelCostsEverythingAtOnce) {
    const auto exp = DataManager::rebasedEvolutionExp(8, INT_MAX, 1e300);
    EXPECT_EQ(exp.currExp, 0.0);
    EXPECT_TRUE(std::isinf(exp.nextExp));
    EXPECT_EQ(DataManager::rebasedEvolutionExp(0, INT_MAX, 700.0).currExp, 700.0);
}

TEST(SaturatingAdd, StaysAtTheEndsOfTheIntRange) {
    struct Case {
        int value;
        long long amount;
        int sum;
    };
    const Case cases[] = {{5, 7, 12},           {INT_MAX, 1, INT_MAX},          {INT_MAX - 1, 1, INT_MAX},
                          {INT_MIN, -1, INT_MIN}, {0, LLONG_MAX, INT_MAX},      {-3, LLONG_MIN, INT_MIN},
                          {INT_MIN, LLONG_MAX, INT_MAX}, {INT_MAX, -1, INT_MAX - 1}};
    for (const Case& c : cases)
        EXPECT_EQ(NumberRules::addSaturated(c.value, c.amount), c.sum) << c.value << " + " << c.amount;
}

// Levels and counts near the int range give the largest bonus, never a wrapped negative one.
TEST(SaturatingAdd, BonusSumsOfLargeLevelsStayAtTheLargestInt) {
    GameManager gm;
    gm.tournTankEnergy = INT_MAX;
    gm.achTankKillsValue = INT_MAX;
    gm.techGoldWaveBonus = INT_MAX;
    gm.gemTechPts = INT_MAX;
    EXPECT_EQ(gm.getTankEnergyGlobalBonus(), INT_MAX);
    EXPECT_EQ(gm.getWaveGoldGlobalBonus(false), INT_MAX);
    EXPECT_EQ(gm.getTechPtsGlobalBonus(), INT_MAX);

    GameManager flat;
    flat.resGoldDrop = INT_MAX;  // a flat term past what an int holds once scaled
    EXPECT_GT(flat.calcGoldDrop(1, false), 2147483647.0);
}

int warningsNaming(const BattleHarness& h, const std::string& part) {
    return static_cast<int>(std::count_if(h.logLines().begin(), h.logLines().end(),
                                          [&](const std::string& l) { return l.find(part) != std::string::npos; }));
}

TEST(StoredValueRepairs, BringsStoredNumbersIntoTheirRangesWithOneWarningEach) {
    BattleHarness h;
    nlohmann::ordered_json record{{"resGems", -5},        {"achTimePlayedValue", INT_MIN}, {"onWaveNum", 0},
                                  {"resEnergy", INT_MAX}, {"gameSpeedSlider", 7.5f},       {"resGold", -1.0},
                                  {"tournScore", -40},    {"baseEnemyHp", -3.0},           {"resTechPts", 12},
                                  // a negative pet level would price its training below 0
                                  {"petLvlDmg3", -2},     {"petKillsDebuff4", -7},
                                  // a negative tech level would price its node below 0
                                  {"techDps", -1},        {"techGoldDrop", INT_MIN}};
    nlohmann::ordered_json bee{{"onPlaceNum", 3}, {"evolveLvl", -4}, {"cards", INT_MIN}, {"level", 0}, {"petLvl2", -1}};
    h.data().preferences->setString(
        DataManager::kUserDataKey,
        encoding::encodeSavedForm(nlohmann::ordered_json{{"doneTut", true},
                                                         {"GameManagerData", record.dump()},
                                                         {"Tower0Data", bee.dump()}}
                                      .dump()));
    h.frame();
    ASSERT_TRUE(h.data().gameIsLoaded);
    const GameManager& gm = h.gm();
    EXPECT_EQ(gm.resGems, 0);
    EXPECT_EQ(gm.achTimePlayedValue, 0);
    EXPECT_EQ(gm.onWaveNum, 1);
    EXPECT_EQ(gm.resEnergy, GameManager::kEnergyCeiling);
    EXPECT_EQ(gm.gameSpeedSlider, 1.0f);
    EXPECT_EQ(gm.resGold, 0.0);
    EXPECT_EQ(gm.baseEnemyHp, 1.0);
    EXPECT_EQ(gm.tournScore, -40);  // a score may be below zero
    EXPECT_EQ(gm.resTechPts, 12);
    EXPECT_EQ(gm.petLvlDmg3, 0);
    EXPECT_EQ(gm.petKillsDebuff4, 0);
    EXPECT_EQ(gm.techDps, 0);
    EXPECT_EQ(gm.techGoldDrop, 0);
    const Tower& tower = *h.towers().allTowers.at(0);
    EXPECT_EQ(tower.evolveLvl, 1);
    EXPECT_EQ(tower.cards, 0);
    EXPECT_EQ(tower.level, 1);
    EXPECT_EQ(tower.petLvl2, 0);

    EXPECT_EQ(warningsNaming(h, "record: the stored resGems -5 is out of range and loads as 0"), 1);
    EXPECT_EQ(warningsNaming(h, "the stored cards -2147483648 is out of range and loads as 0"), 1);
    EXPECT_EQ(warningsNaming(h, "record: the stored petLvlDmg3 -2 is out of range and loads as 0"), 1);
    EXPECT_EQ(warningsNaming(h, "record: the stored techGoldDrop -2147483648 is out of range and loads as 0"), 1);
    EXPECT_EQ(warningsNaming(h, "tournScore"), 0);
    EXPECT_EQ(warningsNaming(h, "resTechPts"), 0);
}

// A commander's level, progress, points and talents below 0 would price its level-up, its cells and
// its reset below 0: each loads as 0, with one warning naming the commander and the field.
TEST(StoredValueRepairs, CommanderValuesBelowZeroLoadAsZeroNamingTheirCommander) {
    struct Case {
        const char* key;
        Commander* TowerManager::*commander;
        const char* name;
        const char* field;
        int Commander::*value;
        int stored;
    };
    const Case cases[] = {
        {"CommanderDpsData", &TowerManager::commanderDps, "Dps", "level", &Commander::level, -2},
        {"CommanderDpsData", &TowerManager::commanderDps, "Dps", "upgPoints", &Commander::upgPoints, -3},
        {"CommanderDpsData", &TowerManager::commanderDps, "Dps", "row3_col1", &Commander::row3_col1, INT_MIN},
        {"CommanderExoticData", &TowerManager::commanderExotic, "Exotic", "progVal", &Commander::progVal, -40},
        {"CommanderExoticData", &TowerManager::commanderExotic, "Exotic", "row7_col4", &Commander::row7_col4, -1},
    };
    BattleHarness h;
    std::map<std::string, nlohmann::ordered_json> commanders;
    for (const Case& c : cases) commanders[c.key][c.field] = c.stored;
    commanders["CommanderDpsData"]["row2_col1"] = 4;  // in range: kept, no warning
    nlohmann::ordered_json container{{"doneTut", true}};
    for (const auto& [key, record] : commanders) container[key] = record.dump();
    h.data().preferences->setString(DataManager::kUserDataKey, encoding::encodeSavedForm(container.dump()));
    h.frame();
    ASSERT_TRUE(h.data().gameIsLoaded);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.field);
        EXPECT_EQ((h.towers().*c.commander)->*c.value, 0);
        EXPECT_EQ(warningsNaming(h, std::string("commander ") + c.name + ": the stored " + c.field + " " +
                                        std::to_string(c.stored) + " is out of range and loads as 0"),
                  1);
    }
    EXPECT_EQ(h.towers().commanderDps->row2_col1, 4);
    EXPECT_EQ(warningsNaming(h, "row2_col1"), 0);
    EXPECT_EQ(warningsNaming(h, "commander Support"), 0);
}

// The range slider's stored share of the range bonus: a value past either end loads at the nearer
// end of 0..1, with a warning; one too large for a float is skipped by the reader and the tower keeps
// its full range (JSON cannot carry a NaN or an infinity).
TEST(StoredValueRepairs, TheRangeSharePassingItsEndsLoadsAtTheNearerEnd) {
    BattleHarness h;
    const double stored[] = {5.0, -0.5, 1e39};
    nlohmann::ordered_json container{{"doneTut", true}};
    for (int i = 0; i < 3; ++i) container["Tower" + std::to_string(i) + "Data"] = nlohmann::ordered_json{{"rangeAdj", stored[i]}}.dump();
    h.data().preferences->setString(DataManager::kUserDataKey, encoding::encodeSavedForm(container.dump()));
    h.frame();
    ASSERT_TRUE(h.data().gameIsLoaded);
    const float loaded[] = {1.0f, 0.0f, 1.0f};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(h.towers().allTowers.at(static_cast<std::size_t>(i))->rangeAdj, loaded[i]) << stored[i];
    EXPECT_EQ(warningsNaming(h, "the stored rangeAdj"), 2);
}

}  // namespace
