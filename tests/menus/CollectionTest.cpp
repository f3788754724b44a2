// The tower collection: its rarity sections stacked by their folds, the full cells in and out of
// the build picker, and which tower the tutorial lets either cell build.
#include <string>

#include <gtest/gtest.h>

#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/battle/TowerPlacement.h"
#include "_scripts/menus/TowerMenu.h"
#include "_scripts/menus/TowerMenuCellMax.h"
#include "_scripts/menus/TowerMenuCellMin.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "tests/support/BattleHarness.h"

namespace {

// Drives the collection by click handlers and taps, then reads the outcome from the scene's
// objects, the game's flags and the towers. The shared fixture starts with seed 1 and bee already
// on slot 3, so the building tests offer slot 4 as the place to fill. Opening the menu is a
// separate call, since a test may first have to hand out cards or choose a slot. The tutorial test
// makes a fixture of its own for each case, while the other tests inherit one.
struct Collection {
    Collection() {
        h.frame();
        h.placeTower("bee", 3);
    }
    TowerMenu& menu() { return h.component<TowerMenu>("TowerCollection"); }
    // The towers menu on its collection (it opens on the card decks).
    void open() {
        h.ui().clickedMainMenuButton(1);
        h.ui().clickedSubTabTowers(2);
    }
    float top(const std::string& section) { return h.object(section).rect.anchoredPosition.y; }
    BattleHarness h{{.seed = 1}};
};

class CollectionMenu : public ::testing::Test, protected Collection {};

// The canvas is y-down: a section's top stands its offset below the content's top.
TEST_F(CollectionMenu, SectionsStackByTheirFolds) {
    open();
    EXPECT_FLOAT_EQ(top("CommonMax"), 1.0f);
    // An unfolded section takes 1076 units and the first starts at 1, so the second stands at 1 +
    // 1076 = 1077. All eight with 16 units over make a content of 8624.
    EXPECT_FLOAT_EQ(top("UncommonMax"), 1077.0f);
    EXPECT_FLOAT_EQ(h.object("TowerListContent").rect.sizeDelta.y, 8 * 1076.0f + 16.0f);

    menu().clickedMinMaxButton(1);
    menu().clickedMinMaxButton(3);
    EXPECT_TRUE(h.gm().minimizeCommon);
    EXPECT_TRUE(h.shown("CommonMin"));
    EXPECT_FALSE(h.shown("CommonMax"));
    // A folded section takes 310 units instead of 1076: Uncommon rises to 1 + 310 = 311, Rare
    // stands at 1387 and Epic, below the folded Rare, at 1697. Each fold takes 766 off the
    // content: 8624 - 2 * 766 = 7092.
    EXPECT_FLOAT_EQ(top("UncommonMax"), 311.0f);
    EXPECT_FLOAT_EQ(top("RareMin"), 311.0f + 1076.0f);
    EXPECT_FLOAT_EQ(top("EpicMax"), 311.0f + 1076.0f + 310.0f);
    EXPECT_FLOAT_EQ(h.object("TowerListContent").rect.sizeDelta.y, 2 * 310.0f + 6 * 1076.0f + 16.0f);

    menu().clickedMinMaxButton(9);  // no rarity: only a redraw
    EXPECT_TRUE(h.gm().minimizeCommon);
    // Common is folded by now, so its flag staying true shows that the click was ignored.
    h.data().doneTut = false;
    menu().clickedMinMaxButton(1);
    EXPECT_TRUE(h.gm().minimizeCommon) << "folds wait for the tutorial's end";
}

TEST_F(CollectionMenu, AFullCellShowsItsTowerAndBuildsOnlyInThePicker) {
    TowerManager& towers = h.towers();
    // Given before the menu opens, so the cells are drawn with these two owned; bat gets no card
    // here and shows its locked part.
    towers.bird->cards = 1;
    towers.rabbit->cards = 1;
    open();
    const std::string bee = "TowerMenuCellMax_bee", bird = "TowerMenuCellMax_bird", bat = "TowerMenuCellMax_bat";
    EXPECT_EQ(h.text(bee + "Name"), "Bee");
    EXPECT_EQ(h.text(bee + "Level"), "(Lv. 1)");
    EXPECT_EQ(h.text(bee + "Skills"), "Pierce Shot I\nBerserk I");
    // Searching back from position 0 can match only at the front, so this is a prefix test that
    // leaves the number open.
    EXPECT_EQ(h.text(bee + "Speed").rfind("Speed: <color=lime>", 0), 0u);
    EXPECT_TRUE(h.shown(bee + "Active")) << "on slot 3";
    EXPECT_TRUE(h.shown(bee + "InfoBig"));
    for (const char* part : {"Build", "Built", "InfoSmall"}) EXPECT_FALSE(h.shown(bee + part)) << part;
    EXPECT_TRUE(h.shown(bat + "Locked"));
    EXPECT_FALSE(h.shown(bat + "Unlocked"));
    EXPECT_EQ(h.text(bat + "LockedName"), "Bat");

    h.ui().exitMainMenu();
    towers.selectedPlacement = towers.towerSlot(4);
    h.ui().clickedMainMenuButton(1);
    // Set between the two clicks, so the collection opens as a picker with slot 4 already chosen.
    h.ui().isTowerBuildMenu = true;
    h.ui().clickedSubTabTowers(2);
    EXPECT_TRUE(h.shown(bee + "Built"));
    EXPECT_FALSE(h.shown(bee + "Build"));
    EXPECT_TRUE(h.shown(bird + "Build"));
    EXPECT_TRUE(h.shown(bird + "InfoSmall"));
    // The tutorial's two towers stand side by side at the top, their Build buttons in view.
    for (const char* part : {"TowerMenuCellMax_beeBuilt", "TowerMenuCellMax_rabbitBuild"}) {
        EXPECT_TRUE(h.shown(part)) << part;
        // Has to come before the scroll to bird's button, which may move these two out of view.
        EXPECT_TRUE(h.inViewport(part)) << part;
    }
    EXPECT_FALSE(h.shown(bird + "InfoBig"));
    h.scrollIntoView(bird + "Build");
    h.tap(bird + "Build");
    EXPECT_EQ(towers.bird->onPlaceNum, 4);
}

// One rule for both cells: during the tutorial only Bee builds at its step, then only Rabbit.
TEST(CollectionTutorial, OnlyTheStepsTowerBuilds) {
    struct Case {
        const char* step;
        const char* tower;
        bool builds;
    };
    const Case cases[] = {
        {"build tower 1", "bird", false}, {"build tower 1", "rabbit", false},
        {"build tower 2", "rabbit", true}, {"build tower 2", "bird", false}, {"place tower 2", "rabbit", false},
    };
    for (bool compact : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.step) + " " + c.tower + (compact ? " compact" : " full"));
            Collection g;
            TowerManager& towers = g.h.towers();
            // With a card for every tower, a refusal comes from the tutorial step and not from a
            // tower the player lacks.
            for (Tower* t : towers.allTowers) t->cards = 1;
            towers.selectedPlacement = towers.towerSlot(4);
            g.open();
            g.h.data().doneTut = false;
            g.h.ui().doTutorial(c.step);
            g.h.ui().isTowerBuildMenu = true;
            const std::string id = c.tower;
            // Read from the full cell in compact runs too, so both kinds of cell are judged by the
            // same tower.
            Tower* tower = g.h.component<TowerMenuCellMax>("TowerMenuCellMax_" + id).thisTower;
            ASSERT_NE(tower, nullptr);
            if (compact) {
                // The handler is called directly, so the rule is tested even where the button
                // would be hidden.
                g.h.component<TowerMenuCellMin>("TowerMenuCellMin_" + id).clickedButton();
            } else {
                g.h.component<TowerMenuCellMax>("TowerMenuCellMax_" + id).clickedBuild();
            }
            EXPECT_EQ(tower->onPlaceNum == 4, c.builds);
        }
    }
}

}  // namespace
