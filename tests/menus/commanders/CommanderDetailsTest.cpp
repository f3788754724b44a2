// The commander details menu on the game's scene: unlocking and levelling for each commander's own
// currency, the tree's purchases and reset, the openers, and clicks on a state that no longer holds.
#include <cmath>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "_scripts/battle/CommanderSelectedPanel.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/menus/CommandersCell.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/SavedForm.h"
#include "engine/ui/Image.h"
#include "tests/menus/commanders/CommanderDetailsScene.h"

namespace {

class CommanderDetails : public CommanderDetailsScene {};

// Unlocking grants no points and holds the root; each later level grants 2 x the old level. The
// exotic commander's gems count as gems spent.
TEST_F(CommanderDetails, UnlockingThenLevellingGrantsTheLedger) {
    GameManager& gm = h.gm();
    gm.resGems = 1000;
    open(exotic(), CommanderDetailsMenu::kOverviewTab);
    ASSERT_TRUE(h.shown("CmdDetailsUnlockPanel"));
    EXPECT_EQ(h.text("CmdDetailsUnlockButtonText2"), "250");
    EXPECT_EQ(h.text("CmdDetailsLevel"), "0");
    ASSERT_TRUE(takesTaps("CmdDetailsUnlockButton"));

    h.tap("CmdDetailsUnlockButton");
    EXPECT_EQ(exotic().level, 1);
    EXPECT_EQ(exotic().upgPoints, 0);
    EXPECT_EQ(exotic().row1_col1, 1);
    EXPECT_EQ(gm.resGems, 750);
    EXPECT_EQ(gm.statGemsSpent, 250);
    EXPECT_TRUE(h.shown("CmdDetailsUpgradePanel"));
    EXPECT_FALSE(h.shown("CmdDetailsUnlockPanel"));
    EXPECT_EQ(h.text("CmdDetailsUpgradePoints"), "<b><color=yellow>+2</color></b> Upgrade Points");

    for (int level = 1; level <= 5; ++level) {
        readyAt(exotic(), level);
        menu().clickedLevelUpButton();
    }
    EXPECT_EQ(exotic().level, 6);
    EXPECT_EQ(exotic().upgPoints, 30) << "2 + 4 + 6 + 8 + 10";
    EXPECT_EQ(exotic().progVal, 0);
    EXPECT_EQ(h.text("CmdDetailsResText"), "<b><color=cyan>" + exotic().commanderName() +
                                               "</color></b> has <b><color=yellow>30</color></b> Upgrade Points.");
}

// Each commander pays in its own currency; only the exotic one's gems count as gems spent.
TEST_F(CommanderDetails, EachCommanderPaysInItsOwnCurrency) {
    GameManager& gm = h.gm();
    struct Case {
        Commander* commander;
        double GameManager::*doubleBalance;
        int GameManager::*intBalance;
    };
    const Case cases[] = {
        {h.towers().commanderDps, &GameManager::resGold, nullptr},
        {h.towers().commanderSupport, nullptr, &GameManager::resEnergy},
        {h.towers().commanderDebuff, &GameManager::resPrestigePts, nullptr},
        {h.towers().commanderSpecial, nullptr, &GameManager::resTechPts},
        {h.towers().commanderExotic, nullptr, &GameManager::resGems},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commander->towerInfo.towerId);
        readyAt(*c.commander, 3);
        const double price = TowerManager::getCommanderCost(*c.commander);
        if (c.doubleBalance != nullptr) gm.*c.doubleBalance = price * 3.0;
        if (c.intBalance != nullptr) gm.*c.intBalance = static_cast<int>(price) + 7;
        const int spentBefore = gm.statGemsSpent;
        open(*c.commander, CommanderDetailsMenu::kOverviewTab);
        ASSERT_TRUE(takesTaps("CmdDetailsUpgradeButton"));
        EXPECT_TRUE(h.shown("CmdDetailsNotifUpgrade"));
        const int type = c.commander->towerInfo.towerType;
        EXPECT_EQ(h.shown("CmdDetailsResCostText2"), type == 3 || type == 4) << "the balance line of two currencies";
        EXPECT_EQ(h.shown("CmdDetailsProgExoticInfo"), type == 5);
        EXPECT_EQ(h.object("CmdDetailsProgress").rect.anchoredPosition.x, type == 5 ? -300.0f : -165.0f);
        h.tap("CmdDetailsUpgradeButton");
        EXPECT_EQ(c.commander->level, 4);
        if (type == 4) {
            EXPECT_EQ(h.text("CmdDetailsResCostText2"), "You have <b><color=yellow>7</color></b> Tech Points.");
        }
        if (c.doubleBalance != nullptr) {
            EXPECT_DOUBLE_EQ(gm.*c.doubleBalance, price * 2.0);
        } else {
            EXPECT_EQ(gm.*c.intBalance, 7);
        }
        EXPECT_EQ(gm.statGemsSpent - spentBefore, c.commander == &exotic() ? static_cast<int>(price) : 0);
    }
}

// Below the highest wave of 3,500 the unlock button is covered and a click unlocks nothing; a price
// that is not finite is never affordable; and every click re-checks its balance.
TEST_F(CommanderDetails, ALevelUpReChecksTheWaveTheProgressAndTheBalance) {
    GameManager& gm = h.gm();
    gm.resGems = 1000;
    gm.achHighestWaveValue = 3499;
    open(exotic(), CommanderDetailsMenu::kOverviewTab);
    EXPECT_FALSE(h.shown("CmdDetailsUnlockButton"));
    EXPECT_TRUE(h.shown("CmdDetailsUnlockCover"));
    menu().clickedLevelUpButton();
    EXPECT_EQ(exotic().level, 0);
    EXPECT_EQ(gm.resGems, 1000);

    gm.achHighestWaveValue = 3600;
    readyAt(dps(), 100000);
    gm.resGold = 1e300;
    open(dps());
    ASSERT_FALSE(std::isfinite(TowerManager::getCommanderCost(dps())));
    EXPECT_FALSE(takesTaps("CmdDetailsUpgradeButton"));
    menu().clickedLevelUpButton();
    EXPECT_EQ(dps().level, 100000);

    readyAt(exotic(), 2);
    gm.resGems = 110;
    open(exotic());
    ASSERT_TRUE(takesTaps("CmdDetailsUpgradeButton"));
    gm.resGems = 109;  // a HUD purchase in the second before the refresh
    menu().clickedLevelUpButton();
    EXPECT_EQ(exotic().level, 2);
    EXPECT_EQ(gm.resGems, 109);
    EXPECT_FALSE(takesTaps("CmdDetailsUpgradeButton")) << "redrawn";
    gm.resGems = 500;
    exotic().progVal = 0;  // a cloud copy with the progress spent
    menu().clickedLevelUpButton();
    EXPECT_EQ(exotic().level, 2);
    EXPECT_EQ(gm.resGems, 500);
}

// The bar and the button follow the play every second while the overview shows.
TEST_F(CommanderDetails, TheOverviewFollowsTheProgressEverySecond) {
    h.gm().resGold = 1e300;
    dps().level = 2;
    dps().progVal = 0;
    open(dps(), CommanderDetailsMenu::kOverviewTab);
    EXPECT_FALSE(takesTaps("CmdDetailsUpgradeButton"));
    dps().progVal = TowerManager::getCommanderProgressReq(dps());
    h.advance(0.5f);
    EXPECT_FALSE(takesTaps("CmdDetailsUpgradeButton"));
    h.advance(0.6f);
    EXPECT_TRUE(takesTaps("CmdDetailsUpgradeButton"));
    EXPECT_EQ(h.text("CmdDetailsProgText"), "<b>Enemy Kills:</b> 100.00K / 100.00K");
}

// The tree: a cell opens with its parent, costs by its highest level, and a click re-checks the
// points; a stored level below 0 is never sold.
TEST_F(CommanderDetails, TreeCellsAreBoughtAlongTheTreeForPoints) {
    Commander& c = dps();
    c.level = 6;
    c.upgPoints = 3;
    c.row1_col1 = 1;
    open(c, CommanderDetailsMenu::kTreeTab);
    ASSERT_TRUE(h.shown("treeDps"));
    EXPECT_FALSE(h.shown("treeExotic"));
    EXPECT_EQ(h.text("CmdTreeSelTitle"), UIManager::getUpgTitle("dps"));
    EXPECT_TRUE(h.shown("CmdTreeSelMax")) << "the root is full at its one level";
    EXPECT_EQ(h.text("treeDpsCell0Level"), "Lv. 1 (max)");
    EXPECT_TRUE(h.shown("treeDpsCell2Lock")) << "row 3 waits for row 2";

    h.tap("treeDpsCell1");
    EXPECT_EQ(h.text("CmdTreeSelBuyText"), "1");
    EXPECT_EQ(h.text("CmdTreeSelDesc"), UIManager::getUpgDesc("dps", "10"));
    h.tap("CmdTreeSelBuy");
    EXPECT_EQ(c.row2_col1, 1);
    EXPECT_EQ(c.upgPoints, 2);
    EXPECT_FALSE(h.shown("treeDpsCell2Lock"));
    EXPECT_EQ(h.component<engine::Image>("CmdTreeLine1").color, UIManager::green);
    EXPECT_EQ(h.text("CmdTreeSelBuyText"), "2");

    ASSERT_TRUE(takesTaps("CmdTreeSelBuy"));
    c.upgPoints = 1;  // spent elsewhere since the box was drawn
    menu().clickedTreeUpgrade();
    EXPECT_EQ(c.row2_col1, 1);
    EXPECT_EQ(c.upgPoints, 1);

    c.upgPoints = 100;
    c.row3_col1 = -3;
    h.tap("treeDpsCell2");
    EXPECT_FALSE(takesTaps("CmdTreeSelBuy"));
    menu().clickedTreeUpgrade();
    EXPECT_EQ(c.row3_col1, -3);
    EXPECT_EQ(c.upgPoints, 100);
}

// The reset gives every earned point back and keeps only the root, for 500 gems that are not
// counted as spent; it is dimmed at level 1 and below 500 gems, and its box re-checks the gems.
TEST_F(CommanderDetails, TheResetGivesThePointsBackForItsGems) {
    GameManager& gm = h.gm();
    Commander& c = dps();
    c.level = 6;
    c.upgPoints = 21;
    c.row1_col1 = 1;
    c.row2_col1 = 3;
    c.row3_col1 = 2;
    gm.resGems = 499;
    open(c, CommanderDetailsMenu::kTreeTab);
    EXPECT_FALSE(takesTaps("CmdTreeReset"));
    gm.resGems = 500;
    c.level = 1;
    menu().updTreePanel();
    EXPECT_FALSE(takesTaps("CmdTreeReset"));
    c.level = 6;
    menu().updTreePanel();
    ASSERT_TRUE(takesTaps("CmdTreeReset"));

    h.tap("CmdTreeReset");
    ASSERT_TRUE(h.shown("CmdTreeResetConfirm"));
    EXPECT_EQ(h.text("CmdTreeResetQuestion"), "Reset all talents for 500 gems?");
    gm.resGems = 499;  // the box never redraws
    h.tap("CmdTreeResetConfirmButton");
    EXPECT_FALSE(h.shown("CmdTreeResetConfirm"));
    EXPECT_EQ(gm.resGems, 499);
    EXPECT_EQ(c.row2_col1, 3);

    gm.resGems = 600;
    menu().updTreePanel();
    h.tap("CmdTreeReset");
    h.tap("CmdTreeResetConfirmButton");
    EXPECT_EQ(gm.resGems, 100);
    EXPECT_EQ(gm.statGemsSpent, 0);
    EXPECT_EQ(c.upgPoints, 30);
    EXPECT_EQ(c.row1_col1, 1);
    EXPECT_EQ(c.row2_col1, 0);
    EXPECT_EQ(c.row3_col1, 0);
}

// A level-up saves at once; a tree purchase and a reset wait for the autosave.
TEST_F(CommanderDetails, OnlyALevelUpSavesAtOnce) {
    const auto storedDps = [&] {
        encoding::SavedFormError error;
        const auto json = encoding::decodeSavedForm(h.data().preferences->getString(DataManager::kUserDataKey), error);
        if (!json) return nlohmann::json();
        const nlohmann::json container = nlohmann::json::parse(*json);
        return container.contains("CommanderDpsData")
                   ? nlohmann::json::parse(container["CommanderDpsData"].get<std::string>())
                   : nlohmann::json();
    };
    Commander& c = dps();
    c.level = 6;
    c.upgPoints = 3;
    c.row1_col1 = 1;
    h.gm().resGems = 600;
    h.gm().resGold = 1e300;
    open(c, CommanderDetailsMenu::kTreeTab);
    const nlohmann::json before = storedDps();

    h.advance(1.1f);  // the device copy is written at most once a second
    h.tap("treeDpsCell1");
    h.tap("CmdTreeSelBuy");
    ASSERT_EQ(c.row2_col1, 1);
    h.advance(1.1f);
    h.tap("CmdTreeReset");
    h.tap("CmdTreeResetConfirmButton");
    ASSERT_EQ(c.upgPoints, 30);
    EXPECT_EQ(storedDps(), before);

    h.advance(1.1f);
    readyAt(c, 6);
    open(c, CommanderDetailsMenu::kOverviewTab);
    ASSERT_TRUE(takesTaps("CmdDetailsUpgradeButton"));
    h.tap("CmdDetailsUpgradeButton");
    const nlohmann::json after = storedDps();
    ASSERT_TRUE(after.is_object());
    EXPECT_EQ(after["level"], 7);
    EXPECT_EQ(after["upgPoints"], 42) << "the reset's 30 and the level-up's 12";
    EXPECT_EQ(after["row2_col1"], 0);
}

// The openers: a commander cell's info button (every state), the selected commander's panel on
// either tab; a tab kept when the opener names none; the selected cell kept across commanders; the
// reset box never greets the next opening.
TEST_F(CommanderDetails, TheOpenersKeepTheSelectionAndTheTab) {
    exotic().level = 0;
    h.ui().clickedMainMenuButton(1);
    h.ui().clickedSubTabTowers(3);
    h.frame();
    ASSERT_TRUE(h.shown("CommandersExoticInfoBig"));
    EXPECT_FALSE(h.shown("CommandersExoticBuild"));
    h.tap("CommandersExoticInfoBig");
    ASSERT_TRUE(h.shown("CommanderDetailsMenu"));
    EXPECT_EQ(menu().thisCommander, &exotic());
    EXPECT_TRUE(h.shown("CmdDetailsOverview"));

    dps().level = 6;
    dps().row1_col1 = 1;
    h.tap("CmdDetailsTabTree");
    EXPECT_EQ(h.component<engine::Image>("CmdDetailsTabTree").sprite, h.ui().buttonBlue);
    EXPECT_EQ(h.component<engine::Image>("CmdDetailsTabOverview").sprite, h.ui().buttonNight);
    open(dps());
    h.tap("treeDpsCell12");
    EXPECT_EQ(menu().selectedCellNum, 12);
    h.gm().resGems = 1000;
    h.tap("CmdTreeReset");
    h.ui().exitMainMenu();
    h.frame();
    EXPECT_FALSE(h.shown("CommanderDetailsMenu"));

    open(exotic());
    EXPECT_TRUE(h.shown("CmdDetailsTree")) << "no tab named: the last one";
    EXPECT_FALSE(h.shown("CmdTreeResetConfirm"));
    EXPECT_EQ(menu().selectedCellNum, 12);
    EXPECT_TRUE(h.shown("treeExoticCell12Selected"));

    h.towers().selectedCommander = &dps();
    dps().onPlaceNum = 0;
    h.towers().showSelectedCommanderPanel();
    h.frame();
    h.component<CommanderSelectedPanel>("CommanderSelectedPanel").clickedInfoButton();
    EXPECT_EQ(menu().thisCommander, &dps());
    EXPECT_TRUE(h.shown("CmdDetailsOverview"));
    h.component<CommanderSelectedPanel>("CommanderSelectedPanel").clickedTreeButton();
    EXPECT_TRUE(h.shown("CmdDetailsTree"));
    h.pressKey(engine::Key::Escape);
    EXPECT_FALSE(h.shown("CommanderDetailsMenu")) << "the back key closes it first";
    EXPECT_TRUE(h.shown("CommanderSelectedPanel"));
}

// The picker places only an unlocked commander, re-checked at the tap.
TEST_F(CommanderDetails, ThePickerPlacesOnlyAnUnlockedCommander) {
    h.ui().clickedMainMenuButton(1);
    h.ui().isCommanderBuildMenu = true;
    h.ui().clickedSubTabTowers(3);
    h.frame();
    CommandersCell& cell = h.component<CommandersCell>("CommandersExoticCell");
    EXPECT_FALSE(h.shown("CommandersExoticBuild")) << "level 0: the build button stands on the unlocked panel";
    EXPECT_TRUE(h.shown("CommandersExoticInfoSmall"));
    cell.clickedBuild();
    EXPECT_EQ(exotic().onPlaceNum, 0);
}

// The damage commander's evolution-damage cell opens its branch but enters no damage formula.
TEST_F(CommanderDetails, TheEvolutionDamageCellChangesNoDamage) {
    Tower& bee = h.placeTower("bee", 3);
    dps().level = 6;
    dps().row1_col1 = 1;
    dps().onPlaceNum = 11;
    dps().loadData("");
    h.gm().updEverything();
    const double before = bee.useDmg;
    dps().row5_col1 = 10;
    h.gm().updEverything();
    EXPECT_EQ(bee.useDmg, before);
}

}  // namespace
