// The record's frame step, the game speed and the auto-cast.
#include <ios>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "_scripts/battle/Pet.h"
#include "_scripts/battle/SpellButton.h"
#include "_scripts/battle/TowerPlacement.h"
#include "_scripts/screen/StatsMenu.h"
#include "engine/ui/Text.h"
#include "tests/record/rules/RulesFixture.h"

namespace {

// Checks what a frame step does to the record, from the once-per-second counters and the energy
// clamp to spell timers and auto-cast, together with the speed formula and the full recalculation.
// Tests pass in real seconds, and gameSpeed turns them into game time, so both clocks can be
// followed with small numbers. Fractions of a second stay in timers between calls. A preset play
// time of 5400 s keeps the new-player bonus out, which makes 2 the plain speed at a full slider.
class FrameDriver : public RulesFixture {
protected:
    FrameDriver() {
        ui->infoSprite = "info";
        ui->gameSpeedSprite = "speed";
        gm->achTimePlayedValue = 5400;  // past the new-player speed bonus unless a test says otherwise
    }
    // Collects the toasts on display in slot order and leaves out hidden slots, so the size of the
    // result counts visible notices.
    std::vector<std::string> notices() const {
        std::vector<std::string> texts;
        for (const auto& slot : toasts())
            if (slot.shown) texts.push_back(slot.desc);
        return texts;
    }
};

// ---- Game speed ----

struct SpeedCase {
    const char* name;
    // A lambda without captures converts to this plain function pointer, so a row can carry its
    // own setup. It changes just the terms that the row is about.
    void (*setUp)(GameManager&, UIManager&);
    // Scales the summed bonus but not the fixed 1: the new player's 1.25 at half slider gives 1 +
    // 1.25 x 0.5 = 1.625.
    float slider;
    float expected;
};

// Every term is a float and they are added in the written order, so each expected value is one
// exact float (hex, with its decimal): 2.6f or 3.1f, the nearest floats to the decimals, are one
// ulp off the sums below. The last two cases come out otherwise in double precision and with the
// terms added in another order.
TEST_F(FrameDriver, GameSpeedBonusAddsEveryTermInSinglePrecision) {
    // The new-player rows fix the limit of that bonus: 5399 s of play still earns 0.25, while the
    // preset 5400 s does not.
    const SpeedCase cases[] = {
        {"slider at zero", [](GameManager& g, UIManager&) { g.lbTitleGameSpeedBoost = 3.0f; }, 0.0f, 1.0f},
        {"nothing", [](GameManager&, UIManager&) {}, 1.0f, 2.0f},
        {"new player", [](GameManager& g, UIManager&) { g.achTimePlayedValue = 5399; }, 1.0f, 2.25f},
        {"new player, half slider", [](GameManager& g, UIManager&) { g.achTimePlayedValue = 0; }, 0.5f, 1.625f},
        {"every speed icon",
         [](GameManager& g, UIManager&) {
             // The fourteen icons together add 3.1 to the plain speed of 2.
             for (bool* icon : {&g.lbIconGameSpeed1, &g.lbIconGameSpeed2, &g.lbIconGameSpeed3, &g.lbIconGameSpeed4,
                                &g.lbIconGameSpeed5, &g.lbIconGameSpeed6, &g.lbIconGameSpeed7, &g.lbIconGameSpeed8,
                                &g.lbIconGameSpeed9, &g.lbIconGameSpeed10, &g.lbIconGameSpeed11, &g.lbIconGameSpeed12,
                                &g.lbIconGameSpeed13, &g.lbIconGameSpeed14})
                 *icon = true;
         },
         1.0f, 0x1.466666p+2f},  // 5.0999999
        {"event 2",
         [](GameManager& g, UIManager&) {
             // An active event of type 2 adds 1; the row after this one shows that the type alone
             // adds nothing.
             g.eventActive = true;
             g.eventType = 2;
         },
         1.0f, 3.0f},
        {"event 2 not active", [](GameManager& g, UIManager&) { g.eventType = 2; }, 1.0f, 2.0f},
        {"video ad boost", [](GameManager&, UIManager& u) { u.videoAdSpeedBoostTimer = 0.5f; }, 1.0f, 3.0f},
        {"research, artifacts, gems",
         [](GameManager& g, UIManager&) {
             // Research gives 0.05 a level, so four levels bring 0.2; artifacts and gems together
             // bring the other 0.4.
             g.resGameSpeed = 4;
             g.artGameSpeed = 2;
             g.gemGameSpeed = 3;
         },
         1.0f, 0x1.4cccccp+1f},  // 2.5999999
        {"spell active with event 4",
         [](GameManager& g, UIManager&) {
             // Event 4 strengthens the spell by a tenth: level 10 adds 1.1 instead of 1.
             g.spellGameSpeedActiveTime = 5.0f;
             g.spellGameSpeedLvl = 10;
             g.eventActive = true;
             g.eventType = 4;
         },
         1.0f, 0x1.8cccccp+1f},  // 3.0999999
        {"spell level without the spell running", [](GameManager& g, UIManager&) { g.spellGameSpeedLvl = 10; }, 1.0f,
         2.0f},
        {"two titles", [](GameManager& g, UIManager&) { g.lbTitleSpeedDemon = g.lbTitleZoologist = true; }, 1.0f, 2.5f},
        // 0.33 (spell 3 in event 4) + 0.5 (research 10) + 0.2 (map perk) + 1: 3.03000021; in double
        // 3.02999997, and so with the 1 added first.
        {"spell, research and map perk",
         [](GameManager& g, UIManager&) {
             g.spellGameSpeedActiveTime = 5.0f;
             g.spellGameSpeedLvl = 3;
             g.eventActive = true;
             g.eventType = 4;
             g.resGameSpeed = 10;
             g.mapPerk1 = "gameSpeed";
         },
         1.0f, 0x1.83d70cp+1f},
        // 1 + (0.05 + 1) x 0.7: 1.7349999; in double 1.73500001.
        {"research at a slider of 0.7", [](GameManager& g, UIManager&) { g.resGameSpeed = 1; }, 0.7f, 0x1.bc28f4p+0f},
    };
    for (const SpeedCase& c : cases) {
        GameManager g;  // a new record per case, off the scene
        g.achTimePlayedValue = 5400;
        // The new record does not cover this timer, which lives on the shared main screen and
        // would carry the ad boost into later rows.
        ui->videoAdSpeedBoostTimer = 0.0f;
        c.setUp(g, *ui);
        const float speed = g.getGameSpeedBonus(c.slider);
        // Compares exactly and prints in hex, because a rounded decimal could hide a difference of
        // one ulp in the failure text.
        EXPECT_EQ(speed, c.expected) << c.name << ": " << std::hexfloat << speed;
    }
}

TEST_F(FrameDriver, SpeedTowersCountWhilePlacedAndTheAuraCountsSpecialTowersInRange) {
    makeRoster();
    const float base = gm->getGameSpeedBonus(1.0f);  // 2 for a veteran with nothing else
    // A place number above zero puts the tower on the map, and zero takes it off again.
    towers->ghost->onPlaceNum = 1;
    // The power is read from the tower instead of being written as a number, so the test fixes the
    // factor of 0.1 and not the skill's own value.
    const float ghostPower = towers->ghost->getSkillBonusAmt("null");
    EXPECT_FLOAT_EQ(gm->getGameSpeedBonus(1.0f), base + 0.1f * ghostPower);
    towers->ghost->onPlaceNum = 0;

    // The bomb at the origin with range 5; special towers on slots at 3 and at 8 units.
    Tower& bomb = *towers->bomb;
    bomb.onPlaceNum = 1;
    bomb.useRange = 5.0f;
    // Puts a slot at distance x from the origin and links it to the tower; type 4 makes that tower
    // a special one.
    auto slotWith = [&](Tower& tower, float x) {
        TowerPlacement& slot = add<TowerPlacement>("slot" + std::to_string(towers->placementsUseList.size() + 1));
        slot.gameObject().transform.position = {x, 0.0f, 0.0f};
        slot.thisTower = &tower;
        tower.towerInfo.towerType = 4;
        towers->placementsUseList.push_back(&slot);
    };
    slotWith(*towers->angel, 3.0f);
    slotWith(*towers->golem, 8.0f);
    const float power = bomb.getSkillBonusAmt("null");
    // Range 5 reaches the angel at 3 but not the golem at 8, so the last factor, the number of
    // special towers in range, is 1.
    EXPECT_FLOAT_EQ(gm->getGameSpeedBonus(1.0f), base + 0.03f * power * 1.0f);
    // A tower being dragged does not count as placed, so its aura stops although onPlaceNum is
    // still 1.
    bomb.isDragAndDropping = true;
    EXPECT_FLOAT_EQ(gm->getGameSpeedBonus(1.0f), base);
}

TEST_F(FrameDriver, TheTimeWizardSpeedsTheGameUpWhileItsPerkRunsOnAPlacedTower) {
    makeRoster();
    const float base = gm->getGameSpeedBonus(1.0f);
    // The time wizard is the second special pet.
    Pet& first = add<Pet>("pet_special_1");
    Pet& timeWizard = add<Pet>("pet_special_2");
    // The position in this list decides which pet is the time wizard, so another pet has to fill
    // index 0.
    towers->specialPets = {&first, &timeWizard};
    Tower& owner = *towers->angel;
    timeWizard.assignedTower = &owner;
    // An assigned pet with a running timer is not enough while the tower is off the map. Placing
    // the tower adds 0.5, and a timer at zero takes it away again.
    owner.perkTimeWizardTimer = 3.0f;
    EXPECT_FLOAT_EQ(gm->getGameSpeedBonus(1.0f), base);  // its tower is off the map
    owner.onPlaceNum = 1;
    EXPECT_FLOAT_EQ(gm->getGameSpeedBonus(1.0f), base + 0.5f);
    owner.perkTimeWizardTimer = 0.0f;
    EXPECT_FLOAT_EQ(gm->getGameSpeedBonus(1.0f), base);
}

// The full recalculation refreshes the towers, then the pets from the record, then the ranges
// (a pet's range perk is read there), and only then the kill gold, which reads the pets' shares.
TEST_F(FrameDriver, TheFullRecalculationRefreshesTowersThenPetsThenRangesThenRewards) {
    makeRoster();
    Tower& rabbit = *towers->rabbit;
    rabbit.towerInfo.towerType = 2;  // support: range 5 x 0.8
    rabbit.evolveLvl = 5;            // range + 0.2, gold attribute 5 x 5 = 25
    rabbit.levelDps = 100.0;
    rabbit.rangeAdj = 1.0f;
    rabbit.onPlaceNum = 1;
    TowerPlacement& slot = add<TowerPlacement>("slot1");
    slot.thisTower = &rabbit;
    towers->placementsUseList = {&slot};
    // The first support pet widens its own tower's range by its perk power.
    Pet& pet = add<Pet>("pet_support_1");
    pet.type = 2;
    pet.tier = 1;
    pet.basePerkPower1 = 0.1f;
    towers->supportPets = towers->allPets = {&pet};
    // The link between pet and tower is kept on both sides, so both ends are set by hand here.
    pet.assignedTower = &rabbit;
    rabbit.pet = &pet;
    rabbit.petActiveNum = 1;
    gm->petLvlSupport1 = 10;  // share 0.25 + 0.5, perk power 0.1 x 2
    // A marker below zero that a refresh of the tower has to replace.
    rabbit.useDps = -1.0;

    gm->updEverything();
    EXPECT_GT(rabbit.useDps, 0.0);
    EXPECT_EQ(pet.useLevel, 10);
    EXPECT_FLOAT_EQ(pet.useStatPct, 0.75f);
    // The base is 5 x 0.8 = 4. The factor is 1, plus 0.2 from the evolve level, plus 0.2 from the
    // pet's perk power of 0.1 x 2. If the ranges were taken before the pets, the last 0.2 would be
    // missing.
    EXPECT_FLOAT_EQ(rabbit.useRange, 4.0f * 1.4f) << "the pet's range, taken after its perk power";
    // The 25 is the tower's own gold attribute and the 19 comes on top from the pet, so pet data
    // that is not refreshed yet would show in this sum.
    EXPECT_EQ(gm->baseKillGold, (1 + 25 + 19) * 2.0) << "the pet's share of 25 gold is 18.75, rounded to 19";
}

TEST_F(FrameDriver, SpeedDemonNeedsAHundredTimesTheSpeedToReach1250) {
    gm->lbTitleGameSpeedBoost = 10.49f;  // 1 + (1 + 10.49) = 12.49
    gm->setGameSpeed();
    EXPECT_FALSE(gm->lbTitleSpeedDemon);
    // 12.49 has no exact float, so the tracked hundredfold may come out as 1248 or 1249; what
    // matters is that it stays below 1250.
    EXPECT_GE(gm->lbTrackSpeedDemon, 1248);
    EXPECT_LT(gm->lbTrackSpeedDemon, 1250);

    // 12.5 is exact in binary, so its hundredfold is exactly 1250 and the title is earned right on
    // the limit.
    gm->lbTitleGameSpeedBoost = 10.5f;  // 12.5 exactly
    gm->setGameSpeed();
    EXPECT_FLOAT_EQ(gm->gameSpeed, 12.5f);
    EXPECT_EQ(gm->lbTrackSpeedDemon, 1250);
    EXPECT_TRUE(gm->lbTitleSpeedDemon);
    EXPECT_EQ(notices(), std::vector<std::string>{"Unlocked the <b><color=yellow>'Speed Demon'</color></b> "
                                                  "<color=cyan><b>Secret</b></color> Leaderboard Title!"});
    EXPECT_EQ(toasts()[0].bonusText, "+25%");

    // The tracker stops once the title is held.
    gm->lbTitleGameSpeedBoost = 20.0f;
    gm->setGameSpeed();
    EXPECT_EQ(gm->lbTrackSpeedDemon, 1250);
}

// ---- Real time, game time and the once-per-second block ----

TEST_F(FrameDriver, NothingRunsBeforeTheGameIsLoaded) {
    data->gameIsLoaded = false;
    // A running step would clamp this to 0 at once, so the surviving -5 shows that the step
    // stopped before doing anything.
    gm->resEnergy = -5;
    gm->frameStep(3.0f);
    EXPECT_EQ(gm->resEnergy, -5);
    EXPECT_EQ(gm->statCurrRunTime, 0);
}

// A frame takes at most one whole second out of the timer. The first leaves 1.5 of its 2.5 s, and
// the next, with no time of its own, takes another and leaves 0.5. Long frames are thus spread
// over later ones and no time is lost.
TEST_F(FrameDriver, ALongFrameCountsOneSecondAndCarriesTheRest) {
    gm->frameStep(2.5f);
    EXPECT_EQ(gm->statCurrRunTime, 1);
    EXPECT_FLOAT_EQ(GameManagerProbe::timePlayedTimer(*gm), 1.5f);
    gm->frameStep(0.0f);
    EXPECT_EQ(gm->statCurrRunTime, 2);
    EXPECT_FLOAT_EQ(GameManagerProbe::timePlayedTimer(*gm), 0.5f);
    gm->frameStep(0.0f);
    EXPECT_EQ(gm->statCurrRunTime, 2);
    EXPECT_EQ(gm->achTimePlayedValue, 5402);
}

TEST_F(FrameDriver, GameTimeCountsTheAdjustedRunTime) {
    gm->gameSpeed = 3.0f;
    gm->frameStep(0.5f);  // 1.5 game seconds: one adjusted second, 0.5 carried
    EXPECT_EQ(gm->statCurrRunTimeAdj, 1);
    EXPECT_FLOAT_EQ(GameManagerProbe::timePlayedTimerAdj(*gm), 0.5f);
    // Half a real second is less than one, so the real run time does not move in the same frame.
    EXPECT_EQ(gm->statCurrRunTime, 0);
}

// Shows the two halves of the frame step. The poll timer, the push timer and the energy clamp go
// by real time and run on, while run times, swarm and spell timers stand still.
TEST_F(FrameDriver, PauseFreezesGameTimeButNotThePollsOrTheClamp) {
    gm->gameIsPaused = true;
    // Above the ceiling of 1,500,000,000, so the clamp has something to cut even during the pause.
    gm->resEnergy = 1600000000;
    gm->swarmEnemyActiveTime = 3;
    gm->spellDpsActiveTime = 4.0f;
    const float pollBefore = GameManagerProbe::getTimeTimer(*gm);
    // Short of the push period, so the push timer only counts.
    GameManagerProbe::updateLeaderboardsTimer(*gm) = 100.0f;
    const float pushBefore = GameManagerProbe::updateLeaderboardsTimer(*gm);
    gm->frameStep(2.0f);
    EXPECT_FLOAT_EQ(GameManagerProbe::getTimeTimer(*gm), pollBefore + 2.0f);
    EXPECT_FLOAT_EQ(GameManagerProbe::updateLeaderboardsTimer(*gm), pushBefore + 2.0f);
    EXPECT_EQ(gm->resEnergy, 1500000000);
    EXPECT_EQ(gm->statCurrRunTime, 0);
    EXPECT_EQ(gm->statCurrRunTimeAdj, 0);
    EXPECT_EQ(gm->swarmEnemyActiveTime, 3);
    EXPECT_FLOAT_EQ(gm->spellDpsActiveTime, 4.0f);
}

// A tournament halves the 600 s and idling doubles them, so both together come back to 600.
TEST_F(FrameDriver, TheStatisticsPushComesTwiceAsOftenInATournamentAndHalfAsOftenWhileIdle) {
    struct Case {
        bool tournament, idle;
        float period;
    };
    for (const Case& c : {Case{false, false, 600.0f}, Case{true, false, 300.0f}, Case{false, true, 1200.0f},
                          Case{true, true, 600.0f}}) {
        gm->tournActive = c.tournament;
        data->playerIsIdle = c.idle;
        EXPECT_EQ(gm->getStatisticsPushPeriod(), c.period) << "tournament " << c.tournament << ", idle " << c.idle;
    }
}

TEST_F(FrameDriver, EnergyStaysWithinItsRangeAndAdditionsNeverWrap) {
    gm->resEnergy = -5;
    gm->frameStep(0.0f);
    EXPECT_EQ(gm->resEnergy, 0);

    gm->resEnergy = 1400000000;
    gm->addEnergy(2000000000);  // 3.4e9 would wrap a 32-bit sum into a negative balance
    EXPECT_EQ(gm->resEnergy, GameManager::kEnergyCeiling);
    // An amount that does not fit into 32 bits; the balance still stops at 0.
    gm->addEnergy(-4000000000LL);
    EXPECT_EQ(gm->resEnergy, 0);
    gm->addEnergy(750);
    EXPECT_EQ(gm->resEnergy, 750);
}

// While the swarm runs, its active time counts down and the wait of 600 stays put. The wait starts
// to fall once the active time is 0.
TEST_F(FrameDriver, SwarmCountsItsRunFirstAndItsWaitOnlyAfter) {
    gm->swarmEnemyActiveTime = 3;
    gm->swarmEnemyNextTime = 600;
    gm->frameStep(1.0f);
    EXPECT_EQ(gm->swarmEnemyActiveTime, 2);
    EXPECT_EQ(gm->swarmEnemyNextTime, 600);
    gm->swarmEnemyActiveTime = 0;
    gm->frameStep(1.0f);
    EXPECT_EQ(gm->swarmEnemyNextTime, 599);
}

TEST_F(FrameDriver, TipsComeEverySevenMinutesUntilWave800) {
    // The step makes it 420 s of run time, the full seven minutes at which a tip is due.
    gm->statCurrRunTime = 419;
    gm->frameStep(1.0f);
    // Fatal on purpose, because the next line reads element 0.
    ASSERT_EQ(notices().size(), 1u);
    EXPECT_EQ(notices()[0].rfind("<b>Tip:</b> ", 0), 0u);
    EXPECT_EQ(toasts()[0].icon, "info");
    EXPECT_EQ(toasts()[0].bonusText, "");

    // 840 s is the next multiple of seven minutes, but a best wave of 801 ends the tips, so the
    // one notice counted is still the first.
    gm->statCurrRunTime = 839;
    gm->achHighestWaveValue = 801;
    gm->frameStep(1.0f);
    EXPECT_EQ(notices().size(), 1u);
}

TEST_F(FrameDriver, TimePlayedLadderClimbsOneLevelPerSecond) {
    gm->achTimePlayedValue = 9000000;  // past every threshold
    gm->frameStep(1.0f);
    EXPECT_EQ(gm->lbTitleGameSpeedLvl, 1);
    EXPECT_FLOAT_EQ(gm->lbTitleGameSpeedBoost, 0.05f);
    EXPECT_FLOAT_EQ(gm->gameSpeed, 2.05f);  // recomputed at once
    EXPECT_EQ(toasts()[0].bonusText, "+5%");
    // Ten more seconds could bring ten levels, but the ladder stops at 5. Its steps add up to 1.
    for (int i = 0; i < 10; ++i) gm->frameStep(1.0f);
    EXPECT_EQ(gm->lbTitleGameSpeedLvl, 5);
    EXPECT_FLOAT_EQ(gm->lbTitleGameSpeedBoost, 0.05f + 0.1f + 0.15f + 0.2f + 0.5f);
}

TEST_F(FrameDriver, ResourceRecordsAndTheirTitles) {
    gm->resEnergy = 100000000;
    gm->resGems = 10000;
    gm->resTechPts = 15000;
    // One counted second copies the balances into the maxima and trackers and awards a title for
    // each of the three resources, hence three notices.
    gm->frameStep(1.0f);
    EXPECT_EQ(gm->statEnergyMax, 100000000);
    EXPECT_TRUE(gm->lbTitleMaxEnergy);
    EXPECT_EQ(gm->statGemsMax, 10000);
    EXPECT_EQ(gm->lbTrackHoarder, 10000);
    EXPECT_TRUE(gm->lbTitleHoarder);
    EXPECT_EQ(gm->lbTrackTechnician, 15000);
    EXPECT_TRUE(gm->lbTitleTechnician);
    EXPECT_EQ(notices().size(), 3u);
}

TEST_F(FrameDriver, DesktopPlayTimeAchievementsAreMarkedOnce) {
    eng.app.platform = "desktop";
    gm->achTimePlayedValue = 863999;  // becomes 864,000: past the first two
    gm->frameStep(1.0f);
    EXPECT_TRUE(gm->steamAchTimePlayed1);
    EXPECT_TRUE(gm->steamAchTimePlayed2);
    EXPECT_FALSE(gm->steamAchTimePlayed3);

    // Clears the flag with its play time still reached, so the next second would set it again if
    // the platform made no difference.
    gm->steamAchTimePlayed1 = false;
    eng.app.platform = "android";
    gm->frameStep(1.0f);
    EXPECT_FALSE(gm->steamAchTimePlayed1);
}

TEST_F(FrameDriver, TheShownStatisticsTabIsRewrittenEverySecond) {
    engine::GameObject& panel = eng.activeScene().createObject("chalStatsPanel");
    StatsMenu& stats = panel.addComponent<StatsMenu>();
    engine::Text& text = eng.activeScene().createObject("currRunText").addComponent<engine::Text>();
    stats.currRunText = &text;
    ui->chalStatsPanel = &panel;
    // The step makes the run 3600 s long, the first duration with an hour part. Over exactly one
    // hour the 120 waves are also 120 per hour, which the later check relies on.
    gm->statCurrRunTime = 3599;
    gm->statCurrRunWavesPassed = 120;
    gm->statCurrRunGold = 1234567.0;
    gm->onMapNum = 2;
    gm->frameStep(1.0f);
    EXPECT_EQ(text.text.rfind("<b><color=navy>1h 0m 0s</color>\n<color=navy>0m 1s</color>\n"
                              "<color=lightblue>120</color>\n",
                              0),
              0u)
        << text.text;
    EXPECT_NE(text.text.find("<color=yellow>1.23M</color>"), std::string::npos);
    EXPECT_NE(text.text.find("</color>\n\n<color=lightblue>120</color>\n"), std::string::npos);  // per hour
    EXPECT_TRUE(text.text.ends_with("</color>\n\nHaunted Dungeon</b>\nN/A\nN/A\nN/A")) << "a record without perks";

    // A hidden panel is left alone, so the emptied text stays empty after another counted second.
    panel.setActive(false);
    text.text.clear();
    gm->frameStep(1.0f);
    EXPECT_EQ(text.text, "");
}

TEST_F(FrameDriver, TheStatisticsTabNeedsNoMainScreenAndFollowsTheNotationChoice) {
    StatsMenu& stats = add<StatsMenu>("chalStatsPanel");
    engine::Text& text = add<engine::Text>("currRunText");
    stats.currRunText = &text;
    gm->statCurrRunGold = 2e15;
    gm->settingsScientificNotation = true;
    // The number format has to come from the record here, since there is no main screen to ask.
    // The pointer is put back before any check, so later code finds the screen again.
    UIManager::Instance = nullptr;  // a tool or test scene without the main screen
    stats.updCurrRun();
    UIManager::Instance = ui;
    EXPECT_NE(text.text.find("<color=yellow>2.00E+15</color>"), std::string::npos) << text.text;
}

TEST(StatsMenuFormats, DurationsAndHourlyRates) {
    EXPECT_EQ(StatsMenu::formatDuration(0), "0m 0s");
    EXPECT_EQ(StatsMenu::formatDuration(3599), "59m 59s");
    EXPECT_EQ(StatsMenu::formatDuration(3600), "1h 0m 0s");
    EXPECT_EQ(StatsMenu::formatDuration(86399), "23h 59m 59s");
    // 86400 + 3600 + 60 + 1, one of each unit.
    EXPECT_EQ(StatsMenu::formatDuration(90061), "1d 1h 1m 1s");
    // A run of zero seconds gives 0 instead of dividing by zero.
    EXPECT_EQ(StatsMenu::countPerHour(5, 0), 0);
    EXPECT_EQ(StatsMenu::countPerHour(1, 7200), 1);      // 0.5 rounds half up
    EXPECT_EQ(StatsMenu::totalPerHour(1.0, 7200), 0.0);  // 0.5 rounds half to even
    EXPECT_EQ(StatsMenu::totalPerHour(3.0, 7200), 2.0);  // 1.5 too
}

// ---- Spell timers and auto-cast ----

class SpellTimers : public FrameDriver {
protected:
    // Finishes the tutorial and registers a button for slot 1 on the main screen; the auto-cast
    // tests fill that slot through spellActive1.
    SpellTimers() {
        data->doneTut = true;
        slot1 = &add<SpellButton>("spellButton1");
        slot1->spellSlotNum = 1;
        ui->spellButton1 = slot1;
    }
    SpellButton* slot1 = nullptr;
};

TEST_F(SpellTimers, AnActiveSpellHoldsItsCooldownAndEndsOnceWithItsRecalculation) {
    gm->spellGameSpeedLvl = 10;
    gm->spellGameSpeedActiveTime = 1.0f;
    gm->spellGameSpeedCooldownTime = 10.0f;
    // Level 10 adds 1 while the spell runs, so the speed becomes 3 and the spell's own time passes
    // three times as fast as real time.
    gm->setGameSpeed();
    EXPECT_FLOAT_EQ(gm->gameSpeed, 3.0f);

    gm->frameStep(0.25f);  // 0.75 game seconds at speed 3
    EXPECT_FLOAT_EQ(gm->spellGameSpeedActiveTime, 0.25f);
    EXPECT_FLOAT_EQ(gm->spellGameSpeedCooldownTime, 10.0f);

    // 0.25 minus another 0.75 game seconds ends the effect. The cooldown keeps its 10 even in the
    // frame in which the effect ends.
    gm->frameStep(0.25f);  // the effect ends: the speed is recomputed without the spell
    EXPECT_LE(gm->spellGameSpeedActiveTime, 0.0f);
    EXPECT_FLOAT_EQ(gm->gameSpeed, 2.0f);
    EXPECT_FLOAT_EQ(gm->spellGameSpeedCooldownTime, 10.0f);

    // 0.5 x 2 is one game second, so 10 becomes 9; with the old speed of 3 it would be 8.5.
    gm->frameStep(0.5f);  // now the cooldown runs, at the new speed
    EXPECT_FLOAT_EQ(gm->spellGameSpeedCooldownTime, 9.0f);
}

TEST_F(SpellTimers, TheWeakenEndRecomputesEveryEnemysSpeed) {
    Enemy& walker = makeEnemy(Enemy::kNormal);
    enemies->listCurrEnemies.push_back(&walker);
    gm->spellWeakenLvl = 10;  // half speed while it runs
    gm->spellWeakenActiveTime = 0.5f;
    // Spawned under the spell, the enemy starts at half of its normal 4. It returns to 4 only if
    // the spell's end goes through the enemies on the field.
    walker.spawnEnemy();
    EXPECT_FLOAT_EQ(walker.useMoveSpeed, 2.0f);
    gm->frameStep(1.0f);
    EXPECT_FLOAT_EQ(walker.useMoveSpeed, 4.0f);
}

// The three frames add one condition at a time: the auto-cast switch alone, then the spell in a
// slot, then an enemy. The last one casts.
TEST_F(SpellTimers, AutoCastNeedsTheSpellEquippedAndAnEnemy) {
    Enemy& walker = makeEnemy(Enemy::kNormal);
    gm->spellFreezeAutoActive = true;

    gm->frameStep(0.1f);  // not equipped
    EXPECT_FLOAT_EQ(gm->spellFreezeActiveTime, 0.0f);

    gm->spellActive1 = 9;
    gm->frameStep(0.1f);  // equipped, but no enemy on the field
    EXPECT_FLOAT_EQ(gm->spellFreezeActiveTime, 0.0f);

    enemies->listCurrEnemies.push_back(&walker);
    gm->frameStep(0.1f);
    // Both times are still whole after the frame that cast the spell, so a cast loses nothing to
    // its own frame.
    EXPECT_FLOAT_EQ(gm->spellFreezeActiveTime, 3.0f);
    EXPECT_FLOAT_EQ(gm->spellFreezeCooldownTime, 360.0f);
    EXPECT_EQ(gm->spell9Wave, gm->onWaveNum);
    EXPECT_EQ(gm->statCurrRunSpells, 1);
}

// This setting needs a boss wave, a drawn boss and that boss inside the game area. A normal enemy
// is on the field throughout, so a lack of enemies is not what holds the spell back.
TEST_F(SpellTimers, BossesOnlyWaitsForABossInTheGameArea) {
    Enemy& walker = makeEnemy(Enemy::kNormal);
    enemies->listCurrEnemies.push_back(&walker);
    gm->spellActive1 = 9;
    gm->spellFreezeAutoBosses = true;

    // A run loaded at wave 20 has drawn no boss yet.
    gm->onWaveNum = 20;
    // Makes sure that the next step really meets a boss wave with a null boss pointer.
    ASSERT_EQ(enemies->stageBoss, nullptr);
    gm->frameStep(0.1f);
    EXPECT_FLOAT_EQ(gm->spellFreezeActiveTime, 0.0f);

    Enemy& boss = makeEnemy(Enemy::kStageBoss);
    enemies->stageBoss = &boss;
    gm->frameStep(0.1f);  // drawn, still waiting to enter
    EXPECT_FLOAT_EQ(gm->spellFreezeActiveTime, 0.0f);

    boss.isInGameArea = true;
    gm->onWaveNum = 21;  // not a boss wave
    gm->frameStep(0.1f);
    EXPECT_FLOAT_EQ(gm->spellFreezeActiveTime, 0.0f);

    gm->onWaveNum = 20;
    gm->frameStep(0.1f);
    EXPECT_GT(gm->spellFreezeActiveTime, 0.0f);
}

// ---- Map placements and path ----

TEST_F(FrameDriver, TheMapChoosesItsPathAndAnUnknownMapKeepsTheCurrentOne) {
    engine::GameObject& dungeonEntry = eng.activeScene().createObject("dungeonEntry");
    engine::GameObject& forestEntry = eng.activeScene().createObject("forestEntry");
    enemies->pathDungeon = {&dungeonEntry};
    enemies->pathForest = {&forestEntry};
    gm->onMapNum = 2;
    gm->setMapPlacementsPath();
    EXPECT_EQ(enemies->pathUseList, std::vector<engine::GameObject*>{&dungeonEntry});
    // The unknown map comes after the dungeon and before the forest, so the path it has to keep is
    // one that was really chosen and not a starting value.
    gm->onMapNum = 6;
    gm->setMapPlacementsPath();
    EXPECT_EQ(enemies->pathUseList, std::vector<engine::GameObject*>{&dungeonEntry});
    gm->onMapNum = 0;
    gm->setMapPlacementsPath();
    EXPECT_EQ(enemies->pathUseList, std::vector<engine::GameObject*>{&forestEntry});
}

}  // namespace
