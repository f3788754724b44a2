// The commander details menu as a late player meets it, driven by name: unlock the exotic commander
// for 250 gems, buy a cell of the damage commander's tree and reset it. Every text fits its rect at
// a readable size, and pictures show the overview locked, unlocking and levelling, and the tree
// with the reset box.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "_scripts/battle/Commander.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/menus/CommanderDetailsMenu.h"
#include "_scripts/record/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "tests/support/BattleHarness.h"
#include "tests/support/PanelBand.h"
#include "tests/support/TextFit.h"

namespace {

// A description or a box's question may take three lines, a tree cell's title two, everything
// else one.
int linesOf(const std::string& name) {
    if (name.ends_with("Desc") || name.ends_with("Question") || name.ends_with("ExoticInfo")) return 3;
    return name.ends_with("Title") && name.starts_with("tree") ? 2 : 1;
}

TEST(CommanderDetailsLateGame, UnlockTheExoticThenBuyAndResetADamageCell) {
    BattleHarness h(BattleHarness::startingFrom(VORLANTH_TEST_DATA "/records/late-game.json"));
    ASSERT_TRUE(h.advanceUntilLoaded());
    GameManager& gm = h.gm();
    Commander& exotic = *h.towers().commanderExotic;
    Commander& dps = *h.towers().commanderDps;
    ASSERT_EQ(exotic.level, 0);
    ASSERT_EQ(dps.level, 6);
    ASSERT_EQ(gm.resGems, 1000);
    const std::filesystem::path dir = VORLANTH_TEST_PICTURES;
    std::filesystem::create_directories(dir);
    TextFit fit;

    h.tap("TowersTab");
    h.tap("TowersCommandersTab");
    h.tap("CommandersExoticInfoBig");
    ASSERT_TRUE(h.shown("CommanderDetailsMenu"));
    h.writeFramePng(dir / "commander-overview-unlock.png");
    fit.expectShownTextsFit(h, h.object("CommanderDetailsMenu"), linesOf, 22.0f);
    h.tap("CmdDetailsUnlockButton");
    EXPECT_EQ(exotic.level, 1);
    EXPECT_EQ(gm.resGems, 750);
    // The exotic's progress box stands further left, to make room for its note: still on the panel.
    h.writeFramePng(dir / "commander-overview-exotic.png");
    const engine::Canvas& canvas = engine::Canvas::of(h.engine());
    const engine::Rect upgradePanel = canvas.screenRectOf(h.object("CmdDetailsUpgradePanel"));
    for (const char* part : {"CmdDetailsProgText", "CmdDetailsProgIcon", "CmdDetailsProgSlider", "CmdDetailsProgExoticInfo",
                             "CmdDetailsUpgradeButton"})
        EXPECT_TRUE(insideTheBand(canvas.screenRectOf(h.object(part)), upgradePanel)) << part;

    // The same commander before the highest wave of 3,500: the unlock waits under its cover.
    exotic.level = 0;
    gm.achHighestWaveValue = 3400;
    CommanderDetailsMenu::open(&exotic);
    h.frame();
    EXPECT_TRUE(h.shown("CmdDetailsUnlockCover"));
    h.writeFramePng(dir / "commander-overview-locked.png");
    fit.expectShownTextsFit(h, h.object("CommanderDetailsMenu"), linesOf, 22.0f);
    exotic.level = 1;
    gm.achHighestWaveValue = 3600;

    dps.progVal = TowerManager::getCommanderProgressReq(dps);
    CommanderDetailsMenu::open(&dps);
    h.frame();
    EXPECT_TRUE(h.shown("CmdDetailsUpgradePanel"));
    h.writeFramePng(dir / "commander-overview-level-up.png");
    fit.expectShownTextsFit(h, h.object("CommanderDetailsMenu"), linesOf, 22.0f);

    h.tap("CmdDetailsTabTree");
    ASSERT_TRUE(h.shown("treeDps"));
    EXPECT_EQ(dps.upgPoints, 21);
    h.tap("treeDpsCell3");  // row 3's second cell, open under row 2
    h.tap("CmdTreeSelBuy");
    EXPECT_EQ(dps.row3_col2, 1);
    EXPECT_EQ(dps.upgPoints, 20);
    h.tap("CmdTreeReset");
    ASSERT_TRUE(h.shown("CmdTreeResetConfirm"));
    h.writeFramePng(dir / "commander-tree-reset-box.png");
    fit.expectShownTextsFit(h, h.object("CommanderDetailsMenu"), linesOf, 22.0f);
    h.tap("CmdTreeResetConfirmButton");
    EXPECT_EQ(dps.upgPoints, 30);
    EXPECT_EQ(dps.row3_col2, 0);
    EXPECT_EQ(dps.row1_col1, 1);
    EXPECT_EQ(gm.resGems, 250);
    h.tap("treeDpsCell1");
    h.writeFramePng(dir / "commander-tree.png");
    fit.expectShownTextsFit(h, h.object("CommanderDetailsMenu"), linesOf, 22.0f);
}

}  // namespace
