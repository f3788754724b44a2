// What a tower grows by besides levels: cards and their milestones, the evolution's energy price,
// the pet's readiness for its next level; and the refresh a level purchase owes the levels pet.
#include <limits>

#include <gtest/gtest.h>

#include "_scripts/battle/TowerUpgradePanel.h"
#include "tests/battle/towers/TowerBoard.h"

namespace {

using TowerGrowth = TowerBoard;
constexpr int kIntMax = std::numeric_limits<int>::max();

// Cards 5 -> 6 passes the first milestone: the DPS doubles, and every stat that reads it (critical
// damage too) is fresh at once.
TEST_F(TowerGrowth, TheSixthCardPassesTheFirstMilestoneAndRefreshesEveryStat) {
    loadBoard({{"bee", 1}});
    Tower& bee = tower("bee");
    bee.cards = 5;
    bee.updStats();
    const double dps = bee.useDps, crit = bee.useCritDmg;
    const int unique = gm->achUniqueTowersValue;
    bee.giveCards(1);
    EXPECT_EQ(bee.cards, 6);
    EXPECT_EQ(bee.cardsMilestoneLevel, 2);
    EXPECT_EQ(bee.cardsMilestoneLastAmt, 5);
    EXPECT_EQ(bee.cardsMilestoneNextReq, 15);
    EXPECT_EQ(gm->achCardPacksValue, 1);
    EXPECT_EQ(gm->achUniqueTowersValue, unique) << "not a first card";
    EXPECT_NEAR(bee.useDps, 2.0 * dps, 1.0);
    EXPECT_GT(bee.useCritDmg, crit);
    const double afterCrit = bee.useCritDmg;
    bee.updStats();
    EXPECT_EQ(bee.useCritDmg, afterCrit) << "already fresh";
}

TEST_F(TowerGrowth, TheFirstCardCountsAUniqueTowerAndItsDesktopAchievements) {
    eng.app.platform = "desktop";
    Tower& bird = tower("bird");
    bird.cards = 0;
    gm->achUniqueTowersValue = 9;
    bird.giveCards(1);
    EXPECT_EQ(gm->achUniqueTowersValue, 10);
    EXPECT_TRUE(gm->steamAchTowers1);
    EXPECT_FALSE(gm->steamAchTowers2);
    bird.giveCards(1);
    EXPECT_EQ(gm->achUniqueTowersValue, 10) << "only the first card";
}

TEST_F(TowerGrowth, MilestoneRequirementsGrowAsTheRuleWritesThemAndSaturate) {
    Tower& bee = tower("bee");
    bee.cards = 1;
    std::vector<int> requirements;
    for (int i = 0; i < 9; ++i) {
        bee.giveCards(bee.cardsMilestoneNextReq + 1 - bee.cards);
        requirements.push_back(bee.cardsMilestoneNextReq);
    }
    EXPECT_EQ(requirements, (std::vector<int>{15, 45, 100, 187, 315, 490, 720, 1012, 1375}));

    // Near milestone 1,200 the requirement passes the int range: it stays at the top, and cards
    // added past the top stay there too, so the loop ends.
    bee.giveCards(kIntMax);
    EXPECT_EQ(bee.cards, kIntMax);
    EXPECT_EQ(bee.cardsMilestoneNextReq, kIntMax);
    EXPECT_GT(bee.cardsMilestoneLevel, 1000);
    EXPECT_GT(bee.cardsMilestoneLastAmt, 0);
}

TEST_F(TowerGrowth, TheCollectorTitleComesWithThe1500thMilestoneOnce) {
    Tower& bee = tower("bee");
    bee.cards = 5;
    gm->achCardPacksValue = 1499;
    bee.giveCards(1);
    EXPECT_TRUE(gm->lbTitleCardPacks);
    EXPECT_EQ(toasts()[0].desc,
              "Unlocked the <b><color=yellow>'Collector'</color></b> <b><color=cyan>Challenge</color></b> Leaderboard Title!");
    EXPECT_EQ(toasts()[0].icon, ui->cardsInDeckSprite);
    EXPECT_EQ(toasts()[0].bonusText, "+25%");
    bee.giveCards(10);
    EXPECT_EQ(toasts()[1].desc, "") << "one notice";
}

// A caller's fault: nothing changes.
TEST_F(TowerGrowth, NoCardsOrFewerChangeNothing) {
    Tower& bee = tower("bee");
    bee.cards = 5;
    for (int c : {0, -1, std::numeric_limits<int>::min()}) {
        bee.giveCards(c);
        EXPECT_EQ(bee.cards, 5) << c;
        EXPECT_EQ(bee.cardsMilestoneLevel, 1) << c;
    }
}

TEST_F(TowerGrowth, TheEvolvePriceGrowsWithTheEvolutionAndTheRarity) {
    Tower& bee = tower("bee");
    struct Case {
        int evolution, rarity, price;
    };
    for (const Case& c : {Case{1, 1, 75}, Case{1, 2, 150}, Case{1, 3, 225}, Case{1, 4, 300}, Case{1, 5, 562}, Case{1, 6, 675},
                          Case{1, 7, 1575}, Case{1, 8, 1800}, Case{4, 1, 300}, Case{5, 1, 562}, Case{10, 1, 1687},
                          Case{30, 1, 25628}, Case{31, 8, 635596}}) {
        bee.evolveLvl = c.evolution;
        bee.towerInfo.rarity = c.rarity;
        EXPECT_EQ(bee.evolveCost(), c.price) << "evolution " << c.evolution << ", rarity " << c.rarity;
    }
}

// Tier n = 2, level l = 3: 2 x 4 x 12,500 = 100,000 kills, 4 x 5,000 = 20,000 energy, and room up to level 13.
TEST_F(TowerGrowth, ThePetIsReadyAtItsKillsItsEnergyAndBelowItsLastLevel) {
    Tower& bee = tower("bee");
    EXPECT_FALSE(bee.checkPetCanBeUpgraded()) << "no pet";
    bee.petActiveNum = 2;
    struct Case {
        int level, kills, energy;
        bool ready;
    };
    for (const Case& c : {Case{3, 100000, 20000, true}, Case{3, 99999, 20000, false}, Case{3, 100000, 19999, false},
                          Case{13, 14 * 25000, 14 * 5000, true}, Case{14, 15 * 25000, 15 * 5000, false}}) {
        gm->petLvlDmg2 = c.level;
        gm->petKillsDmg2 = c.kills;
        gm->resEnergy = c.energy;
        EXPECT_EQ(bee.checkPetCanBeUpgraded(), c.ready) << "level " << c.level << ", kills " << c.kills << ", energy " << c.energy;
    }
}

// The levels pet's carrier counts the levels of the damage towers around it: a level bought for
// one of them changes the carrier's DPS at once, not at the next bulk refresh.
TEST_F(TowerGrowth, ALevelOfADamageTowerRefreshesTheLevelsPetsCarrier) {
    loadBoard({{"bird", 2}});
    Tower& bee = tower("bee");
    bee.loadData("{\"onPlaceNum\":1,\"petActiveNum\":6}");
    ASSERT_EQ(towers->pet(1, 6)->assignedTower, &bee);
    towers->pet(1, 6)->usePerkPower1 = 0.5f;
    bee.updStats();
    const double before = bee.useDps;

    auto& panel = add<TowerUpgradePanel>("LevelUpPanel");
    towers->selectedTower = &tower("bird");
    gm->resGold = 100.0;
    panel.updatePanel();
    panel.clickedLevelButton();
    ASSERT_EQ(tower("bird").level, 2);
    EXPECT_GT(bee.useDps, before);
    const double after = bee.useDps;
    bee.updStats();
    EXPECT_EQ(bee.useDps, after);
}

}  // namespace
