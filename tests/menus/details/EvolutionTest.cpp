// Evolving a tower from its details panel: the experience chain, the price paid, the look, the
// pet badge, the first-evolution events, the titles and the evolve button's state.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "_scripts/battle/TowerCharInfo.h"
#include "_scripts/record/DataManager.h"
#include "engine/core/GameObject.h"
#include "platform/PreferenceStore.h"
#include "platform/Services.h"
#include "platform/LocalServices.h"
#include "tests/menus/details/DetailsScene.h"
#include "tests/support/RecordedServices.h"

namespace {

class Evolution : public ::testing::Test, public DetailsScene {
protected:
    Evolution() { recorded.attach(h.services().services()); }
    // One evolution of `tower` through its button, with what it needs given first.
    void evolveOnce(Tower& tower) {
        readyToEvolve(tower);
        open(tower, 2).updEvolveButton();
        ASSERT_TRUE(h.interactable("TowerDetailsEvButton"));
        h.tap("TowerDetailsEvButton");
    }
    RecordedEvents recorded;
    RecordedAnalytics& analytics = recorded.analytics;
    RecordedAttribution& attribution = recorded.attribution;
};

// The need grows by the same factors as the loading's rebase of old records, and each evolution
// pays the price its button showed.
TEST_F(Evolution, TheExperienceChainIsTheRebasesAndEachEvolutionPaysItsPrice) {
    const double firstNeeds[] = {2000, 16000, 80000, 320000, 960000, 1920000};
    for (int level = 1; level <= 12; ++level) {
        SCOPED_TRACE("evolution " + std::to_string(level));
        ASSERT_EQ(bee.evolveLvl, level);
        EXPECT_EQ(bee.evolveNextExp, DataManager::rebasedEvolutionExp(1, level, 0.0).nextExp);
        if (level <= 6) {
            EXPECT_EQ(bee.evolveNextExp, firstNeeds[level - 1]);
        }
        if (level == 12) break;
        h.gm().resEnergy = bee.evolveCost() + 7;
        const double need = bee.evolveNextExp;
        evolveOnce(bee);
        EXPECT_EQ(h.gm().resEnergy, 7);
        EXPECT_EQ(bee.evolveCurrExp, 0.0);
        if (level == 10) {
            EXPECT_EQ(bee.evolveNextExp, need * 1.5);
        }
    }
}

TEST_F(Evolution, TheLookChangesAtTwoAndThreeAndThePetBadgeAtEachNewTier) {
    engine::GameObject& petBadge = h.object("TowerDetailsNotifPets");
    for (int next = 2; next <= 21; ++next) {
        SCOPED_TRACE("to evolution " + std::to_string(next));
        petBadge.setActive(false);
        evolveOnce(bee);
        const TowerCharInfo* look = next == 2 ? bee.towerCharInfo2 : bee.towerCharInfo3;
        EXPECT_EQ(bee.towerCharInfo, look);
        EXPECT_TRUE(look->gameObject().activeSelf());
        EXPECT_FALSE(bee.towerCharInfo1->gameObject().activeSelf());
        EXPECT_EQ(bee.towerCharInfo2->gameObject().activeSelf(), next == 2);
        EXPECT_EQ(petBadge.activeSelf(), next == 5 || next == 10 || next == 15 || next == 20);
    }
    EXPECT_EQ(h.text("TowerDetailsEvName1"), bee.towerCharInfo3->towerName);
    EXPECT_EQ(h.text("TowerDetailsEvLevel2"), "Ev. 22");
}

// The player's way: a double tap on the tower, the evolution tab, the evolve button.
TEST_F(Evolution, FromADoubleTapOnTheBoard) {
    readyToEvolve(bee);
    h.gm().resEnergy = 100;
    h.tap("ForestSlot3");
    h.tap("ForestSlot3");
    ASSERT_TRUE(h.shown("TowerDetailsPanel"));
    h.tap("TowerDetailsTabEvolution");
    EXPECT_EQ(h.text("TowerDetailsEvLevel1"), "Ev. 1");
    h.tap("TowerDetailsEvButton");
    EXPECT_EQ(bee.evolveLvl, 2);
    EXPECT_EQ(h.gm().resEnergy, 25);
    EXPECT_EQ(h.text("SecondaryResText"), "25");
    EXPECT_EQ(h.text("TowerDetailsEvLevel1"), "Ev. 2");
    EXPECT_EQ(h.text("TowerDetailsEvButtonCost"), "150");
    EXPECT_FALSE(h.interactable("TowerDetailsEvButton"));
}

// The events go once per install: the key lives on the device, not in the record.
TEST_F(Evolution, TheFirstEvolutionOnThisDeviceIsReportedOnce) {
    platform::PreferenceStore& prefs = *platform::Services::current().preferences;
    prefs.setInt("EVO1", 1);  // this install evolved before
    evolveOnce(bee);
    EXPECT_EQ(bee.evolveLvl, 2);
    EXPECT_TRUE(analytics.events.empty());
    EXPECT_TRUE(attribution.events.empty());

    prefs.setInt("EVO1", 0);
    evolveOnce(bee);
    evolveOnce(bee);
    EXPECT_EQ(analytics.events, std::vector<std::string>{"ZRK_evolution_1"});
    ASSERT_EQ(attribution.events.size(), 1u);
    EXPECT_EQ(attribution.events[0].first, h.services().settings.attributionEventEvolve);
    EXPECT_EQ(attribution.events[0].second,
              (platform::PartnerParameters{{"evolution_1", "User  evolves its first monster"}}));
    EXPECT_EQ(prefs.getInt("EVO1", 0), 1);
}

TEST_F(Evolution, CountersTitlesAndDesktopAchievements) {
    GameManager& gm = h.gm();
    // 'Evolved' wants 40 towers above evolution 2: one at exactly 2 does not count.
    for (Tower* t : h.towers().allTowers) t->evolveLvl = 3;
    Tower& last = tower("bird");
    last.evolveLvl = 2;
    last.evolveNextExp = DataManager::rebasedEvolutionExp(last.towerInfo.rarity, 2, 0).nextExp;
    bee.evolveLvl = 2;
    evolveOnce(bee);
    EXPECT_FALSE(gm.lbTitleEvo3);
    evolveOnce(last);
    EXPECT_TRUE(gm.lbTitleEvo3);
    EXPECT_NE(h.toasts()[0].desc.find("'Evolved'"), std::string::npos);

    Tower& bat = *h.towers().bat;
    bat.evolveLvl = 28;
    bat.evolveNextExp = 1000.0;
    evolveOnce(bat);
    EXPECT_EQ(gm.lbTrackImBatman, 29);
    EXPECT_FALSE(gm.lbTitleImBatman);
    evolveOnce(bat);
    EXPECT_TRUE(gm.lbTitleImBatman);

    // The counter climbs past the desktop thresholds (above 4, above 34, 100) and Beastmaster's 1,000.
    struct Step {
        int before;
        bool first, second, third, beastmaster;
    };
    for (const Step s : {Step{3, false, false, false, false}, Step{4, true, false, false, false}, Step{34, true, true, false, false},
                         Step{98, true, true, false, false}, Step{99, true, true, true, false}, Step{999, true, true, true, true}}) {
        SCOPED_TRACE(s.before);
        gm.achEvolutionsValue = s.before;
        evolveOnce(bee);
        EXPECT_EQ(gm.achEvolutionsValue, s.before + 1);
        EXPECT_EQ(gm.steamAchEvolutions1, s.first);
        EXPECT_EQ(gm.steamAchEvolutions2, s.second);
        EXPECT_EQ(gm.steamAchEvolutions3, s.third);
        EXPECT_EQ(gm.lbTitleTotalEvolutions, s.beastmaster);
    }
}

TEST_F(Evolution, AnEvolutionOnTheLadderRequirementIsAnnounced) {
    GameManager& gm = h.gm();
    gm.achEvolutionsValue = 2;
    gm.achEvolutionsLevel = 1;  // the next requirement is 3
    evolveOnce(bee);
    EXPECT_EQ(h.toasts()[0].desc,
              "<b><color=cyan>Completed</color></b> a <b><color=yellow>Tower Evolutions</color></b> achievement!");
    EXPECT_EQ(h.toasts()[0].bonusText, "+6");
}

// The button is bright only with full experience and the energy; the dot marks a ready evolution
// while another tab is shown, and goes when the evolution tab is drawn.
TEST_F(Evolution, TheButtonAndTheDot) {
    engine::GameObject& dot = h.object("TowerDetailsNotifEvolution");
    engine::GameObject& details = h.object("TowerDetailsPanel");
    bee.evolveCurrExp = bee.evolveNextExp;
    h.gm().resEnergy = bee.evolveCost() - 1;
    open(bee, 2);
    EXPECT_FALSE(h.interactable("TowerDetailsEvButton"));
    EXPECT_EQ(h.text("TowerDetailsEvButtonCost"), "75");
    EXPECT_EQ(h.text("TowerDetailsEvSliderText"), "2.00K / 2.00K exp");
    EXPECT_FALSE(dot.activeSelf());

    // Shown again while the general tab was the last one shown, now with the energy.
    h.tap("TowerDetailsTabGeneral");
    details.setActive(false);
    h.gm().resEnergy = bee.evolveCost();
    details.setActive(true);
    EXPECT_TRUE(h.shown("TowerDetailsGeneralTab"));
    EXPECT_TRUE(dot.activeSelf());
    h.advance(2.0f);
    EXPECT_TRUE(dot.activeSelf());
    h.tap("TowerDetailsTabEvolution");
    EXPECT_FALSE(dot.activeSelf());
    EXPECT_TRUE(h.interactable("TowerDetailsEvButton"));
}

// While the evolution tab shows, the button follows the balance within a second.
TEST_F(Evolution, TheButtonIsRefreshedEverySecondWhileItsTabShows) {
    bee.evolveCurrExp = bee.evolveNextExp;
    h.gm().resEnergy = 0;
    open(bee, 2);
    ASSERT_FALSE(h.interactable("TowerDetailsEvButton"));
    h.gm().resEnergy = 1000;
    EXPECT_TRUE(h.advanceUntil([&] { return h.interactable("TowerDetailsEvButton"); }, 1.1f));
    h.tap("TowerDetailsTabGeneral");
    h.gm().resEnergy = 0;
    h.advance(1.5f);
    EXPECT_TRUE(h.interactable("TowerDetailsEvButton"));  // not redrawn behind another tab
}

// A button up to a second old, or a record the game never writes, buys nothing.
TEST_F(Evolution, AStaleClickOrAStoredValueThatMakesItFreeEvolvesNothing) {
    readyToEvolve(bee);
    open(bee, 2);
    ASSERT_TRUE(h.interactable("TowerDetailsEvButton"));
    h.gm().resEnergy = bee.evolveCost() - 1;  // spent elsewhere since the last refresh
    panel().clickedEvolveButton();
    EXPECT_EQ(bee.evolveLvl, 1);
    EXPECT_EQ(h.gm().resEnergy, bee.evolveCost() - 1);
    EXPECT_FALSE(h.interactable("TowerDetailsEvButton"));

    h.gm().resEnergy = 1000000;
    bee.evolveCurrExp = 0.0;
    panel().clickedEvolveButton();  // the experience is no longer full
    EXPECT_EQ(bee.evolveLvl, 1);

    struct Stored {
        int evolveLvl;
        double need;
    };
    const double inf = std::numeric_limits<double>::infinity();
    for (const Stored s : {Stored{0, 2000}, Stored{-3, 2000}, Stored{1, 0.0}, Stored{1, -5.0}, Stored{1, std::nan("")}, Stored{1, inf}}) {
        SCOPED_TRACE(std::to_string(s.evolveLvl) + " / " + std::to_string(s.need));
        bee.evolveLvl = s.evolveLvl;
        bee.evolveNextExp = s.need;
        bee.evolveCurrExp = std::isnan(s.need) ? 0.0 : s.need;
        open(bee, 2);
        EXPECT_FALSE(h.interactable("TowerDetailsEvButton"));
        panel().clickedEvolveButton();
        EXPECT_EQ(bee.evolveLvl, s.evolveLvl);
        EXPECT_EQ(h.gm().resEnergy, 1000000);
    }
}

}  // namespace
