// The tech panel as a late player meets it, driven by name with the mouse: buy the first damage
// level, see the next row open, buy ten levels at x10. Every text fits its rect at a readable size,
// and pictures show the tree from top to bottom.
#include <filesystem>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "_scripts/menus/TechCell.h"
#include "_scripts/menus/TechMenu.h"
#include "_scripts/record/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Outline.h"
#include "tests/support/BattleHarness.h"
#include "tests/support/Contrast.h"
#include "tests/support/TextFit.h"

namespace {

// A description may take three lines, everything else one.
int linesOf(const std::string& name) { return name.ends_with("Desc") ? 3 : 1; }

TEST(TechTreeLateGame, BuyDamageThenTenLevelsAtX10) {
    BattleHarness h(BattleHarness::startingFrom(VORLANTH_TEST_DATA "/records/late-game.json"));
    ASSERT_TRUE(h.advanceUntilLoaded());
    GameManager& gm = h.gm();
    const int points = gm.resTechPts;
    ASSERT_GE(points, 1000);
    h.tap("UpgradesTab");
    h.tap("UpgTechTab");
    ASSERT_TRUE(h.shown("TechTreePanel"));

    h.scrollIntoView("techCell_dps");
    h.tap("techCell_dps");
    h.tap("techSelBuy");
    EXPECT_EQ(gm.techDps, 1);
    EXPECT_EQ(gm.resTechPts, points - 5);
    EXPECT_FALSE(h.shown("techCell_goldDropLock"));
    EXPECT_FALSE(h.shown("techCell_prestigePtsLock"));

    h.tap("techAmount10");
    EXPECT_EQ(h.text("techSelBuyText"), "320");  // 10 + 15 + ... + 50, then 50
    h.tap("techSelBuy");
    EXPECT_EQ(gm.techDps, 11);
    EXPECT_EQ(gm.resTechPts, points - 5 - 320);

    h.tap("techCell_goldDrop");
    h.frame();

    // A cell's level, yellow once bought and light grey before, reads on the board and on the
    // selection's yellow wash.
    const engine::Color board = contrast::drawnBackground(h, "techTreeView");
    const engine::Color selected = contrast::over(h.color("techCell_goldDropSelected"), board);
    for (const auto& [level, under] : {std::pair{"techCell_dps", board}, std::pair{"techCell_goldDrop", selected},
                                       std::pair{"techCell_attSpeed", board}}) {
        const std::string text = std::string(level) + "Level";
        EXPECT_EQ(contrast::misread(h.color(text), under, h.object(text).getComponent<engine::Outline>()), "") << text;
    }

    const std::filesystem::path dir = VORLANTH_TEST_PICTURES;
    std::filesystem::create_directories(dir);
    h.scrollIntoView("techCell_dps");
    h.writeFramePng(dir / "tech-tree-top.png");
    h.scrollIntoView("techCell_killExp2x");
    h.writeFramePng(dir / "tech-tree-middle.png");
    h.scrollIntoView("techCell_goldWaveBonus");
    h.writeFramePng(dir / "tech-tree-bottom.png");

    TextFit().expectShownTextsFit(h, h.object("TechTreePanel"), linesOf, 24.0f);
}

}  // namespace
