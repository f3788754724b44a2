// The prestige's rules: the next requirement, the unlock price, the points of a new run high, the
// run's end in the written order, the boosts, the tournament join, the titles and the prompts.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "_scripts/battle/Pet.h"
#include "engine/core/GameObject.h"
#include "platform/Culture.h"
#include "tests/record/rules/RulesFixture.h"
#include "tests/support/RecordedServices.h"

namespace {

// Drives GameManager through a prestige and the rules around it, on the fixture's fresh gm, ui and
// towers. The early tests call the pure calculations with tables of inputs and expected results;
// from the full reset on, tests set fields on gm and ui, call doPrestige and read the same fields
// back. doPrestige takes its requests from ui, such as the new map and the tournament join, so
// these must be set before the call. Effects that leave the game state are read from the toasts
// and the recorded analytics and attribution events.
class Prestige : public RulesFixture {
protected:
    // Creates a scene object and points the given ui field at it. The object starts inactive, so a
    // test that needs it showing has to activate it after binding.
    engine::GameObject& bind(engine::GameObject* UIManager::*field, const std::string& name) {
        engine::GameObject& object = eng.activeScene().createObject(name);
        object.setActive(false);
        ui->*field = &object;
        return object;
    }

    RecordedServices recorded;
    // Refers into recorded, so it must stay declared after it: members are initialised in
    // declaration order.
    RecordedAnalytics& analytics = recorded.analytics;
};

TEST_F(Prestige, TheNextRequirementByHighestWave) {
    struct Case {
        int highest;
        int required;
    };
    // 2,500 and 7,500: the float products 1,125 and 2,625 lie a hair below in double.
    for (Case c : {Case{80, 50}, Case{101, 50}, Case{102, 51}, Case{2499, 1249}, Case{2500, 1125}, Case{3000, 1350},
                   Case{4999, 2249}, Case{5000, 2000}, Case{7499, 2999}, Case{7500, 2625}, Case{9999, 3499},
                   Case{10000, 3000}})
        EXPECT_EQ(GameManager::nextPrestigeReqWave(c.highest), c.required) << "highest wave " << c.highest;
}

TEST_F(Prestige, TheUnlockPriceByUnlocksSoFar) {
    struct Case {
        int unlocks;
        double price;
    };
    for (Case c : {Case{0, 500}, Case{1, 2500}, Case{2, 7000}, Case{4, 27500}, Case{5, 91000}, Case{9, 385000},
                   Case{10, 1012000}, Case{16, 3570000}}) {
        // Level 3 rather than 1 shows that unlocks are counted, not levels: five unlocks must give
        // 5, not 15. Writing 0 to the rest clears what the previous case left.
        for (std::size_t i = 0; i < GameManager::kPrestigeUnlocks.size(); ++i)
            gm->*GameManager::kPrestigeUnlocks[i].level = static_cast<int>(i) < c.unlocks ? 3 : 0;
        EXPECT_EQ(gm->getPrestigeUnlocksCount(), c.unlocks);
        EXPECT_EQ(gm->calcPrestigeUnlockCost(), c.price) << c.unlocks << " unlocks";
    }
}

TEST_F(Prestige, PointsOfANewRunHigh) {
    struct Case {
        const char* what;
        int upgrades;
        const char* perk;
        bool divergent;
        int wave;
        double points;
    };
    // A wave is worth 3 points times its number. An upgrade adds a tenth, so five upgrades make
    // wave 1 worth 4.5, which rounds to 4, and wave 3 worth 13.5, which rounds to 14. The map perk
    // adds 0.2, and the title raises that to 0.22: wave 10 gives 30 x 1.22 = 36.6, so 37.
    for (Case c : {
             Case{"a new record's first wave", 0, "", false, 1, 3},
             Case{"wave 100", 0, "", false, 100, 300},
             // 5 x 3.3000002f is 16.5 in float (16.500001 in double): the tie goes to even.
             Case{"one upgrade, a float product", 1, "", false, 5, 16},
             Case{"an exact half rounds to even", 5, "", false, 1, 4},
             Case{"an exact half rounds to even, upwards", 5, "", false, 3, 14},
             Case{"the map perk", 0, "prestigePts", false, 100, 360},
             Case{"the map perk with the Divergent title", 0, "prestigePts", true, 10, 37},
         }) {
        SCOPED_TRACE(c.what);
        gm->resPrestigePtsUpg = c.upgrades;
        gm->mapPerk2 = c.perk;
        gm->lbTitleDivergent = c.divergent;
        EXPECT_EQ(gm->calcPrestigePts(c.wave), c.points);
    }
}

TEST_F(Prestige, EveryWaveOfARunAddsItsPointsAlsoTheWavesABossRushSkips) {
    for (int mode : {0, 2}) {
        SCOPED_TRACE(mode);
        // Both modes share one gm, so the run is reset by hand. With currHighestWave left at 82
        // the loop below would not run at all for the second mode.
        gm->onWaveNum = 1;
        gm->currHighestWave = 0;
        gm->prestigePointsEarned = 0;
        gm->prestigePointsHighestEarned = 0;
        gm->prestigeLastWave = 1000;
        ui->bossRushActive = mode;
        // Mode 2 jumps from wave 80 past 81 to 82: both modes end their run on wave 82.
        while (gm->currHighestWave < 82) gm->completedWave(true);
        EXPECT_EQ(gm->currHighestWave, 82);
        // Three times the sum of 1 to 82, which is 10,209. If the jump over wave 81 left that wave
        // unpaid, the total would be 243 short.
        EXPECT_EQ(gm->prestigePointsEarned, 3.0 * 82 * 83 / 2);
        EXPECT_EQ(gm->prestigePointsHighestEarned, 3.0 * 82 * 83 / 2);
    }
}

TEST_F(Prestige, ThePrestigeBanksTheRunThenStartsTheNextOne) {
    makeRoster();
    Tower& withPet = *towers->allTowers[0];
    Pet& pet = add<Pet>("pet");
    withPet.pet = &pet;
    pet.assignedTower = &withPet;
    pet.gameObject().setWorldPosition({3.0f, 0.0f, 4.0f});
    engine::GameObject& whiteOut = bind(&UIManager::prestigeWhiteBg, "PrestigeWhiteBg");
    whiteOut.setActive(true);
    bind(&UIManager::prestigePanelNotif, "PrestigePanelNotif");
    // The run's high and the all-time record differ on purpose: 3000 gives a requirement of 1350,
    // while 3200 would give 1440, so the check below tells which one was used.
    gm->currHighestWave = 3000;
    gm->achHighestWaveValue = 3200;
    gm->onWaveNum = 3001;
    gm->prestigeLastWave = 1200;
    gm->prestigePointsEarned = 1e6;
    gm->resPrestigePts = 250.0;
    gm->resGold = 1e12;
    gm->baseEnemyHp = 1e40;
    gm->statCurrRunWavesPassed = 2999;
    gm->spellDpsActiveTime = 12.0f;
    gm->spellDpsCooldownTime = 80.0f;
    gm->prestigeTempType1 = "dps";
    gm->prestigeTempLevel1 = 40;
    gm->tempPrestigeMax3 = true;
    ui->bossRushActive = 3;
    ui->newMapNum = 4;
    ui->newMapPerk1 = "killExp";
    ui->newMapPerk2 = "gameSpeed";
    ui->newMapPerk3 = "";
    // An old perk in the third slot shows that an empty choice overwrites it instead of being
    // skipped.
    gm->mapPerk3 = "range";

    gm->doPrestige();

    EXPECT_EQ(gm->prestigeLastWave, 3000) << "the run's highest wave, taken before the reset";
    EXPECT_EQ(gm->prestigeReqWave, 1350) << "from the run's highest wave";
    EXPECT_EQ(gm->resPrestigePts, 1e6 + 250.0);
    EXPECT_FALSE(UIManager::isShown(ui->prestigePanelNotif)) << "no perk panel in this scene to point at";
    EXPECT_EQ(ui->bossRushActive, 0);
    EXPECT_EQ(gm->currHighestWave, 0);
    EXPECT_EQ(gm->onWaveNum, 1);
    // Together with the banked 1,000,250 above, this fixes the order: the run's points are added
    // to the balance before they are cleared.
    EXPECT_EQ(gm->prestigePointsEarned, 0.0);
    EXPECT_EQ(gm->resGold, 5.0);
    EXPECT_EQ(gm->baseEnemyHp, 10.0);
    EXPECT_EQ(gm->baseHpAtStage, 10.0);
    EXPECT_EQ(gm->statCurrRunWavesPassed, 0);
    EXPECT_EQ(gm->achHighestWaveValue, 3200) << "the all-time record stays";
    EXPECT_EQ(gm->onMapNum, 4);
    EXPECT_EQ(gm->mapPerk1, "killExp");
    EXPECT_EQ(gm->mapPerk2, "gameSpeed");
    EXPECT_EQ(gm->mapPerk3, "");
    EXPECT_EQ(gm->spellDpsActiveTime, 0.0f);
    EXPECT_EQ(gm->spellDpsCooldownTime, 0.0f);
    EXPECT_EQ(gm->prestigeTempLevel1, 0);
    EXPECT_FALSE(gm->tempPrestigeMax3);
    EXPECT_EQ(gm->achPrestigesValue, 1);
    EXPECT_EQ(gm->leadPrestiges, 1);
    EXPECT_EQ(ui->updateLeaderboardTimer, 999.0f);
    EXPECT_EQ(ui->updateTournLeaderboardTimer, 999.0f);
    EXPECT_FALSE(whiteOut.activeSelf());
    for (const Tower* tower : towers->allTowers) EXPECT_EQ(tower->level, 1);
    EXPECT_EQ(withPet.pet, &pet) << "a parked tower keeps its pet";
    EXPECT_EQ(pet.assignedTower, &withPet);
    EXPECT_EQ(pet.gameObject().worldPosition(), Tower::parkedPosition);
}

TEST_F(Prestige, ThreeDifferentBoostsEveryTime) {
    std::set<std::string> ids;
    for (const auto& boost : GameManager::kPrestigeTempBoosts) ids.insert(boost.id);
    // A repeated id in the table would shrink this set. It would also let two different rows look
    // like the same boost in the check below.
    ASSERT_EQ(ids.size(), 20u);
    // Fixed seeds make a failing draw repeatable. The same gm is used throughout, so from the
    // second seed on the draw starts with three boosts already held.
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        eng.random.setSeed(seed);
        gm->doPrestige();
        // A set drops equal names, so its size is 3 only if the three slots differ from each
        // other.
        const std::set<std::string> held{gm->prestigeTempType1, gm->prestigeTempType2, gm->prestigeTempType3};
        ASSERT_EQ(held.size(), 3u) << "seed " << seed;
        for (const std::string& id : held) EXPECT_TRUE(ids.contains(id)) << id;
    }
}

TEST_F(Prestige, ATournamentJoinOnlyWhenTheMenuAskedForIt) {
    gm->currTime = std::chrono::sys_days{std::chrono::year{2027} / 1 / 4} + std::chrono::hours{15};
    gm->tournScore = 77;
    gm->tournStatus = 1;
    gm->tournLastDate = "1/1/2027 12:00:00 AM";
    gm->doPrestige();
    EXPECT_FALSE(gm->tournActive);
    EXPECT_EQ(gm->tournScore, 77);
    EXPECT_EQ(gm->tournStatus, 1);
    EXPECT_EQ(gm->tournLastDate, "1/1/2027 12:00:00 AM");
    EXPECT_EQ(gm->achTournamentsValue, 0);

    ui->tournDoJoin = true;
    gm->tournClaimedReward = true;
    // The date joined for has to be the day of currTime, here 4 January, or the join is turned
    // down as over.
    gm->tournCurrDate = "1/4/2027 12:00:00 AM";
    gm->doPrestige();
    EXPECT_TRUE(gm->tournActive);
    EXPECT_EQ(gm->tournScore, 0);
    EXPECT_EQ(gm->tournStatus, 3);
    EXPECT_FALSE(gm->tournClaimedReward);
    EXPECT_EQ(gm->tournLastDate, "1/4/2027 12:00:00 AM");
    EXPECT_EQ(gm->achTournamentsValue, 1);
    EXPECT_FALSE(ui->tournDoJoin);
    EXPECT_EQ(analytics.events, std::vector<std::string>{"ZRK_tournament"}) << "the first join only";
    // Must stop the test on failure, since the next check indexes the first event.
    ASSERT_EQ(recorded.attribution.events.size(), 1u);
    // The one message without the "User  " form.
    EXPECT_EQ(recorded.attribution.events[0].second,
              (platform::PartnerParameters{{"tournament", "participates in the first tournament"}}));
    // The join above used up the request, so it has to be set again. A repeat join still raises
    // the tournament count, but sends no further event.
    ui->tournDoJoin = true;
    gm->doPrestige();
    EXPECT_EQ(gm->achTournamentsValue, 2);
    EXPECT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(recorded.attribution.events.size(), 1u);
}

TEST_F(Prestige, AJoinAfterTheTournamentDayEndedCountsNothing) {
    // The prestige panel stayed open across midnight: the day joined for is over.
    gm->currTime = std::chrono::sys_days{std::chrono::year{2027} / 1 / 5} + std::chrono::seconds{30};
    gm->tournCurrDate = "1/4/2027 12:00:00 AM";
    gm->tournLastDate = "1/1/2027 12:00:00 AM";
    gm->tournStatus = 2;
    ui->tournDoJoin = true;
    gm->doPrestige();
    // The request is dropped even though the join failed, so it cannot carry over into a later
    // prestige.
    EXPECT_FALSE(ui->tournDoJoin);
    EXPECT_FALSE(gm->tournActive);
    EXPECT_EQ(gm->tournLastDate, "1/1/2027 12:00:00 AM");
    EXPECT_EQ(gm->achTournamentsValue, 0);
    // The prestige itself still runs: its notice is the newer one.
    EXPECT_NE(toasts()[0].desc.find("Prestiges"), std::string::npos);
    EXPECT_EQ(toasts()[1].desc, "The tournament has ended.");
}

TEST_F(Prestige, APrestigeAndAFirstTournamentAreAnnouncedAndTheMissionCounts) {
    gm->misTitle6 = "prestiges";
    gm->misReqValue6 = 3;
    // Taken from the fixture's clock, so the tournament day is still running and the join goes
    // through.
    gm->tournCurrDate = platform::Culture::formatDate(std::chrono::floor<std::chrono::days>(gm->currTime));
    ui->tournDoJoin = true;
    gm->doPrestige();
    EXPECT_EQ(gm->misValue6, 1);
    // The prestige's notice comes after the tournament's, in the run's order.
    EXPECT_EQ(toasts()[0].desc, "<b><color=cyan>Completed</color></b> a <b><color=yellow>Prestiges</color></b> achievement!");
    EXPECT_EQ(toasts()[1].desc,
              "<b><color=cyan>Completed</color></b> a <b><color=yellow>PvP Tournaments</color></b> achievement!");
    gm->doPrestige();
    EXPECT_EQ(gm->misValue6, 2);
    // Slot 0 is the newest notice and still holds the one from the first prestige. A second
    // prestige notice would push that one down to slot 1, so slot 1 is the place to look.
    EXPECT_EQ(toasts()[1].desc.find("Prestiges"), std::string::npos) << "2 is no requirement";
}

TEST_F(Prestige, ThePrestigesTitleClimbsOneStepAPrestige) {
    ui->prestigePtsSprite = "prestige";
    // The first prestige makes 61, which passes both thresholds at once, yet the title may rise
    // only to level 1. The second step waits for the next prestige, at 62.
    gm->achPrestigesValue = 60;  // past the first two thresholds, 10 and 50
    gm->doPrestige();
    EXPECT_EQ(gm->lbTitlePrestigePtsLvl, 1);
    EXPECT_FLOAT_EQ(gm->lbTitlePrestigePtsBoost, 0.1f);
    gm->doPrestige();
    EXPECT_EQ(gm->lbTitlePrestigePtsLvl, 2);
    EXPECT_FLOAT_EQ(gm->lbTitlePrestigePtsBoost, 0.3f);
    gm->doPrestige();
    EXPECT_EQ(gm->lbTitlePrestigePtsLvl, 2) << "63 prestiges are short of 250";
    int notices = 0;
    // The icon set at the start singles out the title's notices from the achievement ones. Two
    // climbs give two; the third prestige adds none.
    for (const auto& slot : toasts()) notices += slot.shown && slot.icon == "prestige";
    EXPECT_EQ(notices, 2);
}

TEST_F(Prestige, TheOnePromptByPrestigeCount) {
    using P = GameManager::PrestigePrompt;
    struct Case {
        int prestiges;
        P both, rateOnly, communityOnly, neither;
    };
    // The columns follow the two flags passed below, rating first and community second. The guide
    // at 2 ignores both flags. At 200 both prompts could apply: the rating one wins, and the
    // community one steps in only when rating is off. At 5, 12 and 25 nothing replaces a rating
    // prompt that is off.
    for (Case c : {Case{2, P::Guide, P::Guide, P::Guide, P::Guide},
                   Case{5, P::Rating, P::Rating, P::None, P::None},
                   Case{8, P::Community, P::None, P::Community, P::None},
                   Case{12, P::Rating, P::Rating, P::None, P::None},
                   Case{16, P::Community, P::None, P::Community, P::None},
                   Case{24, P::Community, P::None, P::Community, P::None},
                   Case{25, P::Rating, P::Rating, P::None, P::None},
                   Case{200, P::Rating, P::Rating, P::Community, P::None}}) {
        SCOPED_TRACE(c.prestiges);
        EXPECT_EQ(GameManager::prestigePromptFor(c.prestiges, true, true), c.both);
        EXPECT_EQ(GameManager::prestigePromptFor(c.prestiges, true, false), c.rateOnly);
        EXPECT_EQ(GameManager::prestigePromptFor(c.prestiges, false, true), c.communityOnly);
        EXPECT_EQ(GameManager::prestigePromptFor(c.prestiges, false, false), c.neither);
    }
}

}  // namespace
