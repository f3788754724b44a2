// The prestige-perk panel on the game's scene: the unlock draw and its candidates, levelling a
// perk, the boosts' amounts, purchases and rerolls, the secret title, damaged stored values, clicks
// on a state that no longer holds, and the badge a prestige raises.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "_scripts/battle/Commander.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/screen/perks/PerksScene.h"

namespace {

class PerkPanel : public ::testing::Test, protected PerksScene {
protected:
    // All 16 perks unlocked and the three boost slots set, at level 0.
    void openBoosts(const char* a, const char* b, const char* c) {
        setAllPerks(1);
        GameManager& gm = h.gm();
        gm.prestigeTempType1 = a;
        gm.prestigeTempType2 = b;
        gm.prestigeTempType3 = c;
        gm.prestigeTempLevel1 = gm.prestigeTempLevel2 = gm.prestigeTempLevel3 = 0;
        redraw();
    }
    bool boostsEqualTo(std::set<std::string> ids) {
        const GameManager& gm = h.gm();
        return std::set<std::string>{gm.prestigeTempType1, gm.prestigeTempType2, gm.prestigeTempType3} == ids;
    }
};

TEST_F(PerkPanel, TheUnlockPaysDrawsAPerkOfTheFirstGroupAndNamesItInTheNewPerkPanel) {
    GameManager& gm = h.gm();
    gm.resPrestigePts = 1e7;
    redraw();
    EXPECT_EQ(h.text("PrestigeUnlockTotals"), "(0 / 16)");
    EXPECT_TRUE(UIManager::isShown(cell("dps").lockedPanel));
    const double cost = gm.calcPrestigeUnlockCost();
    ASSERT_TRUE(h.interactable("PrestigeUnlock"));
    h.tap("PrestigeUnlock");

    EXPECT_EQ(gm.resPrestigePts, 1e7 - cost);
    EXPECT_EQ(gm.getPrestigeUnlocksCount(), 1);
    EXPECT_EQ(h.sounds().back(), "gen_reward");
    ASSERT_TRUE(h.shown("NewPrestigePanel"));
    const std::string title = h.text("NewPrestigeTitle");
    const std::set<std::string> firstGroup{UIManager::getUpgTitle("dps"), UIManager::getUpgTitle("killExp"),
                                           UIManager::getUpgTitle("goldDrop")};
    EXPECT_TRUE(firstGroup.contains(title)) << title;
    EXPECT_EQ(h.text("PrestigeUnlockTotals"), "(1 / 16)");

    // The picked perk levels from its cell; the OK button closes the notice.
    h.tap("NewPrestigeOk");
    EXPECT_FALSE(h.shown("NewPrestigePanel"));
    PrestigeCell* picked = nullptr;
    for (PrestigeCell* c : menu().listCells)
        if (c->level() == 1) picked = c;
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(h.text(picked->gameObject().name() + "Title"), title);
    const double price = picked->useCost;
    tapInView(picked->gameObject().name() + "Buy");
    EXPECT_EQ(picked->level(), 2);
    EXPECT_EQ(gm.resPrestigePts, 1e7 - cost - price);
    EXPECT_EQ(h.text(picked->gameObject().name() + "Level"), "(Lv. 2)");
}

// The draw follows the groups: three perks at the start, one left at 15 unlocks, none below 0.
TEST_F(PerkPanel, TheDrawPicksOnlyOpenCandidates) {
    GameManager& gm = h.gm();
    const std::set<std::string> firstGroup{"dps", "killExp", "goldDrop"};
    std::set<std::string> drawn;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        setAllPerks(0);
        gm.resPrestigePts = 1e7;
        h.engine().random.setSeed(seed);
        redraw();
        menu().clickedUnlockNew();
        for (const auto& perk : GameManager::kPrestigeUnlocks)
            if (gm.*perk.level == 1) drawn.insert(perk.cellId);
    }
    EXPECT_EQ(drawn, firstGroup) << "all three drawn over 60 seeds, and nothing else";

    setAllPerks(1);
    gm.prestigeTechPts = 0;
    gm.resPrestigePts = 1e12;
    redraw();
    menu().clickedUnlockNew();
    EXPECT_EQ(gm.prestigeTechPts, 1) << "the one left";
    EXPECT_TRUE(h.shown("PrestigeUnlockMax"));
    EXPECT_FALSE(h.shown("PrestigeUnlock"));

    // A level below 0 that slipped past the loading's repair: locked, no candidate, no unlock.
    gm.prestigeTechPts = -1;
    redraw();
    EXPECT_TRUE(UIManager::isShown(cell("techPts").lockedPanel));
    EXPECT_TRUE(h.shown("PrestigeUnlock"));
    EXPECT_FALSE(h.interactable("PrestigeUnlock")) << "no candidate to draw";
    const double before = gm.resPrestigePts;
    menu().clickedUnlockNew();
    EXPECT_EQ(gm.resPrestigePts, before);
    EXPECT_EQ(gm.prestigeTechPts, -1);
}

// Clicks on a state that is gone pay nothing and only redraw.
TEST_F(PerkPanel, StaleClicksPayNothing) {
    GameManager& gm = h.gm();
    gm.resPrestigePts = 1e7;
    gm.prestigeAttSpeed = 3;
    redraw();
    ASSERT_TRUE(h.interactable("PrestigeUnlock"));
    gm.resPrestigePts = 10;  // spent elsewhere since the redraw
    menu().clickedUnlockNew();
    EXPECT_EQ(gm.getPrestigeUnlocksCount(), 1);
    EXPECT_EQ(gm.resPrestigePts, 10);
    EXPECT_FALSE(h.interactable("PrestigeUnlock")) << "redrawn";

    gm.resPrestigePts = 1e7;
    redraw();
    PrestigeCell& att = cell("attSpeed");
    gm.prestigeAttSpeed = att.maxLevel;  // levelled to the cap meanwhile
    att.clickedUpgButton();
    EXPECT_EQ(gm.prestigeAttSpeed, att.maxLevel);
    EXPECT_EQ(gm.resPrestigePts, 1e7);
    EXPECT_TRUE(UIManager::isShown(att.maxCover));

    // A boost priced for points that are gone, then for a slot rerolled since.
    openBoosts("dps", "gameSpeed", "tankCd");
    gm.resPrestigePts = 1e12;
    redraw();
    PrestigeTempCell& first = *menu().listTempCells[0];
    ASSERT_TRUE(first.upgButton->interactable);
    gm.resPrestigePts = 1.0;
    first.clickedUpgButton();
    EXPECT_EQ(gm.prestigeTempLevel1, 0);
    EXPECT_EQ(gm.resPrestigePts, 1.0);
    gm.resPrestigePts = 1e12;
    redraw();
    gm.prestigeTempType1 = "bossGold";
    first.clickedUpgButton();
    EXPECT_EQ(gm.prestigeTempLevel1, 0);
    EXPECT_EQ(gm.resPrestigePts, 1e12);

    // A reroll confirmed after the gems went elsewhere.
    gm.resGems = 15;
    redraw();
    menu().confirmRerollButton(2);
    gm.resGems = 14;
    menu().doReroll();
    EXPECT_EQ(gm.prestigeTempType2, "gameSpeed");
    EXPECT_EQ(gm.resGems, 14);

    // A reroll confirmed after its slot was replaced pays nothing and keeps the new boost.
    gm.resGems = 15;
    redraw();
    menu().confirmRerollButton(2);
    gm.prestigeTempType2 = "swarmCd";
    menu().doReroll();
    EXPECT_EQ(gm.prestigeTempType2, "swarmCd");
    EXPECT_EQ(gm.resGems, 15);
}

// The placed debuff commander's talent scales the shown amount, rounded half up in float:
// 10 x 3 x (1 + 0.25 x 2) = 45; 1 x 5 x 1.25 = 6.25 reads 6; a perk without a cell stays plain.
TEST_F(PerkPanel, ThePlacedDebuffCommanderScalesTheAmount) {
    GameManager& gm = h.gm();
    gm.prestigeDps = 3;
    gm.prestigeGoldDrop = 5;
    gm.prestigeAttSpeed = 4;
    Commander* debuff = h.towers().commanderDebuff;
    ASSERT_NE(debuff, nullptr);
    debuff->row6_col1 = 2;
    debuff->row7_col1 = 1;
    debuff->onPlaceNum = 0;
    redraw();
    EXPECT_EQ(cell("dps").descText->text, UIManager::getUpgDesc("dps", "30")) << "not placed";
    debuff->onPlaceNum = 11;
    redraw();
    EXPECT_EQ(cell("dps").descText->text, UIManager::getUpgDesc("dps", "45"));
    EXPECT_EQ(cell("goldDrop").descText->text, UIManager::getUpgDesc("goldDrop", "6"));
    EXPECT_EQ(cell("attSpeed").descText->text, UIManager::getUpgDesc("attSpeed", "4"));
    debuff->onPlaceNum = 0;
}

// A damaged stored level at or above the cap shows the cover at once, unpriced.
TEST_F(PerkPanel, AHugeStoredLevelShowsTheCoverWithoutPricing) {
    h.gm().prestigeDps = 2000000000;
    redraw();
    PrestigeCell& dps = cell("dps");
    EXPECT_TRUE(UIManager::isShown(dps.maxCover));
    EXPECT_FALSE(UIManager::isShown(&dps.upgButton->gameObject()));
    EXPECT_EQ(dps.levelText->text, "(Lv. 2000000000)");
}

TEST_F(PerkPanel, BoostsWaitForAllSixteenPerks) {
    GameManager& gm = h.gm();
    gm.resPrestigePts = 1e15;
    gm.resGems = 100;
    setAllPerks(1);
    gm.prestigeRepeatCards = 0;
    redraw();
    EXPECT_TRUE(h.shown("PrestigeTempCover"));
    const float coveredHeight = h.object("PrestigeContent").rect.sizeDelta.y;
    for (int n = 1; n <= 3; ++n) {
        EXPECT_FALSE(h.interactable("PrestigeTempCell" + std::to_string(n) + "Buy"));
        EXPECT_FALSE(h.interactable("PrestigeReroll" + std::to_string(n)));
    }
    EXPECT_EQ(h.color("PrestigeTempCell1Frame"), UIManager::colorWhite200a);
    gm.prestigeRepeatCards = 1;
    redraw();
    EXPECT_FALSE(h.shown("PrestigeTempCover"));
    EXPECT_EQ(h.object("PrestigeContent").rect.sizeDelta.y, coveredHeight - 80.0f);
    EXPECT_TRUE(h.interactable("PrestigeTempCell1Buy"));
    EXPECT_TRUE(h.interactable("PrestigeReroll1"));
}

TEST_F(PerkPanel, AmountsBuyUpToTheCapOrAsManyAsThePointsPay) {
    GameManager& gm = h.gm();
    gm.resPrestigePts = 1e12;
    openBoosts("dps", "spellDuration", "critDmg");
    gm.prestigeTempLevel2 = 3;
    tapInView("PrestigeAmount10");
    EXPECT_EQ(h.component<engine::Image>("PrestigeAmount10").sprite, h.ui().buttonBlue);
    EXPECT_EQ(h.component<engine::Image>("PrestigeAmount1").sprite, h.ui().buttonNight);
    EXPECT_EQ(h.text("PrestigeTempCell2BuyText").substr(h.text("PrestigeTempCell2BuyText").find('\n')),
              "\n<size=16><color=black><i>(x2)</i></color></size>");

    // Max with too few points for one level: that level's price, dimmed.
    gm.resPrestigePts = 1.0;
    tapInView("PrestigeAmountMax");
    EXPECT_EQ(menu().listTempCells[0]->levelsToUpgrade, 1);
    EXPECT_EQ(h.text("PrestigeTempCell1BuyText"), "<b>5.00M</b>\n<size=16><color=black><i>(x1)</i></color></size>");
    EXPECT_FALSE(h.interactable("PrestigeTempCell1Buy"));

    // x1 shows no amount line; a level below 0 keeps the button dimmed.
    gm.resPrestigePts = 1e12;
    gm.prestigeTempLevel3 = -3;
    tapInView("PrestigeAmount1");
    EXPECT_EQ(h.text("PrestigeTempCell1BuyText"), "<b>5.00M</b>");
    EXPECT_FALSE(h.interactable("PrestigeTempCell3Buy"));
}

TEST_F(PerkPanel, TheSixthFlagGrantsDivergentOnce) {
    GameManager& gm = h.gm();
    gm.resPrestigePts = 1e300;
    openBoosts("critDmg", "critChance", "dps");
    gm.tempPrestigeMax1 = gm.tempPrestigeMax2 = gm.tempPrestigeMax3 = gm.tempPrestigeMax4 = gm.tempPrestigeMax5 = true;
    gm.tempPrestigeMaxTemps = 5;
    tapInView("PrestigeAmount100");
    tapInView("PrestigeTempCell1Buy");  // critDmg jumps from 0 past 10, to its cap
    EXPECT_EQ(gm.prestigeTempLevel1, 25);
    EXPECT_TRUE(gm.tempPrestigeMax6);
    EXPECT_TRUE(gm.lbTitleDivergent);
    EXPECT_EQ(gm.lbTrackDivergent, 6);
    const auto divergentToasts = [&] {
        int n = 0;
        for (const Toast& t : h.toasts()) n += t.shown && t.desc.find("'Divergent'") != std::string::npos;
        return n;
    };
    EXPECT_EQ(divergentToasts(), 1);
    EXPECT_EQ(h.toasts()[0].icon, h.ui().mapPerkSprite);
    EXPECT_EQ(h.toasts()[0].bonusText, "+10%");
    tapInView("PrestigeTempCell2Buy");
    EXPECT_EQ(divergentToasts(), 1) << "the title is held: no second notice";
    EXPECT_EQ(gm.tempPrestigeMaxTemps, 5 + 1) << "no more flags once the title is held";
}

TEST_F(PerkPanel, TheRerollAsksNamingTheBoostThenSwapsItForANewOneAtLevelZero) {
    GameManager& gm = h.gm();
    gm.resGems = 15;
    const int spent = gm.statGemsSpent;
    openBoosts("dps", "gameSpeed", "tankCd");
    gm.prestigeTempLevel2 = 4;
    tapInView("PrestigeReroll2");
    ASSERT_TRUE(h.shown("RerollPrestigePanel"));
    EXPECT_EQ(h.text("RerollPrestigeDesc"),
              "Are you sure you want to spend <b><color=yellow>15 gems</color></b> to reroll <b>" +
                  UIManager::getUpgTitle("gameSpeed") + "</b>?");
    h.tap("RerollPrestigeConfirm");
    EXPECT_FALSE(h.shown("RerollPrestigePanel"));
    EXPECT_EQ(gm.prestigeTempType1, "dps");
    EXPECT_EQ(gm.prestigeTempType3, "tankCd");
    EXPECT_NE(gm.prestigeTempType2, "gameSpeed");
    EXPECT_NE(GameManager::findPrestigeTempBoost(gm.prestigeTempType2), nullptr);
    EXPECT_EQ(gm.prestigeTempLevel2, 0);
    EXPECT_EQ(gm.resGems, 0);
    EXPECT_EQ(gm.statGemsSpent, spent + 15);
    EXPECT_FALSE(h.interactable("PrestigeReroll1")) << "no gems left";

    // Cancel closes without paying; a slot outside 1..3 charges nothing.
    gm.resGems = 30;
    redraw();
    tapInView("PrestigeReroll1");
    h.tap("RerollPrestigeCancel");
    EXPECT_FALSE(h.shown("RerollPrestigePanel"));
    EXPECT_EQ(gm.resGems, 30);
    menu().confirmRerollButton(4);
    EXPECT_EQ(h.text("RerollPrestigeDesc"), "Are you sure you want to spend <b><color=yellow>15 gems</color></b> to reroll <b></b>?");
    menu().doReroll();
    EXPECT_EQ(gm.resGems, 30);
    EXPECT_TRUE(std::any_of(h.logLines().begin(), h.logLines().end(),
                            [](const std::string& l) { return l.find("no boost slot 4") != std::string::npos; }));
}

// Stored slots that are empty, unknown or repeated get a fresh boost at level 0, one warning each.
TEST_F(PerkPanel, DamagedBoostSlotsAreDrawnAgain) {
    GameManager& gm = h.gm();
    setAllPerks(1);
    gm.prestigeTempType1 = "dps";
    gm.prestigeTempType2 = "nonsense";
    gm.prestigeTempType3 = "dps";
    gm.prestigeTempLevel1 = 7;
    gm.prestigeTempLevel2 = gm.prestigeTempLevel3 = 5;
    const std::size_t logged = h.logLines().size();
    redraw();
    EXPECT_EQ(gm.prestigeTempType1, "dps");
    EXPECT_EQ(gm.prestigeTempLevel1, 7);
    const std::set<std::string> held{gm.prestigeTempType1, gm.prestigeTempType2, gm.prestigeTempType3};
    EXPECT_EQ(held.size(), 3u);
    EXPECT_NE(GameManager::findPrestigeTempBoost(gm.prestigeTempType2), nullptr);
    EXPECT_EQ(gm.prestigeTempLevel2, 0);
    EXPECT_EQ(gm.prestigeTempLevel3, 0);
    EXPECT_EQ(h.logLines().size(), logged + 2);

    // An empty first slot draws all three anew.
    gm.prestigeTempType1.clear();
    gm.prestigeTempLevel1 = 9;
    redraw();
    EXPECT_FALSE(gm.prestigeTempType1.empty());
    EXPECT_EQ(gm.prestigeTempLevel1, 0);
    EXPECT_EQ(std::set<std::string>({gm.prestigeTempType1, gm.prestigeTempType2, gm.prestigeTempType3}).size(), 3u);
}

TEST_F(PerkPanel, APrestigeRaisesTheBadgeWhileAPerkIsAffordableAndTheRedrawHidesIt) {
    GameManager& gm = h.gm();
    gm.resPrestigePts = 1e7;
    h.ui().exitMainMenu();
    h.frame();
    gm.doPrestige();
    EXPECT_TRUE(UIManager::isShown(h.ui().prestigePanelNotif));
    EXPECT_TRUE(UIManager::isShown(h.ui().upgPanelNotif));
    open();
    EXPECT_FALSE(UIManager::isShown(h.ui().prestigePanelNotif));

    setAllPerks(1);
    h.ui().exitMainMenu();
    h.frame();
    gm.doPrestige();
    EXPECT_FALSE(UIManager::isShown(h.ui().prestigePanelNotif)) << "all 16 unlocked";
}

// While shown, a second of real time brings the panel up to points that moved.
TEST_F(PerkPanel, TheOpenPanelFollowsThePointsOnceASecond) {
    GameManager& gm = h.gm();
    gm.resPrestigePts = 0;
    redraw();
    EXPECT_FALSE(h.interactable("PrestigeUnlock"));
    gm.resPrestigePts = 1e7;
    h.advance(0.5f);
    EXPECT_FALSE(h.interactable("PrestigeUnlock"));
    h.advance(0.6f);
    EXPECT_TRUE(h.interactable("PrestigeUnlock"));
}

// Stored levels below 0 load as 0, one warning naming each field, before the panel sees them.
TEST(PerkPanelStored, NegativeLevelsLoadAsZeroWithAWarningEach) {
    BattleHarness::Options o;
    o.startRecord = R"({"doneTut": true, "GameManagerData": {"prestigeDps": -1, "prestigeTempType2": "dps", "prestigeTempLevel2": -3}})";
    BattleHarness h(o);
    h.advanceUntilLoaded();
    EXPECT_EQ(h.gm().prestigeDps, 0);
    EXPECT_EQ(h.gm().prestigeTempLevel2, 0);
    for (const char* field : {"prestigeDps", "prestigeTempLevel2"}) {
        const auto warned = std::count_if(h.logLines().begin(), h.logLines().end(),
                                          [field](const std::string& l) { return l.find(field) != std::string::npos; });
        EXPECT_EQ(warned, 1) << field;
    }
}

// The back key closes the new-perk notice and the reroll question before the menu behind them.
TEST_F(PerkPanel, TheBackKeyClosesTheNoticeAndTheQuestionFirst) {
    h.gm().resGems = 15;
    openBoosts("dps", "gameSpeed", "tankCd");
    menu().confirmRerollButton(1);
    h.gm().resPrestigePts = 0;
    engine::setShown(menu().newUnlockPanel, true);
    h.pressKey(engine::Key::Escape);
    EXPECT_FALSE(h.shown("RerollPrestigePanel"));
    EXPECT_TRUE(h.shown("NewPrestigePanel"));
    h.pressKey(engine::Key::Escape);
    EXPECT_FALSE(h.shown("NewPrestigePanel"));
    EXPECT_TRUE(h.shown("UpgradesMainMenu"));
    EXPECT_EQ(h.gm().resGems, 15);
}

}  // namespace
