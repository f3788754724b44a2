// The tower details panel's tabs: the attribute rows, the skill rows and their layout, the
// targeting check boxes, the range slider's deferred change, the pets tab, the type's colours and
// every opener.
#include <algorithm>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "_scripts/battle/TowerCharInfo.h"
#include "_scripts/battle/TowerUpgradePanel.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Outline.h"
#include "platform/Culture.h"
#include "tests/menus/details/DetailsScene.h"
#include "tests/support/Contrast.h"

namespace {

class DetailsTabs : public ::testing::Test, public DetailsScene {};

TEST_F(DetailsTabs, AttributeRowsByEvolution) {
    struct Case {
        int rarity, evolveLvl;
        const char *speed1, *speed2, *chance1, *chance2, *skill2, *dps1, *dps2;
    };
    // Speed 4 %, crit chance 2 and skill power 10 a step, up to ten steps; the next column reads
    // "max" once it adds nothing. DPS is 100 x L^2 x rarity below evolution 40, and past 100,000
    // in the next column both columns take the short form.
    for (const Case c : {Case{1, 1, "+0%", "+4%", "+0%", "+2%", "+10%", "+0%", "+400%"},
                         Case{1, 10, "+36%", "+40%", "+18%", "+20%", "+100%", "+10,000%", "+12,100%"},
                         Case{1, 11, "+40%", "<i>max</i>", "+20%", "<i>max</i>", "<i>max</i>", "+12,100%", "+14,400%"},
                         Case{8, 10, "+36%", "+40%", "+18%", "+20%", "+100%", "+80,000%", "+96,800%"},
                         Case{8, 11, "+40%", "<i>max</i>", "+20%", "<i>max</i>", "<i>max</i>", "+96.80K%", "+115.20K%"}}) {
        SCOPED_TRACE("rarity " + std::to_string(c.rarity) + ", evolution " + std::to_string(c.evolveLvl));
        Tower& t = ofRarity(c.rarity);
        t.evolveLvl = c.evolveLvl;
        open(t, 2);
        EXPECT_EQ(h.text("TowerDetailsAttrSpeed1"), c.speed1);
        EXPECT_EQ(h.text("TowerDetailsAttrSpeed2"), c.speed2);
        EXPECT_EQ(h.text("TowerDetailsAttrCritChance1"), c.chance1);
        EXPECT_EQ(h.text("TowerDetailsAttrCritChance2"), c.chance2);
        EXPECT_EQ(h.text("TowerDetailsAttrSkill2"), c.skill2);
        EXPECT_EQ(h.text("TowerDetailsAttrDps1"), c.dps1);
        EXPECT_EQ(h.text("TowerDetailsAttrDps2"), c.dps2);
        const bool max = std::string(c.speed2) == "<i>max</i>";
        EXPECT_EQ(h.color("TowerDetailsAttrSpeed2"), max ? UIManager::white : UIManager::yellow);
    }
}

TEST_F(DetailsTabs, SkillRowsEmptyBoxesRestoreAndAlwaysActive) {
    open(bee);
    const float statsAt = panel().statsPanelPosInit, cardsAt = panel().cardsPanelPosInit;
    // Bee has two skills: boxes 3 and 4 go and the boxes below move up by 2 x 112.
    EXPECT_FALSE(h.shown("TowerDetailsSkill3"));
    EXPECT_FALSE(h.shown("TowerDetailsSkill4"));
    EXPECT_EQ(h.object("TowerDetailsStats").rect.anchoredPosition.y, statsAt - 224.0f);
    EXPECT_EQ(h.object("TowerDetailsCards").rect.anchoredPosition.y, cardsAt - 224.0f);
    EXPECT_EQ(h.object("TowerDetailsGeneralContent").rect.sizeDelta.y, panel().contentSizeInit - 224.0f);

    // Bird: a skill with a cooldown and one that is always active.
    Tower& bird = h.placeTower("bird", 5);
    bird.skillBossOnly1 = true;
    open(bird);
    EXPECT_EQ(h.text("TowerDetailsSkillCooldown1"),
              "Cooldown: <b><color=cyan>" + platform::Culture::format(bird.getSkillCooldownTime(1), "f1") + "s</color></b>");
    EXPECT_TRUE(h.interactable("TowerDetailsSkillBossOnlyButton1"));
    EXPECT_TRUE(h.shown("TowerDetailsSkillBossOnlyCheck1"));
    EXPECT_EQ(h.text("TowerDetailsSkillCooldown2"), "Cooldown: <b><color=cyan>always active</color></b>");
    EXPECT_FALSE(h.interactable("TowerDetailsSkillBossOnlyButton2"));
    EXPECT_EQ(h.color("TowerDetailsSkillBossOnlyButton2"), UIManager::colorWhite125a);
    h.tap("TowerDetailsSkillBossOnlyButton1");
    EXPECT_FALSE(bird.skillBossOnly1);
    EXPECT_FALSE(h.shown("TowerDetailsSkillBossOnlyCheck1"));

    // Bomb: three skills (the layout moves by 112 only) and a restoring one whose cooldown shows
    // but whose boss-only button is dead.
    Tower& bomb = h.placeTower("bomb", 6);
    open(bomb);
    EXPECT_TRUE(h.shown("TowerDetailsSkill3"));
    EXPECT_EQ(h.object("TowerDetailsStats").rect.anchoredPosition.y, statsAt - 112.0f);
    EXPECT_EQ(h.text("TowerDetailsSkillTitle3"), "Restore I");
    EXPECT_NE(h.text("TowerDetailsSkillCooldown3").find("s</color>"), std::string::npos);
    EXPECT_FALSE(h.interactable("TowerDetailsSkillBossOnlyButton3"));
}

TEST_F(DetailsTabs, TheTargetingCheckBoxes) {
    // Closed by the manager: a tap on the hidden close button would land on whatever lies under it.
    h.towers().closeUpgradePanel();
    h.tap("ForestSlot3");  // the level-up panel shows with the details
    open(bee, 4);
    const char* marks[] = {"TowerDetailsCheckFurthest", "TowerDetailsCheckClosest", "TowerDetailsCheckStrongest",
                           "TowerDetailsCheckWeakest"};
    const char* boxes[] = {"TowerDetailsCheckBoxFurthest", "TowerDetailsCheckBoxClosest", "TowerDetailsCheckBoxStrongest",
                           "TowerDetailsCheckBoxWeakest"};
    for (int priority : {2, 3, 1, 0}) {
        h.tap(boxes[priority]);
        EXPECT_EQ(bee.targetPriority, priority);
        for (int m = 0; m < 4; ++m) EXPECT_EQ(h.shown(marks[m]), m == priority) << priority;
    }
    h.tap("TowerDetailsCheckBoxBosses");
    EXPECT_TRUE(bee.targetFocusBosses);
    EXPECT_TRUE(h.shown("TowerDetailsCheckBosses"));
    h.tap("TowerDetailsCheckBoxBosses");
    EXPECT_FALSE(bee.targetFocusBosses);
    // Skill support also redraws the shown level-up panel, whose next-level line reads it.
    ASSERT_TRUE(h.shown("SelectedTowerPanel"));
    h.tap("TowerDetailsCheckBoxSupport");
    EXPECT_TRUE(bee.targetSkillSupport);
    EXPECT_TRUE(h.shown("TowerDetailsCheckSupport"));
    EXPECT_EQ(h.text("SelectedTowerDpsNextText"), "<i><color=black>(Skill Support)</color></i>");
}

// The slider changes only rangeAdj and its text while the panel shows; combat sees the new range
// when it closes, and only if the slider moved. Another tower opened meanwhile takes the change
// with it first.
TEST_F(DetailsTabs, TheRangeChangeWaitsForTheClose) {
    engine::GameObject& details = h.object("TowerDetailsPanel");
    bee.evolveLvl = 6;  // a range bonus for the slider to leave out
    bee.updStats();
    const float full = bee.useRange;
    open(bee, 4);
    EXPECT_EQ(h.text("TowerDetailsRangeMaxText"), platform::Culture::format(bee.getRange(false, 1.0f), "f2") + "m");
    h.dragSlider("TowerDetailsRangeSlider", 0.0f);
    EXPECT_EQ(bee.rangeAdj, 0.0f);
    EXPECT_EQ(h.text("TowerDetailsRangeCurrText"), h.text("TowerDetailsRangeMinText"));
    EXPECT_EQ(bee.useRange, full);
    h.pressKey(engine::Key::Escape);
    EXPECT_FALSE(details.activeSelf());
    EXPECT_EQ(bee.useRange, bee.getRange(false, 0.0f));
    EXPECT_LT(bee.useRange, full);

    // Closed without a move: nothing is recalculated.
    bee.useRange = 123.0f;
    open(bee, 4);
    details.setActive(false);
    EXPECT_EQ(bee.useRange, 123.0f);

    Tower& rabbit = h.placeTower("rabbit", 4);
    bee.useRange = 123.0f;
    open(bee, 4);
    h.dragSlider("TowerDetailsRangeSlider", 1.0f);
    rabbit.useRange = 456.0f;
    TowerDetailsPanel::openFor(&rabbit);
    EXPECT_EQ(bee.useRange, full);
    EXPECT_EQ(panel().selectedTower, &rabbit);
    EXPECT_EQ(h.text("TowerDetailsName"), rabbit.towerCharInfo->towerName);
    details.setActive(false);
    EXPECT_EQ(rabbit.useRange, 456.0f);
}

TEST_F(DetailsTabs, ThePetsTabTitleBadgeAndGuideBox) {
    struct Case {
        const char* id;
        const char* title;
    };
    for (const Case c : {Case{"bee", "Pets <color=#800000>(Damage)</color>"}, Case{"rabbit", "Pets <color=cyan>(Support)</color>"},
                         Case{"bomb", "Pets <color=yellow>(Special)</color>"}}) {
        open(tower(c.id), 3);
        EXPECT_EQ(h.text("TowerDetailsPetsTitle"), c.title);
    }
    h.gm().petFaqIsMinimized = false;
    open(bee, 3);
    float cells = 0.0f;
    for (int n = 1; n <= 6; ++n) cells += h.object("petCell" + std::to_string(n)).rect.sizeDelta.y;
    EXPECT_TRUE(h.shown("TowerDetailsPetFaqMax"));
    EXPECT_EQ(h.object("TowerDetailsPetsContent").rect.sizeDelta.y, 70.0f + cells + 1610.0f);
    EXPECT_EQ(h.object("TowerDetailsPetFaqMax").rect.anchoredPosition.y, 60.0f + cells + 60.0f);
    h.scrollIntoView("TowerDetailsPetFaqMaxText");  // the guide's text runs below the tab's bottom
    h.tap("TowerDetailsPetFaqMaxFold");
    EXPECT_TRUE(h.gm().petFaqIsMinimized);
    EXPECT_TRUE(h.shown("TowerDetailsPetFaqMin"));
    EXPECT_FALSE(h.shown("TowerDetailsPetFaqMax"));
    EXPECT_EQ(h.object("TowerDetailsPetsContent").rect.sizeDelta.y, 70.0f + cells + 160.0f);
    EXPECT_FALSE(h.shown("TowerDetailsNotifPets"));
    // The guide button leaves the details for the main menus.
    h.tap("TowerDetailsPetFaqMinGuide");
    EXPECT_FALSE(h.shown("TowerDetailsPanel"));
}

// The type's colours run from dark red (damage) to yellow (special) on the dark panel: each reads,
// by itself or by its light edge.
TEST_F(DetailsTabs, TheTypeAndThePetsTitleReadOnThePanelForEveryType) {
    const engine::Color panelColour = contrast::drawnBackground(h, "TowerDetailsPanel");
    for (int type = 1; type <= 4; ++type) {
        SCOPED_TRACE(type);
        const auto& all = h.towers().allTowers;
        Tower& ofType = **std::find_if(all.begin(), all.end(), [&](const Tower* t) { return t->towerInfo.towerType == type; });
        for (const auto& [tab, text] : {std::pair{1, "TowerDetailsTypeText"}, std::pair{3, "TowerDetailsPetsTitle"}}) {
            open(ofType, tab);
            for (const engine::Color fill : contrast::coloursOf(h, text))
                EXPECT_EQ(contrast::misread(fill, panelColour, h.object(text).getComponent<engine::Outline>()), "") << text;
        }
        const engine::Color icon = h.color("TowerDetailsTypeIcon");
        EXPECT_EQ(contrast::misread(icon, panelColour, h.object("TowerDetailsTypeIcon").getComponent<engine::Outline>()), "");
    }
}

TEST_F(DetailsTabs, EveryOpenerSetsTheTowerFirst) {
    // The double tap on a placed tower.
    h.tap("ForestSlot3");
    h.tap("ForestSlot3");
    ASSERT_TRUE(h.shown("TowerDetailsPanel"));
    EXPECT_EQ(panel().selectedTower, &bee);
    EXPECT_EQ(h.text("TowerDetailsName"), bee.towerCharInfo->towerName);
    h.ui().exitMainMenu();
    EXPECT_FALSE(h.shown("TowerDetailsPanel"));

    // The level-up panel's info button, which opens nothing before the tutorial is done.
    h.advance(0.5f);
    h.tap("ForestSlot3");
    ASSERT_TRUE(h.shown("SelectedTowerInfoButton"));
    h.data().doneTut = false;
    h.towers().clickedInfoButton();
    EXPECT_FALSE(h.shown("TowerDetailsPanel"));
    h.data().doneTut = true;
    h.tap("SelectedTowerInfoButton");
    EXPECT_TRUE(h.shown("TowerDetailsPanel"));
    h.tap("TowerDetailsClose");
    EXPECT_FALSE(h.shown("TowerDetailsPanel"));

    // The one opener the collection and the deck result call; nothing without a tower.
    TowerDetailsPanel::openFor(nullptr);
    EXPECT_FALSE(h.shown("TowerDetailsPanel"));
    TowerDetailsPanel::openFor(&tower("bird"));
    EXPECT_EQ(panel().selectedTower, &tower("bird"));
}

}  // namespace
