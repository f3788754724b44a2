// The research panel on the game's scene: what a cell shows and charges, the tier blocks and amount
// rows, unlocking tiers, purchases and their recalculations, clicks on a state that is no longer
// true, and the panel's instance across scenes.
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "_scripts/battle/Commander.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/menus/ResearchCell.h"
#include "_scripts/menus/ResearchMenu.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/screen/research/ResearchScene.h"

namespace {

class ResearchPanel : public ::testing::Test, protected ResearchScene {};

TEST_F(ResearchPanel, ALevelZeroCellShowsItsFirstLevelInItalicsOnTheBlackFrame) {
    UIManager& ui = h.ui();
    ResearchCell& dps = cell("dps");
    EXPECT_EQ(dps.levelText->text, "<i>(Lv. 0)</i>");
    EXPECT_EQ(dps.levelText->color, UIManager::colorGreyLight200f);
    EXPECT_EQ(dps.frame->sprite, ui.frameBlack);
    EXPECT_EQ(dps.descText->text, UIManager::getUpgDesc("dps", "5"));
    EXPECT_EQ(dps.useCost, 1);
    EXPECT_EQ(dps.buttonText->text, "<b>1</b>") << "no amount line before bulk buying shows";

    h.gm().resDps = 1;
    redraw();
    EXPECT_EQ(dps.levelText->text, "(Lv. 1)");
    EXPECT_EQ(dps.levelText->color, UIManager::yellow);
    EXPECT_EQ(dps.frame->sprite, ui.frameCream);
    EXPECT_EQ(dps.useCost, 1) << "levels 0 and 1 cost the same";
    EXPECT_EQ(cell("dps2").descText->text,
              "Increase all towers' damage by <color=yellow><b>+50%</b></color> (multiplicative with Damage I).");
}

// The shipped cells stand in the blocks of their tiers, so a tier's cover lies over its own cells.
TEST_F(ResearchPanel, EveryCellStandsInTheBlockOfItsTier) {
    ASSERT_EQ(menu().listCells.size(), 19u);
    for (const ResearchCell* c : menu().listCells) {
        const engine::GameObject* block = c->gameObject().parent();
        while (block != nullptr && !block->name().starts_with("ResearchTier")) block = block->parent();
        ASSERT_NE(block, nullptr) << c->cellId;
        EXPECT_EQ(block->name(), "ResearchTier" + std::to_string(c->tierNum) + "Cells") << c->cellId;
    }
}

// The exotic commander's talent scales the amount while it is placed, rounded half up in float:
// 15 x 1.5 = 22.5 shows 23 (half to even would show 22).
TEST_F(ResearchPanel, ThePlacedExoticCommanderScalesTheDescriptionAmount) {
    GameManager& gm = h.gm();
    // The scene has no commanders yet; the exotic one is the only one this reads.
    Commander& exotic = h.engine().activeScene().createObject("ExoticCommander").addComponent<Commander>();
    h.towers().commanderExotic = &exotic;
    gm.resDps = 3;
    gm.resKillExp = 3;
    exotic.row6_col1 = 5;
    exotic.row7_col1 = 2;
    redraw();
    EXPECT_EQ(cell("dps").descText->text, UIManager::getUpgDesc("dps", "15")) << "not placed";
    exotic.onPlaceNum = 11;
    redraw();
    EXPECT_EQ(cell("dps").descText->text, UIManager::getUpgDesc("dps", "23"));
    EXPECT_EQ(cell("killExp").descText->text, UIManager::getUpgDesc("killExp", "4")) << "3 x 1.2 = 3.6";
    EXPECT_EQ(cell("critDmg").descText->text, UIManager::getUpgDesc("critDmg", "5")) << "no talent cell";
}

// The blocks of tiers 2 to 4 move up by each height that is not shown: the tier-1 amount row (50)
// and the unlock strips of unlocked tiers (40, 40, 60); the content shrinks by the same.
TEST_F(ResearchPanel, TheTierBlocksCloseUpOverTheRowsAndStripsThatAreNotShown) {
    struct Case {
        int resDps;
        bool t2, t3, t4;
        float y2, y3, y4, height;
    };
    const Case cases[] = {
        {99, false, false, false, 1230, 2360, 3250, 4160},
        {100, false, false, false, 1280, 2410, 3300, 4210},
        {100, true, false, false, 1280, 2370, 3260, 4170},
        {100, true, true, true, 1280, 2370, 3220, 4070},
        {0, false, true, false, 1230, 2360, 3210, 4120},  // a stored tier 3 without tier 2
    };
    GameManager& gm = h.gm();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resDps);
        gm.resDps = c.resDps;
        gm.resTierUnlocked2 = c.t2;
        gm.resTierUnlocked3 = c.t3;
        gm.resTierUnlocked4 = c.t4;
        redraw();
        EXPECT_EQ(blockY(2), c.y2);
        EXPECT_EQ(blockY(3), c.y3);
        EXPECT_EQ(blockY(4), c.y4);
        EXPECT_EQ(contentHeight(), c.height);
        EXPECT_EQ(h.object("ResearchTier1Amounts").activeSelf(), c.resDps >= 100);
        EXPECT_EQ(h.object("ResearchTier2Amounts").activeSelf(), c.t2);
        EXPECT_EQ(h.object("ResearchTier2Cover").activeSelf(), !c.t2);
        EXPECT_EQ(h.object("ResearchTier4Cover").activeSelf(), !c.t4);
    }
}

// The tier-1 row shows from level 100 of dps, gold drop or prestige points; before that tier 1
// buys one level at a time even with an amount stored, and no "(xN)" line is written.
TEST_F(ResearchPanel, BulkBuyingOpensAtLevel100AndBothRowsAreBackAt1AfterHiding) {
    GameManager& gm = h.gm();
    gm.resPrestigePtsUpg = 100;
    gm.resTierUnlocked2 = true;
    redraw();
    tapInView("ResearchTier1Amount10");
    tapInView("ResearchTier2Amount100");
    EXPECT_EQ(cell("dps").purchaseMultAmt, 10);
    EXPECT_EQ(cell("dps").buttonText->text, "<b>55</b>\n<size=16><color=black><i>(x10)</i></color></size>");
    EXPECT_EQ(cell("killExp").purchaseMultAmt, 100);
    EXPECT_EQ(cell("critDmg").purchaseMultAmt, 1) << "single-level upgrades buy one";
    EXPECT_EQ(h.component<engine::Image>("ResearchTier1Amount10").sprite, h.ui().buttonBlue);
    EXPECT_EQ(h.component<engine::Image>("ResearchTier1Amount1").sprite, h.ui().buttonNight);

    gm.resPrestigePtsUpg = 99;
    redraw();
    EXPECT_EQ(cell("dps").purchaseMultAmt, 1);
    EXPECT_EQ(cell("dps").buttonText->text, "<b>1</b>");

    close();
    open();
    EXPECT_TRUE(menu().purchaseMultAmts.empty());
    EXPECT_EQ(cell("killExp").purchaseMultAmt, 1);
    EXPECT_EQ(h.component<engine::Image>("ResearchTier2Amount1").sprite, h.ui().buttonBlue);
}

TEST_F(ResearchPanel, TiersUnlockInOrderForTheirGems) {
    GameManager& gm = h.gm();
    gm.resGems = 350;
    redraw();
    EXPECT_TRUE(h.component<engine::Button>("ResearchTier2Unlock").interactable);
    EXPECT_FALSE(h.component<engine::Button>("ResearchTier3Unlock").interactable) << "tier 3 needs tier 2 first";
    menu().clickedUnlockTier(3);
    EXPECT_FALSE(gm.resTierUnlocked3);
    EXPECT_EQ(gm.resGems, 350);
    for (int other : {1, 5}) menu().clickedUnlockTier(other);
    EXPECT_EQ(gm.resGems, 350);

    gm.resGems = 500;
    redraw();
    tapInView("ResearchTier2Unlock");
    EXPECT_TRUE(gm.resTierUnlocked2);
    EXPECT_EQ(gm.resGems, 350);
    EXPECT_EQ(gm.statGemsSpent, 150);
    EXPECT_EQ(h.text("GemsText"), "350");
    EXPECT_FALSE(h.shown("ResearchTier2Cover"));
    EXPECT_TRUE(h.shown("ResearchTier2Amounts"));
    EXPECT_TRUE(h.component<engine::Button>("ResearchTier3Unlock").interactable);
}

// Each purchase pays its price, raises its level and runs the recalculation of its column.
TEST_F(ResearchPanel, APurchaseRunsTheRecalculationItsUpgradeNeeds) {
    GameManager& gm = h.gm();
    gm.resTierUnlocked2 = gm.resTierUnlocked3 = gm.resTierUnlocked4 = true;
    gm.resEnergy = 100000;
    gm.onWaveNum = 1000;  // rewards large enough that a few percent show
    gm.resKillExp = 100;
    gm.calcBaseKillGold();
    gm.calcBaseKillExp();
    redraw();
    struct Case {
        const char* id;
        int GameManager::*level;
        std::function<double()> derived;
    };
    const Case cases[] = {
        {"goldDrop", &GameManager::resGoldDrop, [&] { return gm.baseKillGold; }},
        {"gameSpeed", &GameManager::resGameSpeed, [&] { return gm.gameSpeed; }},
        {"killExpPct", &GameManager::resKillExpPct, [&] { return gm.baseKillExp; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const double before = c.derived();
        const int energy = gm.resEnergy;
        const int price = cell(c.id).useCost;
        tapInView(buyButton(c.id));
        EXPECT_EQ(gm.*c.level, 1);
        EXPECT_EQ(gm.resEnergy, energy - price);
        EXPECT_GT(c.derived(), before);
        EXPECT_EQ(cell(c.id).levelText->text, "(Lv. 1)") << "the panel is redrawn";
    }
}

// Three levels below the top, the amount 10 buys three and charges for three; the cell then shows
// its maximum cover.
TEST_F(ResearchPanel, ABulkPurchaseStopsAtTheHighestLevel) {
    GameManager& gm = h.gm();
    gm.resDps = 24997;
    gm.resEnergy = 20000;
    redraw();
    tapInView("ResearchTier1Amount10");
    ResearchCell& dps = cell("dps");
    EXPECT_EQ(dps.purchaseMultAmt, 3);
    EXPECT_EQ(dps.useCost, 3 * 5000);
    EXPECT_EQ(dps.buttonText->text, "<b>15.00K</b>\n<size=16><color=black><i>(x3)</i></color></size>");
    tapInView(buyButton("dps"));
    EXPECT_EQ(gm.resDps, 25000);
    EXPECT_EQ(gm.resEnergy, 5000);
    EXPECT_FALSE(h.shown(buyButton("dps")));
    EXPECT_TRUE(h.shown(dps.gameObject().name() + "Max"));
}

// A button's state is up to 2 s old. A click on a state that no longer holds buys nothing and
// redraws: energy that fell (the clamp would have made the payment free), a level that moved since
// the price, gems that are gone.
TEST_F(ResearchPanel, AClickOnAStateThatNoLongerHoldsBuysNothing) {
    GameManager& gm = h.gm();
    gm.resEnergy = 10;
    redraw();
    ResearchCell& crit = cell("critDmg");
    ASSERT_TRUE(crit.button->interactable);
    gm.resEnergy = 9;
    crit.clickedUpgButton();
    EXPECT_EQ(gm.resCritDmg, 0);
    EXPECT_EQ(gm.resEnergy, 9);
    EXPECT_FALSE(crit.button->interactable) << "redrawn";

    gm.resEnergy = 1000;
    redraw();
    gm.resCritDmg = 60;  // 0.6 x 100: the shown price of 10 is now 1,220
    crit.clickedUpgButton();
    EXPECT_EQ(gm.resCritDmg, 60);
    EXPECT_EQ(gm.resEnergy, 1000);
    EXPECT_EQ(crit.useCost, 1220);

    gm.resGems = 150;
    redraw();
    gm.resGems = 100;
    menu().clickedUnlockTier(2);
    EXPECT_FALSE(gm.resTierUnlocked2);
    EXPECT_EQ(gm.resGems, 100);
    EXPECT_EQ(gm.statGemsSpent, 0);
    EXPECT_FALSE(h.component<engine::Button>("ResearchTier2Unlock").interactable);
}

// A stored level below 0 would price a level at 0 or less: the button stays dimmed and a click
// buys nothing. A locked tier's cell is dimmed whatever the energy.
TEST_F(ResearchPanel, ANegativeLevelAndALockedTierAreNeverSold) {
    GameManager& gm = h.gm();
    gm.resEnergy = 1000000;
    gm.resCritDmg = -3;
    gm.resGoldDrop = -1;
    redraw();
    for (const char* id : {"critDmg", "goldDrop", "killExp"}) EXPECT_FALSE(buyable(id)) << id;
    cell("critDmg").clickedUpgButton();
    cell("goldDrop").clickedUpgButton();
    cell("killExp").clickedUpgButton();
    EXPECT_EQ(gm.resCritDmg, -3);
    EXPECT_EQ(gm.resGoldDrop, -1);
    EXPECT_EQ(gm.resKillExp, 0);
    EXPECT_EQ(gm.resEnergy, 1000000);
    EXPECT_EQ(cell("killExp").frame->color, UIManager::colorWhite200a);
    EXPECT_EQ(cell("killExp").icon->color, UIManager::colorWhite125a);
}

// The buttons follow the energy every 2 s while the panel shows, without a redraw of the prices.
TEST_F(ResearchPanel, TheButtonsFollowTheEnergyEveryTwoSeconds) {
    GameManager& gm = h.gm();
    gm.resEnergy = 0;  // below a new record's 10
    redraw();
    menu().updTimer = 0.0f;
    ASSERT_FALSE(buyable("critDmg"));
    gm.resEnergy = 10;
    h.advance(1.9f);
    EXPECT_FALSE(buyable("critDmg"));
    h.advance(0.2f);
    EXPECT_TRUE(buyable("critDmg"));
    EXPECT_EQ(menu().savedRes, 10);
}

// The Done-when path: unlock tier 2, choose x10 on its row and buy ten kill-exp levels.
TEST_F(ResearchPanel, TenKillExpLevelsAfterUnlockingTier2) {
    GameManager& gm = h.gm();
    gm.resGems = 150;
    gm.resEnergy = 1000;
    redraw();
    tapInView("ResearchTier2Unlock");
    tapInView("ResearchTier2Amount10");
    const int price = 5 * (1 + 2 + 3 + 4 + 5 + 6 + 7 + 8 + 9 + 10);  // from level 0 priced as from level 1
    EXPECT_EQ(cell("killExp").useCost, price);
    const double expBefore = gm.baseKillExp;
    tapInView(buyButton("killExp"));
    EXPECT_EQ(gm.resKillExp, 10);
    EXPECT_EQ(gm.resEnergy, 1000 - price);
    EXPECT_GT(gm.baseKillExp, expBefore);
}

// The first panel created holds the instance; a destroyed one lets go of it, so a second scene
// built in the same process has its own panel there and hiding its cells is safe.
TEST(ResearchPanelInstance, TheNextScenesPanelTakesTheInstance) {
    {
        ResearchScene first;
        EXPECT_EQ(ResearchMenu::Instance, &first.h.component<ResearchMenu>("ResearchPanel"));
    }
    EXPECT_EQ(ResearchMenu::Instance, nullptr);
    ResearchScene second;
    ASSERT_NE(ResearchMenu::Instance, nullptr);
    EXPECT_EQ(ResearchMenu::Instance, &second.h.component<ResearchMenu>("ResearchPanel"));
    second.menu().purchaseMultAmts[0] = 10;
    second.close();
    EXPECT_TRUE(second.menu().purchaseMultAmts.empty());
}

}  // namespace
