// The level-up panel on the real battlefield: what it shows for the selected tower, the buy and
// multiplier buttons, the refresh moments, the click that meets a balance or a tower that moved on,
// and its layout on the canvas.
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include "_scripts/battle/TowerUpgradePanel.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "tests/battle/board/BoardScene.h"

namespace {

// Places a bee on slot 3 and reads the panel through its texts and its buy button. Tests that
// change gold or a tower's values after the selecting tap must call updatePanel, click, or let
// time pass before the panel shows the change.
class LevelUpPanel : public BoardScene {
protected:
    LevelUpPanel() : bee(h.placeTower("bee", 3)) {}
    TowerUpgradePanel& panel() { return h.component<TowerUpgradePanel>("SelectedTowerPanel"); }
    // Bright and dimmed stand for the button's interactable flag, which also decides whether a tap
    // on it does anything.
    bool buyButtonBright() { return h.component<engine::Button>("SelectedTowerUpgButton").interactable; }
    std::string level() { return h.text("SelectedTowerLevelText"); }
    static std::string levelText(int n) { return "Level: <color=yellow><b>" + std::to_string(n) + "</b></color>"; }
    Tower& bee;
};

TEST_F(LevelUpPanel, BuysALevelStepsTheMultiplierAndRemovesTheTower) {
    // The first level costs 5, so 100 gold leaves 95, and the price of the next level is then 11.
    h.gm().resGold = 100.0;
    h.tap(slotName(3));
    EXPECT_EQ(level(), levelText(1));
    EXPECT_EQ(h.text("SelectedTowerUpgButtonTitle"), "Lv. +1");
    EXPECT_EQ(h.text("SelectedTowerUpgButtonCost"), "5");
    EXPECT_EQ(h.text("SelectedTowerMultButtonText"), "x1");
    EXPECT_TRUE(buyButtonBright());

    h.tap("SelectedTowerUpgButton");
    EXPECT_EQ(level(), levelText(2));
    EXPECT_EQ(bee.level, 2);
    EXPECT_EQ(h.gm().resGold, 95.0);
    EXPECT_EQ(h.text("GoldText"), "95");
    EXPECT_EQ(h.text("SelectedTowerUpgButtonCost"), "11");

    // The cycle x1, x10, xMax, x1 is the one expected while the best level is below 50, so this
    // has to hold before the button is stepped.
    ASSERT_LT(h.gm().highestTowerLvl, 50);
    for (const char* mult : {"x10", "xMax", "x1"}) {
        h.tap("SelectedTowerMultButton");
        EXPECT_EQ(h.text("SelectedTowerMultButtonText"), mult);
    }

    // Kept beside the build's other pictures, for a person to look at.
    const std::filesystem::path file = std::filesystem::path(VORLANTH_TEST_PICTURES) / "level-up-panel.png";
    std::filesystem::create_directories(file.parent_path());
    h.writeFramePng(file);
    EXPECT_TRUE(std::filesystem::exists(file));

    h.tap("SelectedTowerRemoveButton");
    EXPECT_FALSE(bee.isPlaced());
    EXPECT_EQ(positionOf(bee), Tower::parkedPosition);
    EXPECT_FALSE(h.shown("SelectedTowerPanel"));
}

TEST_F(LevelUpPanel, ShowsTheTowersDpsTheNextStepAndTheMilestone) {
    h.gm().resGold = 0.0;
    // One level short of 150, so the next step is the one that reaches the milestone. It is set
    // before the tap because the panel is filled in when the tower is selected.
    bee.level = 149;
    h.tap(slotName(3));
    const double dps = bee.getDps(true, false, bee.levelDps);
    EXPECT_EQ(h.text("SelectedTowerDpsText"), "DPS: <color=black><b>" + UIManager::shortNumber(dps) + "</b></color>");
    const TowerUpgradePanel::LevelState next =
        TowerUpgradePanel::nextLevel({bee.level, bee.levelCost, bee.levelDps}, bee.baseDps);
    // The gain is the difference of two full DPS values, one from the next level's base and one
    // from the current base. Both go through getDps, so whatever it adds applies to both sides.
    EXPECT_EQ(h.text("SelectedTowerDpsNextText"),
              "(<b>+" + UIManager::shortNumber(bee.getDps(true, false, next.dps) - dps) + "</b>)");
    EXPECT_EQ(h.text("SelectedTowerMilestoneText"), "(<b>+50%</b> DPS at <color=yellow><b>Lv. 150</b></color>)");
    EXPECT_FALSE(buyButtonBright()) << "no gold";

    bee.targetSkillSupport = true;
    // Setting the flag does not redraw anything, so the panel is updated by hand. For a support
    // tower the note takes the place of the DPS gain.
    panel().updatePanel();
    EXPECT_EQ(h.text("SelectedTowerDpsNextText"), "<i><color=black>(Skill Support)</color></i>");
}

// xMax with no gold still names one level, dimmed; a dimmed button ignores the tap.
TEST_F(LevelUpPanel, ADimmedBuyButtonIgnoresTheTap) {
    h.gm().resGold = 0.0;
    h.tap(slotName(3));
    // Two taps step the multiplier from x1 over x10 to xMax.
    h.tap("SelectedTowerMultButton");
    h.tap("SelectedTowerMultButton");
    ASSERT_EQ(h.text("SelectedTowerMultButtonText"), "xMax");
    EXPECT_EQ(h.text("SelectedTowerUpgButtonTitle"), "Lv. +1");
    EXPECT_FALSE(buyButtonBright());
    h.tap("SelectedTowerUpgButton");
    EXPECT_EQ(bee.level, 1);
    EXPECT_EQ(h.gm().resGold, 0.0);
}

// Values a damaged or edited record brings: nothing is priced from them, and the bar stays a bar.
TEST_F(LevelUpPanel, StoredValuesTheGameNeverWritesLeaveTheButtonDimmed) {
    // With unlimited gold, only the bad cost can be the reason for a dimmed button.
    h.gm().resGold = std::numeric_limits<double>::infinity();
    // The three values need different checks: a test for a negative cost misses infinity, and NaN
    // compares false with everything.
    for (double cost : {std::numeric_limits<double>::infinity(), -5.0, std::nan("")}) {
        bee.levelCost = cost;
        h.tap(slotName(3));
        EXPECT_EQ(h.text("SelectedTowerUpgButtonTitle"), "Lv. +0") << cost;
        EXPECT_FALSE(buyButtonBright()) << cost;
        // Calls the handler directly, past the dimmed button, to show that it refuses the purchase
        // by itself.
        panel().clickedLevelButton();
        EXPECT_EQ(bee.level, 1) << cost;
        h.towers().closeUpgradePanel();
        h.advance(0.5f);  // no double tap: the details panel would cover the board
    }
    bee.levelCost = 5.0;
    // A requirement of zero would make the bar's fraction a division by zero. The bar is expected
    // to be full instead.
    bee.evolveNextExp = 0.0;
    h.tap(slotName(3));
    EXPECT_EQ(h.component<engine::Slider>("SelectedTowerEvoSlider").value(), 1.0f);
}

// An infinite balance buys the batch and stays infinite: never NaN, which the record would write as 0.
TEST_F(LevelUpPanel, AnInfiniteBalanceBuysAFiniteBatch) {
    h.gm().resGold = std::numeric_limits<double>::infinity();
    h.tap(slotName(3));
    h.tap("SelectedTowerMultButton");
    h.tap("SelectedTowerMultButton");
    h.tap("SelectedTowerUpgButton");
    // The batch starts at level 1 and adds 9134 levels, ending at 9135. It has to stop by itself,
    // since the gold never runs out, and the cost it leaves behind is still finite.
    EXPECT_EQ(bee.level, 1 + 9134);
    EXPECT_TRUE(std::isfinite(bee.levelCost));
    // Infinity minus a finite total is still infinity, while infinity minus infinity would be NaN.
    // The total of the batch must therefore be finite.
    EXPECT_EQ(h.gm().resGold, std::numeric_limits<double>::infinity());
}

TEST_F(LevelUpPanel, ThePurchaseCountsLevelsRaisesTheBestLevelAndGivesTheTitleOnce) {
    h.gm().resGold = 1e300;
    h.gm().highestTowerLvl = 10;
    h.gm().achTowerLevelsValue = 7;
    // Ten levels from here lead to 505, and the title is earned on the way. The second purchase
    // starts beyond that point and must not announce it again.
    bee.level = 495;
    h.tap(slotName(3));
    h.tap("SelectedTowerMultButton");  // x10, rounded off: 10 levels
    ASSERT_EQ(h.text("SelectedTowerUpgButtonTitle"), "Lv. +10");
    const double gold = h.gm().resGold;
    // The expected price is worked out before the click, because buying changes the tower's cost.
    // The infinite budget leaves the count of 10 as the only limit.
    const double total = panel().levelBatch({495, bee.levelCost, bee.levelDps}, bee.baseDps, 10,
                                            std::numeric_limits<double>::infinity())
                             .totalCost;
    h.tap("SelectedTowerUpgButton");
    EXPECT_EQ(bee.level, 505);
    // The achievement counts levels and not purchases: 7 + 10 = 17.
    EXPECT_EQ(h.gm().achTowerLevelsValue, 17);
    // The best level was 10 and takes the tower's new level, 505.
    EXPECT_EQ(h.gm().highestTowerLvl, 505);
    EXPECT_EQ(h.gm().resGold, gold - total);
    EXPECT_TRUE(h.gm().lbTitleMonsterLevel);
    EXPECT_EQ(h.toasts()[0].desc,
              "Unlocked the <b><color=yellow>'Monster Trainer'</color></b> <b><color=cyan>Challenge</color></b> Leaderboard Title!");
    EXPECT_EQ(h.toasts()[0].bonusText, "+25%");
    h.tap("SelectedTowerUpgButton");
    EXPECT_EQ(h.toasts()[1].desc, "") << "one title notice";
}

TEST_F(LevelUpPanel, ABatchThatPassesTheLadderRequirementIsAnnouncedAndCountsItsLevels) {
    h.gm().resGold = 1e300;
    h.gm().achTowerLevelsValue = 95;  // the first requirement, 100, lies inside the next ten levels
    h.gm().misTitle4 = "towerLevels";
    // A requirement of 1000 keeps the mission unfinished at 10 levels, so the first toast can only
    // be the achievement's.
    h.gm().misReqValue4 = 1000;
    h.gm().misValue4 = 0;
    h.tap(slotName(3));
    h.tap("SelectedTowerMultButton");
    ASSERT_EQ(h.text("SelectedTowerUpgButtonTitle"), "Lv. +10");
    h.tap("SelectedTowerUpgButton");
    // 95 + 10 = 105: the count jumps over 100 without ever being equal to it, so the notice has to
    // come from passing the requirement.
    EXPECT_EQ(h.gm().achTowerLevelsValue, 105);
    EXPECT_EQ(h.gm().misValue4, 10);
    EXPECT_EQ(h.toasts()[0].desc, "<b><color=cyan>Completed</color></b> a <b><color=yellow>Tower Levels</color></b> achievement!");
    EXPECT_TRUE(h.object("ChalAchTabNotif").activeSelf());
    h.tap("SelectedTowerUpgButton");
    // This batch runs from 105 to 115 and starts beyond the requirement, so it must not repeat the
    // notice.
    EXPECT_EQ(h.toasts()[1].desc.find("Tower Levels"), std::string::npos) << "past the requirement: no notice";
}

// The button is drawn at most once a second: the click works its promise out again.
TEST_F(LevelUpPanel, AClickThatMeetsABalanceOrATowerThatMovedOnOnlyRedraws) {
    h.gm().resGold = 100.0;
    h.tap(slotName(3));
    ASSERT_TRUE(buyButtonBright());
    h.gm().resGold = 4.0;  // spent elsewhere since the draw
    // The button still looks bright from the last draw, but 4 gold does not cover the price of 5.
    // The handler must check the balance again, buy nothing and dim the button.
    panel().clickedLevelButton();
    EXPECT_EQ(bee.level, 1);
    EXPECT_EQ(h.gm().resGold, 4.0);
    EXPECT_FALSE(buyButtonBright()) << "redrawn";

    h.gm().resGold = 100.0;
    // Brings the button back to a valid offer for level 1, so that the changed level is the only
    // thing out of date at the next click.
    panel().updatePanel();
    bee.level = 7;  // a record taken over from the cloud
    // The gold would do for the offer that was drawn, but that offer belonged to level 1. The
    // click spends nothing and shows level 7.
    panel().clickedLevelButton();
    EXPECT_EQ(bee.level, 7);
    EXPECT_EQ(h.gm().resGold, 100.0);
    EXPECT_EQ(level(), levelText(7));
}

TEST_F(LevelUpPanel, RefreshesEachFullSecondWhileTheGoldMovedAlsoWhilePaused) {
    h.gm().resGold = 0.0;
    h.tap(slotName(3));
    ASSERT_FALSE(buyButtonBright());
    // The game is paused here, so the refresh below must not depend on battle time running.
    h.ui().clickedPlayPauseButton(false);
    h.gm().resGold = 10.0;
    // Half a second is too early for the refresh. The next 0.6 bring the total to 1.1 seconds,
    // past the full second, and 10 gold covers the price of 5.
    h.advance(0.5f);
    EXPECT_FALSE(buyButtonBright());
    h.advance(0.6f);
    EXPECT_TRUE(buyButtonBright());
}

TEST_F(LevelUpPanel, BeforeTheTutorialIsDoneOnlyTheBuyButtonActsAndItMovesTheStepOn) {
    h.gm().resGold = 100.0;
    h.tap(slotName(3));
    // The tower is selected before the flag is cleared, because slot taps are limited to certain
    // steps during the tutorial.
    h.data().doneTut = false;
    h.ui().tutStep = "upgrade tower 2";
    h.tap("SelectedTowerMultButton");
    // The multiplier stays at x1, so the purchase below raises the tower by exactly one level,
    // from 1 to 2.
    EXPECT_EQ(h.text("SelectedTowerMultButtonText"), "x1");
    h.tap("SelectedTowerUpgButton");
    EXPECT_EQ(bee.level, 2);
    EXPECT_EQ(h.ui().tutStep, "upgrade tower 3");
}

}  // namespace
