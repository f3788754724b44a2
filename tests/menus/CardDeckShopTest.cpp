// The card-deck shop on the game's scene: what each deck offers and costs, what a click pays,
// draws and gives, the result panel, and what the tutorial and a stale button let through.
#include <numeric>
#include <string>

#include <gtest/gtest.h>

#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/menus/TowerUnlockMenu.h"
#include "_scripts/menus/TowerUnlockMenuCell.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/BattleHarness.h"

namespace {

// A new game past its start: Bee owned, 10 energy.
struct Shop {
    Shop() {
        h.frame();
        h.placeTower("bee", 3);
    }
    TowerUnlockMenu& menu() { return h.component<TowerUnlockMenu>("CardDecksRoot"); }
    TowerUnlockMenuCell& deck(int n) { return h.component<TowerUnlockMenuCell>("TowerUnlockMenuCell" + std::to_string(n)); }
    void open() {
        h.ui().clickedMainMenuButton(1);
        h.ui().clickedSubTabTowers(1);
    }
    void buy(int n) { menu().clickedBuyButton(&h.object("TowerUnlockMenuCell" + std::to_string(n))); }
    bool buyable(int n) { return h.component<engine::Button>("TowerUnlockMenuCell" + std::to_string(n) + "Buy").interactable; }
    int cardsOwned() {
        int sum = 0;
        for (Tower* t : h.towers().allTowers) sum += t->cards;
        return sum;
    }
    BattleHarness h{{.seed = 1}};
};

class CardDeckShop : public ::testing::Test, protected Shop {};

TEST_F(CardDeckShop, ANewRecordBuysTheStarterDeckAndGetsRabbitAndSunflower) {
    h.gm().towersBuyMultSetting = 3;  // x25 does not change the first deck
    open();
    ASSERT_EQ(h.gm().resEnergy, 10);
    h.gm().towersBuyMultSetting = 1;
    menu().updatePanel();
    ASSERT_TRUE(buyable(1));
    buy(1);
    EXPECT_EQ(h.gm().resEnergy, 0);
    EXPECT_EQ(h.towers().rabbit->cards, 1);
    EXPECT_EQ(h.towers().sunflower->cards, 1);
    EXPECT_EQ(cardsOwned(), 3) << "Bee, Rabbit and Sunflower, nothing else";
    EXPECT_TRUE(h.shown("NewTowersPanel"));
    EXPECT_TRUE(h.shown("NewTowersRect1Header1")) << "the Common header";
    EXPECT_FALSE(h.shown("NewTowersRect2"));
    EXPECT_EQ(h.text("NewTowersRect1Cell1Name"), "Rabbit");
    EXPECT_EQ(h.text("NewTowersRect1Cell2Name"), "Sunflower");
    EXPECT_TRUE(h.shown("NewTowersRect1Cell1New"));
    EXPECT_FALSE(h.shown("NewTowersRect1Cell1Dps"));
    EXPECT_FALSE(h.shown("NewTowersRect1Cell3"));
    EXPECT_EQ(h.sounds().back(), "gen_reward");
}

TEST_F(CardDeckShop, TheFirstDeckAtTwentyFiveStillGivesTheTwoTowers) {
    h.gm().resEnergy = 250;
    h.gm().towersBuyMultSetting = 3;
    open();
    buy(1);
    EXPECT_EQ(h.gm().resEnergy, 0) << "the click pays what it showed";
    EXPECT_EQ(cardsOwned(), 3);
}

// Cards given are the counts drawn, and NEW marks a tower that had none before the click.
TEST_F(CardDeckShop, AtTwentyFiveAnEnergyDeckDrawsTwentyFiveDecksOfCards) {
    h.gm().achUniqueTowersValue = 2;
    h.gm().resEnergy = 250;
    h.gm().towersBuyMultSetting = 3;
    open();
    EXPECT_EQ(h.text("TowerUnlockMenuCell1BuyMult"), "(x25)");
    EXPECT_EQ(h.text("TowerUnlockMenuCell1BuyText"), "250");
    EXPECT_FALSE(h.shown("TowerUnlockMenuCell10BuyMult")) << "a gem deck has no multiplier";
    const int before = cardsOwned();
    const int beeBefore = h.towers().bee->cards;
    const std::optional<TowerUnlockMenu::Rows> rows = menu().buyDeck(deck(1));
    ASSERT_TRUE(rows);
    std::int64_t drawn = 0;
    for (const auto& row : *rows)
        for (const TowerUnlockMenu::Drawn& d : row) {
            drawn += d.cards;
            EXPECT_EQ(d.wasNew, d.tower != h.towers().bee) << d.tower->towerInfo.towerId;
            if (d.tower == h.towers().bee) {
                EXPECT_EQ(h.towers().bee->cards, beeBefore + d.cards);
            }
        }
    EXPECT_EQ(drawn, 75) << "the three chances sum to 100: every roll gives a card";
    EXPECT_EQ(cardsOwned() - before, 75);
    EXPECT_EQ(h.gm().resEnergy, 0);
}

TEST_F(CardDeckShop, MaxBuysTheWholeDecksTheEnergyPaysAndOneAtLeast) {
    h.gm().towersBuyMultSetting = 4;
    for (const auto& [energy, decks, buyable1] : {std::tuple{9, 1, false}, std::tuple{10, 1, true}, std::tuple{29, 2, true}}) {
        SCOPED_TRACE(energy);
        h.gm().resEnergy = energy;
        open();
        EXPECT_EQ(deck(1).useUnlockAmt, decks);
        EXPECT_EQ(h.text("TowerUnlockMenuCell1BuyText"), std::to_string(decks * 10));
        EXPECT_EQ(buyable(1), buyable1);
        h.ui().exitMainMenu();
    }
}

// h is the last unlocked energy deck: the gem decks offer the three after it, and once none is
// left they become Divine decks sized by energy packs.
TEST_F(CardDeckShop, GemDecksFollowTheHighestWave) {
    open();
    EXPECT_EQ(deck(10).cardsInDeckBase, 4) << "wave 0: the Scout Deck";
    EXPECT_EQ(deck(11).cardsInDeckBase, 5);
    EXPECT_EQ(deck(12).rarityNum, (std::array<int, 3>{2, 3, 4})) << "the Knight Deck";
    EXPECT_EQ(deck(12).cardsInDeckBase, 6);

    h.gm().achHighestWaveValue = 2500;
    h.gm().highestEnergyReward = 1000000;  // pack 1: 1,500,000; pack 2: 4,687,500; pack 3: 11,250,000
    menu().updatePanel();
    for (int n : {10, 11, 12}) {
        EXPECT_EQ(deck(n).rarityNum, (std::array<int, 3>{8, 0, 0}));
        EXPECT_EQ(deck(n).rarityChanceAdj, (std::array<int, 3>{100, 0, 0}));
    }
    EXPECT_EQ(deck(10).cardsInDeckBase, 20 * (1500000 / 5000));
    EXPECT_EQ(deck(11).cardsInDeckBase, 20 * (7031250 / 5000));
    EXPECT_EQ(deck(12).cardsInDeckBase, 20 * (22500000 / 5000));
    EXPECT_EQ(h.text("TowerUnlockMenuCell10Tier1Text"), "<b>100%</b> chance for <b>Divine</b>");
    EXPECT_FALSE(h.shown("TowerUnlockMenuCell10Tier2"));
}

// Gem deck 10 stands for one pack of energy; less than one last energy deck's worth is no card,
// and a deck of no card is never sold.
TEST_F(CardDeckShop, ADivineDeckOfNoCardIsDimmed) {
    h.gm().achHighestWaveValue = 2500;
    h.gm().resGems = 1000;
    deck(9).cost = 10000;  // pack 1 is 9,000 energy here; 1.5 x pack 2 is 42,187
    open();
    EXPECT_EQ(deck(10).cardsInDeckAdj, 0);
    EXPECT_FALSE(buyable(10));
    buy(10);
    EXPECT_EQ(h.gm().resGems, 1000);
    EXPECT_GT(deck(11).cardsInDeckAdj, 0);
    EXPECT_TRUE(buyable(11));
}

TEST_F(CardDeckShop, EveryRedrawRaisesTheHighestEnergyReward) {
    h.gm().achHighestWaveValue = 2500;
    h.gm().highestEnergyReward = 0;
    open();
    EXPECT_EQ(h.gm().highestEnergyReward, 6000) << "(4 x 500) x 3 below wave 5,000";
}

// One gem purchase of 50,000 climbs all five Gems Spent levels.
TEST_F(CardDeckShop, AGemDeckCountsItsGemsAsSpent) {
    deck(12).cost = 50000;
    h.gm().resGems = 50030;
    open();
    buy(12);
    EXPECT_EQ(h.gm().resGems, 30);
    EXPECT_EQ(h.gm().statGemsSpent, 50000);
    EXPECT_EQ(h.gm().lbTitleGoldDropLvl, 5);
}

// The button follows the energy every 2 s and the gems never: a click after the balance dropped
// buys nothing and shows the button as it is now.
TEST_F(CardDeckShop, AStaleClickBuysNothing) {
    h.gm().resGems = 30;
    open();
    ASSERT_TRUE(buyable(1));
    ASSERT_TRUE(buyable(10));
    h.gm().resEnergy = 5;
    h.gm().resGems = 0;
    for (int n : {1, 10}) {
        SCOPED_TRACE(n);
        buy(n);
        EXPECT_FALSE(h.shown("NewTowersPanel"));
        EXPECT_FALSE(buyable(n)) << "redrawn";
    }
    EXPECT_EQ(h.gm().resEnergy, 5);
    EXPECT_EQ(cardsOwned(), 1);
}

TEST_F(CardDeckShop, TheEnergyPollRedrawsEveryTwoSeconds) {
    h.gm().resEnergy = 0;
    open();
    ASSERT_FALSE(buyable(1));
    h.gm().resEnergy = 10;
    h.advance(1.5f);
    EXPECT_FALSE(buyable(1));
    h.advance(0.6f);
    EXPECT_TRUE(buyable(1));
}

TEST_F(CardDeckShop, ALockedDeckShowsItsWave) {
    open();
    EXPECT_TRUE(h.shown("TowerUnlockMenuCell2Locked"));
    EXPECT_FALSE(h.shown("TowerUnlockMenuCell2Buy"));
    EXPECT_EQ(h.text("TowerUnlockMenuCell2LockedText"), "Wave\n20");
    EXPECT_EQ(h.text("TowerUnlockMenuCell2CardsText"), "<b>x4</b> Cards in Deck");
    EXPECT_EQ(h.text("TowerUnlockMenuCell1CardsText"), "<b><color=yellow>x3</color></b> Cards in Deck");
    EXPECT_EQ(h.component<engine::Image>("TowerUnlockMenuCell2Frame").sprite, h.ui().frameBlack);
}

TEST_F(CardDeckShop, AStoredMultiplierOutsideTheRowLightsNoButtonAndIsLoggedOnce) {
    h.gm().towersBuyMultSetting = 7;
    open();
    menu().updatePanel();
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(h.component<engine::Image>("CardDecksMult" + std::to_string(k)).sprite, h.ui().buttonNight);
    EXPECT_EQ(menu().buyMultAmt, 1);
    int lines = 0;
    for (const std::string& line : h.logLines()) lines += line.find("towersBuyMultSetting 7") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(CardDeckShop, ResultRowsStandByHowManyAreShown) {
    TowerManager& t = h.towers();
    auto drawn = [&](Tower* tower, std::int64_t cards) { return TowerUnlockMenu::Drawn{tower, cards, false, 2.0f, 0}; };
    menu().loadPanel({{{drawn(t.bee, 2)}, {}, {drawn(t.skeleton, 1)}}});
    EXPECT_FLOAT_EQ(h.object("NewTowersRect1").rect.anchoredPosition.y, -175.0f) << "y-down: the first row above";
    EXPECT_FLOAT_EQ(h.object("NewTowersRect3").rect.anchoredPosition.y, 175.0f);
    EXPECT_FALSE(h.shown("NewTowersRect2"));
    EXPECT_EQ(h.text("NewTowersRect1Cell1Amount"), "x2");
    EXPECT_EQ(h.text("NewTowersRect1Cell1Dps"), "+2%");
    EXPECT_FALSE(h.shown("NewTowersRect1Cell2"));
    EXPECT_FLOAT_EQ(h.object("NewTowersRect1Cell1").rect.anchoredPosition.x, 0.0f) << "one cell stands in the middle";
    EXPECT_TRUE(h.shown("NewTowersRect3Header3")) << "Rare";

    // A milestone shows on a tower the player had, never on a new one.
    menu().loadPanel({{{TowerUnlockMenu::Drawn{t.bee, 6, false, 6.0f, 1}, TowerUnlockMenu::Drawn{t.bird, 6, true, 6.0f, 1}}, {}, {}}});
    EXPECT_FLOAT_EQ(h.object("NewTowersRect1").rect.anchoredPosition.y, 0.0f);
    EXPECT_FLOAT_EQ(h.object("NewTowersRect1Cell1").rect.anchoredPosition.x, -60.0f);
    EXPECT_FLOAT_EQ(h.object("NewTowersRect1Cell2").rect.anchoredPosition.x, 60.0f);
    EXPECT_TRUE(h.shown("NewTowersRect1Cell1Milestone"));
    EXPECT_EQ(h.text("NewTowersRect1Cell1Milestone"), "+100%");
    EXPECT_FALSE(h.shown("NewTowersRect1Cell2Milestone"));
}

// Two draws of the same tower are one cell of two.
TEST(CardDeckDraws, RepeatsOfATowerAreCounted) {
    engine::Random random(4);
    Tower* only = reinterpret_cast<Tower*>(0x10);
    const auto rows = TowerUnlockMenu::drawCards(random, 2, {100, 0, 0}, {std::vector<Tower*>{only}, {}, {}});
    ASSERT_EQ(rows[0].size(), 1u);
    EXPECT_EQ(rows[0][0].second, 2);
}

// The tutorial's deck is bought only at its step; the result panel moves the step on before it
// draws, and its close moves it on again.
TEST_F(CardDeckShop, DuringTheTutorialDecksSellOnlyAtTheirStep) {
    open();
    h.data().doneTut = false;
    h.ui().doTutorial("build tower 1");
    buy(1);
    EXPECT_EQ(h.gm().resEnergy, 10);
    EXPECT_FALSE(h.shown("NewTowersPanel"));
    menu().clickedBuyMultButton(3);
    EXPECT_EQ(h.gm().towersBuyMultSetting, 1) << "the multiplier waits for the tutorial's end";

    h.ui().doTutorial("unlock towers 2");
    buy(1);
    EXPECT_EQ(h.gm().resEnergy, 0);
    EXPECT_TRUE(h.shown("NewTowersPanel"));
    EXPECT_EQ(h.ui().tutStep, "unlock towers 3");
    h.tap("NewTowersPanelClose");
    EXPECT_FALSE(h.shown("NewTowersPanel"));
    EXPECT_EQ(h.ui().tutStep, "unlock towers 4");
}

}  // namespace
