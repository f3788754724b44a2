// The tech panel on the game's scene: which nodes open, what the box shows and charges, purchases
// of one and of many levels, and clicks on a state that no longer holds.
#include <string>

#include <gtest/gtest.h>

#include "_scripts/battle/Commander.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/menus/TechCell.h"
#include "_scripts/menus/TechMenu.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/screen/tech/TechScene.h"

namespace {

class TechTree : public ::testing::Test, protected TechScene {};

// A new player sees only the root open; its first level, bought with the mouse, opens the two
// nodes below it and turns their connector green.
TEST_F(TechTree, TheFirstDamageLevelOpensTheNextRow) {
    GameManager& gm = h.gm();
    gm.resTechPts = 7;
    redraw();
    for (const TechCell* c : menu().listCells) EXPECT_EQ(open(c->cellId), c->cellId == "dps") << c->cellId;
    EXPECT_EQ(h.text("techResText"), "You have <b><color=yellow>7</color></b> Tech Points.");
    EXPECT_EQ(h.text("techCell_dpsLevel"), "<i>Lv. 0</i>");
    EXPECT_EQ(h.component<engine::Image>("techLine1").color, UIManager::colorBlack255a);
    EXPECT_EQ(h.text("techSelTitle"), "Damage");
    EXPECT_EQ(h.text("techSelLevel"), "<i>(Lv. 0)</i>");
    EXPECT_EQ(h.text("techSelBuyText"), "5");
    ASSERT_TRUE(buyable());

    h.tap("techSelBuy");
    EXPECT_EQ(gm.techDps, 1);
    EXPECT_EQ(gm.resTechPts, 2);
    EXPECT_TRUE(open("goldDrop"));
    EXPECT_TRUE(open("prestigePts"));
    EXPECT_FALSE(open("attSpeed"));
    EXPECT_EQ(h.component<engine::Image>("techLine1").color, UIManager::green);
    EXPECT_EQ(h.text("techCell_dpsLevel"), "Lv. 1");
    EXPECT_EQ(cell("dps").frame->sprite, h.ui().frameCream);
    EXPECT_EQ(cell("dps").lineBottom->color, UIManager::green);
    EXPECT_EQ(h.text("techSelBuyText"), "10");
    EXPECT_FALSE(buyable()) << "2 points do not pay 10";
}

// A node under two parents opens only once both hold a level; a closed node offers nothing.
TEST_F(TechTree, ANodeUnderTwoParentsWaitsForBoth) {
    GameManager& gm = h.gm();
    gm.resTechPts = 100000;
    gm.techMidHeroChance = 1;
    select("cardsInDeck");
    EXPECT_FALSE(open("cardsInDeck"));
    EXPECT_TRUE(h.shown("techSelLocked"));
    EXPECT_FALSE(h.shown("techSelBuy"));
    EXPECT_EQ(h.component<engine::Image>("techLine4").color, UIManager::colorBlack255a);
    gm.techRepeatCards = 1;
    redraw();
    EXPECT_TRUE(open("cardsInDeck"));
    EXPECT_TRUE(buyable());
    EXPECT_EQ(h.component<engine::Image>("techLine4").color, UIManager::green);
}

// The box spells out the short titles; the others stand as the node writes them.
TEST_F(TechTree, TheBoxSpellsOutTheShortTitles) {
    const std::pair<const char*, const char*> cases[] = {
        {"prestigePts", "Prestige Points"}, {"attSpeed", "Attack Speed"},   {"skillCd", "Skill Cooldown"},
        {"resHaulerGold", "Res Hauler Gold"}, {"swarmDuration", "Mob Duration"}, {"bossDmg", "Boss Damage"},
        {"tankCd", "Tank Cooldown"},        {"midHeroChance", "Mid-Tier Monsters"}, {"repeatCards", "Repeat Cards DPS"},
        {"goldWaveBonus", "Gold Bonus Per Wave"}, {"bossGold", "Boss Gold"},
    };
    for (const auto& [id, title] : cases) {
        menu().clickedCell(&cell(id).gameObject());
        EXPECT_EQ(h.text("techSelTitle"), title) << id;
    }
}

// The exotic commander's talent scales the amount while it is placed, half up in float:
// 15 x 3 x 1.5 = 67.5 shows 68.
TEST_F(TechTree, ThePlacedExoticCommanderScalesTheDescriptionAmount) {
    GameManager& gm = h.gm();
    Commander& exotic = h.engine().activeScene().createObject("ExoticCommander").addComponent<Commander>();
    h.towers().commanderExotic = &exotic;
    gm.techDps = 3;
    exotic.row6_col2 = 5;
    redraw();
    EXPECT_EQ(h.text("techSelDesc"), UIManager::getUpgDesc("dps", "45")) << "not placed";
    exotic.onPlaceNum = 11;
    redraw();
    EXPECT_EQ(h.text("techSelDesc"), UIManager::getUpgDesc("dps", "68"));
    menu().clickedCell(&cell("range").gameObject());
    EXPECT_EQ(h.text("techSelDesc"), UIManager::getUpgDesc("range", "2")) << "level 0 shows one step; no talent";
}

// x10 buys ten levels for the sum of their prices; the amount is back at 1 once the panel shows
// again, and a node at its highest level shows the cover.
TEST_F(TechTree, TenLevelsAtOnceThenTheAmountIsBackAtOne) {
    GameManager& gm = h.gm();
    gm.resTechPts = 1000;
    h.tap("techAmount10");
    EXPECT_EQ(h.component<engine::Image>("techAmount10").sprite, h.ui().buttonBlue);
    EXPECT_EQ(h.text("techSelBuyText"), "275");  // 5 + 10 + ... + 50
    h.tap("techSelBuy");
    EXPECT_EQ(gm.techDps, 10);
    EXPECT_EQ(gm.resTechPts, 725);
    close();
    open();
    EXPECT_EQ(menu().purchaseMultAmt, 1);
    EXPECT_EQ(h.component<engine::Image>("techAmount1").sprite, h.ui().buttonBlue);
    EXPECT_EQ(menu().selectedId, "dps") << "the selection outlives the panel";

    gm.techAttSpeed = 25;
    gm.techGoldDrop = 1;
    menu().clickedCell(&cell("attSpeed").gameObject());
    EXPECT_EQ(h.text("techCell_attSpeedLevel"), "Lv. 25 (max)");
    EXPECT_TRUE(h.shown("techSelMax"));
    EXPECT_FALSE(h.shown("techSelBuy"));
}

// Nothing redraws the box while it shows: each click re-checks what it showed, and a stored level
// below 0 is never sold.
TEST_F(TechTree, AClickOnAStateThatNoLongerHoldsBuysNothing) {
    GameManager& gm = h.gm();
    gm.resTechPts = 5;
    redraw();
    ASSERT_TRUE(buyable());
    gm.resTechPts = 4;
    menu().clickedUpgButton();
    EXPECT_EQ(gm.techDps, 0);
    EXPECT_EQ(gm.resTechPts, 4);
    EXPECT_FALSE(buyable()) << "redrawn";

    gm.resTechPts = 1000;
    redraw();
    gm.techDps = 1400;  // priced at level 0 for 5; level 1,400 costs the cap, 50
    menu().clickedUpgButton();
    EXPECT_EQ(gm.techDps, 1400);
    EXPECT_EQ(gm.resTechPts, 1000);

    gm.techGoldDrop = 1;
    menu().clickedCell(&cell("attSpeed").gameObject());
    ASSERT_TRUE(buyable());
    gm.techGoldDrop = 0;  // a cloud copy loaded: the node is closed again
    menu().clickedUpgButton();
    EXPECT_EQ(gm.techAttSpeed, 0);
    EXPECT_EQ(gm.resTechPts, 1000);

    gm.techGoldDrop = -4;
    menu().clickedCell(&cell("goldDrop").gameObject());
    EXPECT_FALSE(buyable());
    menu().clickedUpgButton();
    EXPECT_EQ(gm.techGoldDrop, -4);
    EXPECT_EQ(gm.resTechPts, 1000);
}

}  // namespace
