// Wave completion: the waves one call counts, the cap, the records and titles, the tournament
// score, the enemy health growth, and the defeat step.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "_scripts/battle/Pet.h"
#include "_scripts/battle/TowerPlacement.h"
#include "engine/ui/Text.h"
#include "tests/record/rules/RulesFixture.h"
#include "tests/support/RecordedServices.h"

namespace {

class WaveCompletion : public RulesFixture {
protected:
    WaveCompletion() {
        ui->chestSprite = "chest";
        ui->dpsSprite = "dps";
    }

    // Ten normal enemies, enough for any wave's first kind; the other kinds stay empty.
    void stockFirstKind() {
        for (int i = 0; i < 10; ++i) enemies->enemies1.push_back(&makeEnemy(Enemy::kNormal));
    }
    int noticesWithIcon(const std::string& icon) const {
        int count = 0;
        for (const auto& slot : toasts()) count += slot.shown && slot.icon == icon;
        return count;
    }

    RecordedServices recorded;
    RecordedAnalytics& analytics = recorded.analytics;
    RecordedAttribution& attribution = recorded.attribution;
};

// ---- Enemy health growth ----

TEST_F(WaveCompletion, HealthGrowthTable) {
    struct Case {
        int newWave;
        double before;
        double after;
    };
    const Case cases[] = {
        {2, 10, 12},        {11, 28, 32},       {21, 68, 74},       {31, 128, 136},
        {41, 208, 218},     {50, 298, 308},  // w <= 50 adds 2 ... 10
        {51, 308, 323},                      // 308 x 1.05 = 323.4
        {51, 7, 8},                          // 7.35 rounds to 7: not greater, so + 1
        {55, 1000, 1075},   {60, 1000, 1100},   {100, 1000, 1250},  {150, 1000, 1240},  // 150 is past 120: 1.25 - 0.01
        {121, 1000, 1040},                                                              // 1.05 - 0.01
        {181, 1000, 1025},  {301, 1000, 1020},  {601, 1000, 1015},  {1001, 2000, 2015},
        {2501, 2000, 2025},  // the 2,501-3,500 band subtracts less than the one below it
        {3501, 1000, 1005}, {5001, 1000, 1002}, {5010, 1000, 1052}, {5050, 1000, 1202},
        {125, 1000, 1065},  // 1.075 - 0.01 = 1.065
        {61, 50, 52},       // 52.5 is a tie: half to even gives 52 (half up would give 53)
        {63, 30, 32},       // 31.5 ties to 32
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameManager::nextBaseEnemyHp(c.newWave, c.before), c.after) << "wave " << c.newWave;
}

TEST_F(WaveCompletion, HealthFromTheFirstWaveThroughTheHundreds) {
    gm->onWaveNum = 1;
    gm->baseEnemyHp = 10.0;
    auto runTo = [&](int wave) {
        while (gm->onWaveNum < wave) gm->completedWave(true);
    };
    runTo(51);
    EXPECT_EQ(gm->baseEnemyHp, 323.0);
    runTo(100);
    EXPECT_EQ(gm->baseEnemyHp, 5682.0);
    runTo(200);
    EXPECT_EQ(gm->baseEnemyHp, 683633.0);
}

TEST_F(WaveCompletion, TheStageStartHealthIsTakenOnlyAtTheFirstWaveOfTen) {
    gm->onWaveNum = 59;
    gm->baseEnemyHp = 1000.0;
    gm->baseHpAtStage = 1.0;
    gm->completedWave(true);  // to 60
    EXPECT_EQ(gm->baseHpAtStage, 1.0);
    gm->completedWave(true);  // to 61
    EXPECT_EQ(gm->baseHpAtStage, gm->baseEnemyHp);
    const double atStage = gm->baseHpAtStage;
    gm->completedWave(true);  // to 62
    EXPECT_EQ(gm->baseHpAtStage, atStage);
}

TEST_F(WaveCompletion, OverflowingHealthStopsAtTheCeiling) {
    gm->onWaveNum = 60;
    gm->baseEnemyHp = 1.75e308;
    gm->completedWave(true);  // to 61: 1.05 x 1.75e308 is infinite
    EXPECT_EQ(gm->baseEnemyHp, 1.5e308);
    EXPECT_EQ(gm->baseHpAtStage, 1.5e308);
}

// ---- Boss rush ----

TEST_F(WaveCompletion, BossRushWaveCounts) {
    struct Case {
        int mode, wave, n;
    };
    const Case cases[] = {
        {0, 7, 1}, {1, 5, 5}, {1, 7, 3}, {1, 9, 1}, {2, 0, 3},   {2, 2, 1},  {2, 3, 2},  {2, 4, 1},  {2, 5, 3},
        {2, 6, 2}, {2, 7, 1}, {2, 8, 2}, {2, 9, 1}, {3, 20, 10}, {3, 27, 3}, {3, 29, 1}, {4, 27, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameManager::bossRushWaveCount(c.mode, c.wave), c.n) << "mode " << c.mode << " wave " << c.wave;
}

TEST_F(WaveCompletion, ABossRushCallCountsEveryWaveButTheSetTitlesOnce) {
    ui->bossRushActive = 2;
    gm->prestigeLastWave = 1000;
    gm->onWaveNum = 6;
    gm->completedWave(true);
    EXPECT_EQ(gm->onWaveNum, 8);
    EXPECT_EQ(gm->statTotalWaves, 2);
    EXPECT_EQ(gm->leadTotalWaves, 2);
    EXPECT_EQ(gm->statCurrRunWavesPassed, 2);
    EXPECT_EQ(gm->achHighestWaveValue, 7);
    EXPECT_EQ(ui->bossRushActive, 2);
}

TEST_F(WaveCompletion, TheBossRushEndsAtThreeQuartersOfTheLastRun) {
    ui->bossRushActive = 3;
    gm->prestigeLastWave = 100;  // limit 75
    gm->onWaveNum = 61;
    gm->completedWave(true);
    EXPECT_EQ(gm->onWaveNum, 70);
    EXPECT_EQ(ui->bossRushActive, 3);
    gm->completedWave(true);
    EXPECT_EQ(gm->onWaveNum, 80);
    EXPECT_EQ(ui->bossRushActive, 0);

    // The map perk reaches further: 0.75 + 0.15 x (1 + 0.1 x 10) x 1.1 in single precision.
    ui->bossRushActive = 3;
    gm->mapPerk2 = "bossRush";
    gm->techMapPerks = 10;
    gm->lbTitleDivergent = true;
    gm->prestigeLastWave = 100;  // limit int(108.000004) = 108
    gm->onWaveNum = 91;
    gm->completedWave(true);
    EXPECT_EQ(ui->bossRushActive, 3);  // at 100
    gm->completedWave(true);
    EXPECT_EQ(gm->onWaveNum, 110);
    EXPECT_EQ(ui->bossRushActive, 0);
}

TEST_F(WaveCompletion, AFullSetCountsOncePerCallAndUnlocksItsTitlePastTenThousand) {
    makeRoster();
    for (Tower* t : {towers->skeleton, towers->soul, towers->golem, towers->firemage, towers->angel, towers->icemage,
                     towers->windmage, towers->deathmage})
        t->onPlaceNum = 1;
    ui->spellDurationSprite = "duration";
    ui->bossRushActive = 2;
    gm->prestigeLastWave = 1000;
    gm->onWaveNum = 6;
    gm->completedWave(true);  // two waves, one count
    EXPECT_EQ(gm->lbTrackBattlemage, 1);
    EXPECT_FALSE(gm->lbTitleBattlemage);

    gm->lbTrackBattlemage = 9999;
    gm->completedWave(true);
    EXPECT_TRUE(gm->lbTitleBattlemage);
    EXPECT_EQ(toasts()[0].icon, "duration");
    EXPECT_EQ(toasts()[0].bonusText, "+5s");

    // One tower off its slot breaks the set.
    gm->lbTitleBattlemage = false;
    gm->lbTrackBattlemage = 0;
    towers->golem->onPlaceNum = 0;
    gm->completedWave(true);
    EXPECT_EQ(gm->lbTrackBattlemage, 0);
}

TEST_F(WaveCompletion, ASetWithPetsCountsOnlyWhileItsPetsServePlacedTowers) {
    makeRoster();
    for (Tower* t : {towers->bird, towers->rabbit, towers->cat, towers->bat, towers->mole, towers->crab, towers->dog,
                     towers->wolf, towers->snake, towers->scorpion})
        t->onPlaceNum = 1;
    // The Zoologist set needs the second support pet.
    Pet& first = add<Pet>("pet_support_1");
    Pet& second = add<Pet>("pet_support_2");
    towers->supportPets = {&first, &second};
    gm->completedWave(true);
    EXPECT_EQ(gm->lbTrackZoologist, 0);

    second.assignedTower = towers->cat;
    gm->completedWave(true);
    EXPECT_EQ(gm->lbTrackZoologist, 1);
}

// ---- The wave cap ----

TEST_F(WaveCompletion, AtTheCapNothingIsCountedAndTheSameWaveIsReleasedAgain) {
    stockFirstKind();
    gm->onWaveNum = GameManager::kWaveCap;
    gm->achHighestWaveValue = gm->currHighestWave = GameManager::kWaveCap;
    gm->baseEnemyHp = 1e100;
    gm->completedWave(false);
    EXPECT_EQ(gm->onWaveNum, GameManager::kWaveCap);
    EXPECT_EQ(gm->statTotalWaves, 0);
    EXPECT_EQ(gm->baseEnemyHp, 1e100);
    EXPECT_EQ(enemies->listCurrEnemies.size(), 10u);
}

TEST_F(WaveCompletion, ABossRushStopsAtTheCap) {
    ui->bossRushActive = 3;
    gm->prestigeLastWave = 30000;
    gm->onWaveNum = 20991;
    gm->completedWave(true);
    EXPECT_EQ(gm->onWaveNum, GameManager::kWaveCap);
    EXPECT_EQ(gm->statTotalWaves, 8);
}

// ---- Records, ladders and the tournament ----

TEST_F(WaveCompletion, TheHighestWaveLadderClimbsOneLevelPerNewHighWave) {
    gm->achHighestWaveValue = gm->currHighestWave = 7999;
    gm->onWaveNum = 8000;
    gm->completedWave(true);
    EXPECT_EQ(gm->lbTitleDpsLvl, 1);
    EXPECT_FLOAT_EQ(gm->lbTitleDpsBoost, 0.25f);
    gm->completedWave(true);
    EXPECT_EQ(gm->lbTitleDpsLvl, 2);
    EXPECT_FLOAT_EQ(gm->lbTitleDpsBoost, 0.75f);

    // A wave below the record climbs nothing.
    gm->onWaveNum = 100;
    gm->completedWave(true);
    EXPECT_EQ(gm->lbTitleDpsLvl, 2);
}

// The damage titles take effect in the fight at once: the towers on the map refresh their stats.
TEST_F(WaveCompletion, TheDamageTitlesRefreshTheTowersOnTheMap) {
    makeRoster();
    Tower& bee = *towers->bee;
    bee.levelDps = 1000.0;  // a plain damage tower: DPS 1000 x 3 / 0.75
    bee.onPlaceNum = 1;
    TowerPlacement& slot = add<TowerPlacement>("slot1");
    slot.thisTower = &bee;
    towers->placementsUseList = {&slot};
    bee.updStats();
    const double plain = bee.useDps;
    ASSERT_GT(plain, 0.0);

    gm->achHighestWaveValue = gm->currHighestWave = 199;
    gm->onWaveNum = 200;
    gm->completedWave(true);  // the Highest Wave title's first level, + 25 %
    ASSERT_EQ(gm->lbTitleDpsLvl, 1);
    EXPECT_EQ(bee.useDps, std::nearbyint(plain * 1.25));

    // The Reaper set: seven towers on the map and the fourth damage pet serving one of them.
    for (Tower* t : {towers->ghost, towers->skeleton, towers->creeper, towers->worm, towers->shade, towers->deathmage,
                     towers->reaper})
        t->onPlaceNum = 2;
    std::vector<Pet*> dmgPets;
    for (int n = 1; n <= 4; ++n) dmgPets.push_back(&add<Pet>("pet_dmg_" + std::to_string(n)));
    towers->dmgPets = dmgPets;
    dmgPets[3]->assignedTower = towers->reaper;
    gm->lbTrackReaper = 9999;
    gm->onWaveNum = 150;  // no new high wave
    gm->completedWave(true);
    ASSERT_TRUE(gm->lbTitleReaper);
    EXPECT_EQ(bee.useDps, std::nearbyint(plain * 1.25 * 1.25));
}

TEST_F(WaveCompletion, FirstTimeUnlocksAtWaveFifty) {
    engine::GameObject& box = eng.activeScene().createObject("prestigeFirstInfoBox");
    engine::GameObject& plus = eng.activeScene().createObject("resPlusButton");
    box.setActive(false);
    plus.setActive(false);
    ui->prestigeFirstInfoBox = &box;
    ui->resPlusButton = &plus;
    gm->onWaveNum = 49;
    gm->achHighestWaveValue = 48;
    gm->completedWave(true);
    EXPECT_FALSE(box.activeSelf());
    gm->completedWave(true);
    EXPECT_TRUE(box.activeSelf());
    EXPECT_TRUE(plus.activeSelf());
}

TEST_F(WaveCompletion, MilestonesReportEveryTimeTheirWaveIsCompleted) {
    recorded.settings.attributionEventWave100 = "tok100";
    gm->onWaveNum = 99;
    gm->achHighestWaveValue = 500;  // not a new high: milestones still fire
    gm->completedWave(true);
    EXPECT_EQ(analytics.events, std::vector<std::string>{"ZRK_wave_100"});
    ASSERT_EQ(attribution.events.size(), 1u);
    EXPECT_EQ(attribution.events[0].first, "tok100");
    EXPECT_EQ(attribution.events[0].second, (platform::PartnerParameters{{"wave_100", "User  gets to the wave 100"}}));
    gm->onWaveNum = 99;
    gm->completedWave(true);
    EXPECT_EQ(attribution.events.size(), 2u);
}

TEST_F(WaveCompletion, TheTournamentScoreKeepsItsBest) {
    gm->tournActive = true;
    gm->statCurrRunTime = 3600;
    gm->onWaveNum = 150;
    gm->completedWave(true);
    EXPECT_EQ(gm->tournScore, 150 * 100000 - 3600 + 86400);
    gm->tournScore = 999999999;
    gm->onWaveNum = 151;
    gm->completedWave(true);
    EXPECT_EQ(gm->tournScore, 999999999);
}

// ---- A hundred waves, checked against values worked out by hand ----

TEST_F(WaveCompletion, AHundredWavesFromANewGame) {
    engine::Text& waveText = eng.activeScene().createObject("waveText").addComponent<engine::Text>();
    engine::Text& hpText = eng.activeScene().createObject("hpText").addComponent<engine::Text>();
    ui->waveText = &waveText;
    ui->hpText = &hpText;
    gm->resGoldWaveBonus = 2;
    gm->resGoldDrop = 3;
    gm->tournGoldDrop = 1;
    gm->resGoldDropPct = 1;
    gm->resKillExp = 5;
    gm->resKillExpPct = 2;
    // Live completions (no enemy is stocked, so none is released): they redraw the wave panel.
    for (int i = 0; i < 100; ++i) gm->completedWave(false);
    EXPECT_EQ(gm->onWaveNum, 101);
    EXPECT_EQ(gm->statTotalWaves, 100);
    EXPECT_EQ(gm->achHighestWaveValue, 100);
    EXPECT_EQ(gm->currHighestWave, 100);
    // 10 + 2x9 + 4x10 + 6x10 + 8x10 + 10x10 = 308 at wave 50; then x1.05 per wave (x1.075 at
    // the fifth, x1.1 at the tenth, x1.25 at 100), rounded half to even each wave: 5,682 at
    // wave 100 and 5,682 x 1.05 = 5,966.1 at wave 101.
    EXPECT_EQ(gm->baseEnemyHp, 5966.0);
    EXPECT_EQ(gm->baseHpAtStage, 5966.0);
    EXPECT_EQ(gm->lbTitleDpsLvl, 0);
    // The rewards are recomputed for wave 101: gold (101 x 2 + 1 + 3 + 4 x 1) = 210, times the
    // single-precision factor 1 + 0.1f (1.10000002384...) = 231.000005, doubled: 462.00001 -> 462.
    EXPECT_EQ(gm->baseKillGold, 462.0);
    // Experience (1 + 5) x (1 + 0.05f x 2) = 6.60000014, doubled: 13.2 -> 13.
    EXPECT_EQ(gm->baseKillExp, 13.0);
    EXPECT_EQ(waveText.text, "Wave 101");
    EXPECT_EQ(hpText.text, "5.97K HP");
    // Ten new highest waves ending in 0: ten artifact notices, the last three still on screen.
    EXPECT_EQ(noticesWithIcon("chest"), 3);
}

// ---- The defeat ----

TEST_F(WaveCompletion, ADefeatParksTheWaveEnemiesAndKeepsTheSpecialOnes) {
    Enemy& normal = makeEnemy(Enemy::kNormal);
    Enemy& swarm = makeEnemy(Enemy::kSwarm);
    Enemy& boss = makeEnemy(Enemy::kStageBoss);
    Enemy& tank = makeEnemy(Enemy::kTank);
    for (Enemy* e : {&normal, &swarm, &boss, &tank}) {
        e->currHp = 50.0;
        e->savedHp = 10.0;
        e->isInGameArea = true;
        enemies->listCurrEnemies.push_back(e);
    }
    ui->bossRushActive = 1;
    gm->doDefeat();
    EXPECT_EQ(ui->bossRushActive, 0);
    EXPECT_EQ(enemies->listCurrEnemies, (std::vector<Enemy*>{&swarm, &tank}));
    EXPECT_EQ(normal.currHp, 0.0);
    EXPECT_FALSE(boss.isInGameArea);
    EXPECT_EQ(swarm.savedHp, 50.0);
    EXPECT_EQ(tank.savedHp, 50.0);
}

}  // namespace
