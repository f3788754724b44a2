// The loading sequence on the real game scene: the first frame finds the device copy (or none) and
// starts play, refuses what it must not load, and the one-time upgrades' rules.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "_scripts/battle/Enemy.h"
#include "_scripts/battle/EnemyManager.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/battle/TowerPlacement.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/SavedForm.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/world/Camera.h"
#include "platform/PreferenceStore.h"
#include "tests/support/BattleHarness.h"

namespace {

BattleHarness::Options newPlayer() { return {.seed = 1, .doneTut = false}; }

// Puts a container on the device, in its saved form, before the harness runs its first frame.
void storeContainer(BattleHarness& h, const nlohmann::ordered_json& container) {
    h.data().preferences->setString(DataManager::kUserDataKey, encoding::encodeSavedForm(container.dump()));
}

std::string storedUserData(BattleHarness& h) { return h.data().preferences->getString(DataManager::kUserDataKey); }

bool logged(const BattleHarness& h, const std::string& part) {
    const auto& lines = h.logLines();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// A game that stops loading must stay still and write nothing, also when it quits.
void expectStoppedAndUnsaved(BattleHarness& h, const std::string& storedBefore) {
    h.advance(2.0f);
    EXPECT_FALSE(h.data().gameIsLoaded);
    EXPECT_TRUE(h.enemies().listCurrEnemies.empty());
    EXPECT_EQ(h.towers().bee->onPlaceNum, 0);
    h.engine().sendApplicationQuit();
    EXPECT_EQ(storedUserData(h), storedBefore);
}

// A new player gets the intro over a hidden board and the tutorial's first step; the first wave
// waits, paused, and nothing is saved before the tutorial's end.
TEST(Loading, ANewPlayerGetsTheIntroAndTheTutorialAndIsNotSavedBeforeItsEnd) {
    BattleHarness h(newPlayer());
    h.frame();
    ASSERT_TRUE(h.data().gameIsLoaded);
    EXPECT_TRUE(h.shown("IntroScene"));
    for (const char* hidden : {"MainCamera", "Canvas", "MapForest"}) EXPECT_FALSE(h.object(hidden).activeSelf()) << hidden;
    EXPECT_TRUE(h.object("TutParent").activeSelf());
    EXPECT_EQ(h.ui().tutStep, "welcome");
    EXPECT_FALSE(h.object("PlayHudButton").activeSelf());
    EXPECT_FALSE(h.object("PauseHudButton").activeSelf());
    EXPECT_EQ(h.towers().bee->onPlaceNum, 0) << "the player builds it";
    EXPECT_GT(h.towers().bee->cards, 0);
    EXPECT_EQ(h.gm().onWaveNum, 1);
    for (bool flag : {h.data().hasV1, h.data().hasV2, h.data().hasV5, h.data().hasV8}) EXPECT_TRUE(flag);

    const std::vector<Enemy*> wave = h.waveEnemies();
    ASSERT_FALSE(wave.empty());
    const engine::Vec3 start = wave.front()->gameObject().worldPosition();
    h.advance(5.0f);
    EXPECT_TRUE(h.gm().gameIsPaused);
    EXPECT_EQ(wave.front()->gameObject().worldPosition(), start);

    EXPECT_FALSE(h.data().doneTut);
    h.data().saveData(true);
    EXPECT_TRUE(storedUserData(h).empty());
}

// The record's map is the one shown, and only its slots take taps; the hint arrow to Play shows
// during a player's first starts (fewer than three, or the highest wave not past 99).
TEST(Loading, ShowsTheRecordsMapAndAtTheFirstStartsTheArrowToPlay) {
    struct Case {
        int onMapNum, arrowStarts, highestWave;
        const char* map;
        bool arrow;
    };
    const char* maps[] = {"MapForest", "MapSnow", "MapDungeon", "MapCemetary", "MapDesert", "MapMarketplace"};
    for (const Case& c : {Case{2, 0, 500, "MapDungeon", true}, Case{5, 3, 100, "MapMarketplace", false},
                          Case{0, 3, 99, "MapForest", true}}) {
        SCOPED_TRACE(c.map);
        BattleHarness h({.seed = 1, .doneTut = false, .pressPlay = false});
        const nlohmann::ordered_json record{{"onMapNum", c.onMapNum},
                                            {"showedPauseArrowStart", c.arrowStarts},
                                            {"achHighestWaveValue", c.highestWave}};
        storeContainer(h, {{"doneTut", true}, {"GameManagerData", record.dump()}});
        h.frame();
        ASSERT_TRUE(h.data().gameIsLoaded);
        for (const char* map : maps) EXPECT_EQ(h.object(map).activeSelf(), std::string(map) == c.map) << map;
        EXPECT_EQ(h.shown("ArrowToPlayButton"), c.arrow);
        EXPECT_EQ(h.gm().showedPauseArrowStart, c.arrowStarts + (c.arrow ? 1 : 0));
        h.frame();
        EXPECT_TRUE(h.gm().gameIsPaused) << "paused until Play";

        const TowerPlacement* slot = h.towers().placementsUseList.at(0);
        const engine::Camera* camera = engine::Camera::main(h.engine());
        const auto hit = h.engine().raycast(camera->worldToScreen(slot->gameObject().worldPosition()));
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->object, &slot->gameObject());
    }
}

TEST(Loading, AStoredRecordLoadsBackWithItsTowersAndWave) {
    std::string stored;
    {
        BattleHarness first;
        first.frame();
        first.placeTower("bee", 3);
        first.placeTower("bird", 5);
        first.gm().onWaveNum = 7;
        first.advance(1.0f);  // the device copy is written at most once a second
        first.data().saveData(true);
        stored = storedUserData(first);
    }
    ASSERT_FALSE(stored.empty());

    BattleHarness second(newPlayer());
    second.data().preferences->setString(DataManager::kUserDataKey, stored);
    second.frame();
    ASSERT_TRUE(second.data().gameIsLoaded);
    EXPECT_TRUE(second.data().doneTut);
    EXPECT_EQ(second.gm().onWaveNum, 7);
    EXPECT_EQ(second.towers().bee->onPlaceNum, 3);
    EXPECT_EQ(second.towers().bird->onPlaceNum, 5);
    EXPECT_EQ(second.towers().placementsUseList.at(4)->thisTower, second.towers().bird);
    EXPECT_FALSE(second.waveEnemies().empty());
}

TEST(Loading, ARecordOfANewerVersionStopsAtTheGateAndIsNeverSaved) {
    BattleHarness h(newPlayer());
    nlohmann::ordered_json container{{"doneTut", true},
                                     {"highestVersionPlayed", 1.0e9},
                                     {"GameManagerData", R"({"onWaveNum":40})"},
                                     {"Tower0Data", R"({"onPlaceNum":2})"}};
    storeContainer(h, container);
    const std::string before = storedUserData(h);
    h.frame();
    EXPECT_TRUE(logged(h, "Incompatible Version"));
    EXPECT_EQ(h.gm().onWaveNum, 1);  // nothing of the container is applied
    EXPECT_TRUE(h.shown("IncompatibleVersionsCover"));
    EXPECT_TRUE(h.shown("LoadingPanel"));
    EXPECT_EQ(h.text("LoadingText"), "Incompatible Version");
    expectStoppedAndUnsaved(h, before);
}

TEST(Loading, ARecordThatCannotBeAppliedStopsWithTheCoverUp) {
    BattleHarness h(newPlayer());
    storeContainer(h, {{"doneTut", true}, {"GameManagerData", "not a record"}});
    const std::string before = storedUserData(h);
    h.frame();
    EXPECT_TRUE(logged(h, "the stored game record is unreadable"));
    EXPECT_TRUE(h.shown("LoadingPanel"));
    EXPECT_FALSE(h.shown("IncompatibleVersionsCover"));
    EXPECT_EQ(h.text("LoadingText"), "Saved game unreadable, nothing was changed");
    expectStoppedAndUnsaved(h, before);
}

// Below wave 50 the shop is dimmed and the resource panel's plus hidden; the daily reward and the
// event wait for the server time, which an offline start never gets.
TEST(Loading, TheShopAndTheSideButtonsWaitForTheirTime) {
    for (const int wave : {49, 50}) {
        BattleHarness h(newPlayer());
        UIManager& ui = h.ui();
        engine::Scene& scene = h.engine().activeScene();
        ui.storeMainMenuButton = &scene.createObject("StoreMainMenuButton").addComponent<engine::Button>();
        ui.resPlusButton = &scene.createObject("ResPlusButton");
        ui.eventButton = &scene.createObject("EventButton");
        ui.dailyPlayButton = &scene.createObject("DailyPlayButton");
        storeContainer(h, {{"doneTut", true}, {"GameManagerData", nlohmann::ordered_json{{"achHighestWaveValue", wave}}.dump()}});
        h.frame();
        ASSERT_TRUE(h.data().gameIsLoaded) << wave;
        EXPECT_EQ(ui.storeMainMenuButton->interactable, wave >= 50) << wave;
        EXPECT_EQ(ui.resPlusButton->activeSelf(), wave >= 50) << wave;
        EXPECT_FALSE(ui.eventButton->activeSelf()) << wave;
        EXPECT_FALSE(ui.dailyPlayButton->activeSelf()) << wave;
    }
}

TEST(Loading, AnUnreadableDeviceCopyIsKeptAsideBeforeANewGameStarts) {
    BattleHarness h(newPlayer());
    h.data().preferences->setString(DataManager::kUserDataKey, "not a saved record");
    const std::string before = storedUserData(h);
    h.frame();
    EXPECT_TRUE(logged(h, "starting a new game"));
    EXPECT_EQ(h.data().preferences->getString(DataManager::kUnreadableUserDataKey), before);
    EXPECT_TRUE(h.data().hasV1);  // the new-player branch ran
    EXPECT_TRUE(h.data().gameIsLoaded);
}

TEST(Loading, RepairsSpecialEnemiesWithoutHealthAndShortSpellCooldowns) {
    BattleHarness h(newPlayer());
    nlohmann::ordered_json record{{"tankEnemyCurrHp", 0.0},          {"tankEnemyMaxHp", 500000.0},
                                  {"techEnemyCurrHp", -3.0},         {"techEnemyMaxHp", 1000000.0},
                                  {"spellDpsCooldownTime", 10.0f},   {"spellMapDmgCooldownTime", 0.0f},
                                  {"spellActive1", 13},              {"spellActive2", 12},
                                  {"spellActive3", -1},
                                  {"onMapNum", 6},
                                  {"lbTitleDpsLvl", 4},              {"lbTitleDpsBoost", 1.0f},
                                  {"achHighestWaveValue", 7500}};
    storeContainer(h, {{"doneTut", true}, {"hasV1", true}, {"GameManagerData", record.dump()}});
    h.frame();
    ASSERT_TRUE(h.data().gameIsLoaded);
    EXPECT_EQ(h.gm().tankEnemyCurrHp, 25000.0);
    EXPECT_EQ(h.gm().techEnemyCurrHp, 50000.0);
    EXPECT_EQ(h.gm().spellDpsCooldownTime, 150.0f);  // half of its 300 s
    EXPECT_EQ(h.gm().spellMapDmgCooldownTime, 0.0f);  // a spell ready stays ready
    EXPECT_EQ(h.gm().spellActive1, 0);
    EXPECT_EQ(h.gm().spellActive2, 12);
    EXPECT_EQ(h.gm().spellActive3, 0);
    EXPECT_EQ(h.gm().onMapNum, 0);
    EXPECT_EQ(h.gm().map3Name2, "Loadout2");

    // Every one-time upgrade of an old record ran.
    EXPECT_EQ(h.towers().uncommonTowers.front()->baseDps, 12.0);
    EXPECT_TRUE(h.data().hasV2 && h.data().hasV3 && h.data().hasV4 && h.data().hasV5 && h.data().hasV8);
    // The wave title's fifth level (+2.5), then the repair of a 3.5 boost to 5.
    EXPECT_EQ(h.gm().lbTitleDpsLvl, 5);
    EXPECT_EQ(h.gm().lbTitleDpsBoost, 5.0f);
    EXPECT_FALSE(h.gm().lbTitleEvo3);
}

// The first tower is owned from the start, so it counts: a new record starts at 1, and a record
// stored while it did not count is raised to the towers owned.
TEST(Loading, TheUniqueTowersCountIncludesTheFirstTower) {
    EXPECT_EQ(GameManager().achUniqueTowersValue, 1);
    struct Case {
        int stored;
        int expected;
    };
    const Case cases[] = {{1, 2}, {2, 2}};
    for (const Case& c : cases) {
        BattleHarness h({.infoLog = true});
        nlohmann::ordered_json record{{"achUniqueTowersValue", c.stored}};
        storeContainer(h, {{"doneTut", true},
                           {"GameManagerData", record.dump()},
                           {"Tower0Data", R"({"cards":1,"evolveLvl":1})"},
                           {"Tower1Data", R"({"cards":3,"evolveLvl":1})"}});
        h.frame();
        ASSERT_TRUE(h.data().gameIsLoaded);
        ASSERT_EQ(h.towers().allTowers[0], h.towers().bee);
        EXPECT_EQ(h.gm().achUniqueTowersValue, c.expected) << "stored " << c.stored;
        EXPECT_EQ(logged(h, "the Unique Towers count 1 left out the first tower: raised to the 2 towers owned"),
                  c.stored != c.expected);
    }
}

TEST(LoadingUpgrades, BaseDpsByRarityRoundsHalfToEven) {
    const std::pair<int, double> cases[] = {{0, 10}, {1, 10}, {2, 12},   {3, 19},   {4, 33},
                                            {5, 66}, {6, 148}, {7, 369}, {8, 1015}, {9, 1015}};
    for (auto [rarity, dps] : cases) EXPECT_EQ(DataManager::baseDpsForRarity(rarity), dps) << "rarity " << rarity;
}

TEST(LoadingUpgrades, CardMilestonesFromTheCardCount) {
    struct Case {
        int cards, level, lastAmt, nextReq;
    };
    const Case cases[] = {{0, 1, 0, 5},  {5, 1, 0, 5},    {6, 2, 5, 15},     {15, 2, 5, 15},
                          {16, 3, 15, 45}, {46, 4, 45, 100}, {101, 5, 100, 187}};
    for (const Case& c : cases) {
        const DataManager::CardMilestone m = DataManager::cardMilestoneFor(c.cards);
        EXPECT_EQ(m.level, c.level) << c.cards << " cards";
        EXPECT_EQ(m.lastAmt, c.lastAmt) << c.cards << " cards";
        EXPECT_EQ(m.nextReq, c.nextReq) << c.cards << " cards";
    }
    EXPECT_GT(DataManager::cardMilestoneFor(2147483647).level, 1000);  // no overflow at the top
}

TEST(LoadingUpgrades, EvolutionExperienceIsRebasedOntoTheNewCosts) {
    struct Case {
        int rarity, evolveLvl;
        double currExp, rebasedCurr, next;
    };
    const Case cases[] = {
        {1, 1, 500, 500, 2000},           // nothing spent yet
        {1, 2, 5000, 3000, 16000},        // 2,000 spent, then x 8
        {2, 3, 10000, 0, 160000},         // 4,000 + 32,000 spent: never below 0
        {1, 6, 1e9, 1e9 - 1378000, 1920000},  // 2k + 16k + 80k + 320k + 960k, then x 2
        {9, 3, 700, 700, 0},              // no rarity, no cost
    };
    for (const Case& c : cases) {
        const auto exp = DataManager::rebasedEvolutionExp(c.rarity, c.evolveLvl, c.currExp);
        EXPECT_EQ(exp.currExp, c.rebasedCurr) << "rarity " << c.rarity << " evolution " << c.evolveLvl;
        EXPECT_EQ(exp.nextExp, c.next) << "rarity " << c.rarity << " evolution " << c.evolveLvl;
    }
}

TEST(LoadingUpgrades, VersionTextsBecomeComparableNumbers) {
    const std::pair<const char*, double> cases[] = {{"6.8", 68}, {"1.10", 110}, {"1.9", 19}, {"1.2.3", 123},
                                                    {"7", 7},    {"1.0.0", 100}, {"beta", 0}};
    for (auto [text, value] : cases) EXPECT_EQ(GameManager::VersionToDouble(text), value) << text;
    EXPECT_LT(GameManager::VersionToDouble("6.8"), GameManager::VersionToDouble("6.9"));
}

}  // namespace
