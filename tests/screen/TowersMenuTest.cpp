// The towers menu on the game's scene: its tab and sub-tab, what the tutorial lets through, the
// tower list's compact cells and the list as the build picker.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/battle/TowerPlacement.h"
#include "_scripts/menus/TowerMenuCellMin.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/support/BattleHarness.h"

namespace {

// A new game as the tutorial's first build leaves it: bee, the one tower owned, on slot 3.
struct NewGame {
    NewGame() : h({.seed = 1}) {
        h.frame();
        h.placeTower("bee", 3);
    }
    const std::string& tabSprite() { return h.component<engine::Image>("TowersTab").sprite; }
    const std::string& listTabSprite() { return h.component<engine::Image>("TowersViewTab").sprite; }
    BattleHarness h;
};

class TowersMenu : public ::testing::Test, protected NewGame {};

TEST_F(TowersMenu, TheTabTogglesItsMenu) {
    UIManager& ui = h.ui();
    h.tap("TowersTab");
    EXPECT_TRUE(h.shown("TowersMainMenu"));
    EXPECT_EQ(tabSprite(), ui.buttonBlue);
    h.tap("TowersTab");
    EXPECT_FALSE(h.shown("TowersMainMenu"));
    EXPECT_EQ(tabSprite(), ui.buttonBrown);

    // Another menu's number (no other menu exists yet) closes the open one and everything it set.
    ui.clickedMainMenuButton(1);
    ui.isTowerBuildMenu = true;
    ui.clickedMainMenuButton(2);
    EXPECT_FALSE(h.shown("TowersMainMenu"));
    EXPECT_FALSE(ui.isTowerBuildMenu);
    EXPECT_EQ(tabSprite(), ui.buttonBrown);

    ui.clickedMainMenuButton(1);
    h.tap("TowersMenuClose");
    EXPECT_FALSE(h.shown("TowersMainMenu"));
}

TEST_F(TowersMenu, SubTabsShowTheirPanelOnly) {
    UIManager& ui = h.ui();
    ui.clickedMainMenuButton(1);
    EXPECT_TRUE(h.shown("TowersViewPanel")) << "the menu opens on the tower list";
    ui.clickedSubTabTowers(1);  // the card decks, which have no panel yet
    EXPECT_FALSE(h.shown("TowersViewPanel"));
    EXPECT_EQ(listTabSprite(), ui.buttonNight);
    h.tap("TowersViewTab");
    EXPECT_TRUE(h.shown("TowersViewPanel"));
    EXPECT_EQ(listTabSprite(), ui.buttonBlue);
    ui.clickedSubTabTowers(4);
    EXPECT_FALSE(h.shown("TowersViewPanel"));
    EXPECT_EQ(listTabSprite(), ui.buttonNight);
}

// Before the tutorial is done each operation acts only at its steps, and some move the tutorial on.
TEST(TowersMenuTutorial, OnlyTheStepsThatNeedTheMenusGetThrough) {
    struct Case {
        const char* step;
        std::function<void(UIManager&)> act;
        bool menuShownBefore;
        bool menuShownAfter;
        std::string stepAfter;
    };
    auto tab = [](UIManager& ui) { ui.clickedMainMenuButton(1); };
    auto exitMenus = [](UIManager& ui) { ui.exitMainMenu(); };
    const Case cases[] = {
        {"place tower 1", tab, false, false, "place tower 1"},
        {"build tower 1", tab, false, true, "build tower 1"},
        {"build tower 2", tab, false, true, "build tower 2"},
        {"unlock towers 1", tab, false, true, "unlock towers 2"},
        {"build tower 1", [](UIManager& ui) { ui.clickedMainMenuButton(2); }, false, false, "build tower 1"},
        {"build tower 1", exitMenus, true, true, "build tower 1"},
        {"unlock towers 2", exitMenus, true, true, "unlock towers 2"},
        {"spawn enemies", exitMenus, true, false, "spawn enemies"},
        {"aura effects", exitMenus, true, false, "aura effects"},
        {"unlock towers 4", exitMenus, true, false, "place tower 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.step));
        NewGame g;
        UIManager& ui = g.h.ui();
        if (c.menuShownBefore) ui.clickedMainMenuButton(1);
        g.h.data().doneTut = false;
        ui.doTutorial(c.step);
        c.act(ui);
        EXPECT_EQ(g.h.shown("TowersMainMenu"), c.menuShownAfter);
        EXPECT_EQ(ui.tutStep, c.stepAfter);
    }
}

TEST(TowersMenuTutorial, TheCardDeckStepOpensTheDeckSubTab) {
    NewGame g;
    UIManager& ui = g.h.ui();
    ui.clickedMainMenuButton(1);
    ui.exitMainMenu();
    g.h.data().doneTut = false;
    ui.doTutorial("unlock towers 1");
    ui.clickedMainMenuButton(1);
    EXPECT_TRUE(g.h.shown("TowersMainMenu"));
    EXPECT_FALSE(g.h.shown("TowersViewPanel")) << "the card decks' sub-tab, not the list";
    EXPECT_EQ(g.listTabSprite(), ui.buttonNight);
}

TEST(TowersMenuTutorial, SubTabsAndCloseButtonsWaitForTheirSteps) {
    struct Case {
        const char* step;
        bool subTabActs;
        bool closeActs;
        std::string stepAfterClose;
    };
    for (const Case& c : {Case{"place tower 1", false, false, "place tower 1"},
                          Case{"build tower 1", true, false, "build tower 1"},
                          Case{"unlock towers 2", true, false, "unlock towers 2"},
                          Case{"build tower 2", true, false, "build tower 2"},
                          Case{"unlock towers 3", false, true, "unlock towers 4"}}) {
        SCOPED_TRACE(std::string(c.step));
        NewGame g;
        UIManager& ui = g.h.ui();
        ui.clickedMainMenuButton(1);
        g.h.data().doneTut = false;
        ui.doTutorial(c.step);
        ui.clickedSubTabTowers(4);
        EXPECT_EQ(!g.h.shown("TowersViewPanel"), c.subTabActs);
        engine::GameObject& panel = g.h.engine().activeScene().createObject("resultPanel");
        ui.clickedExitButton(&panel);
        EXPECT_EQ(!panel.activeSelf(), c.closeActs);
        EXPECT_EQ(ui.tutStep, c.stepAfterClose);
    }
}

// Cell k shows the roster's tower k: an owned tower with its numbers, a locked one greyed.
TEST_F(TowersMenu, TheListDrawsEachTowerInRosterOrder) {
    h.ui().clickedMainMenuButton(1);
    const TowerManager& towers = h.towers();
    for (int k = 0; k < 40; ++k)
        ASSERT_EQ(h.component<TowerMenuCellMin>("TowerMenuCellMin" + std::to_string(k + 1)).thisTower,
                  towers.allTowers[static_cast<std::size_t>(k)]);

    // Cell 1 is bee: owned, on the board.
    EXPECT_EQ(h.text("TowerMenuCellMin1Name"), "Bee");
    EXPECT_EQ(h.component<engine::Text>("TowerMenuCellMin1Name").color, UIManager::white);
    EXPECT_EQ(h.text("TowerMenuCellMin1Level"), "Lv. 1");
    const Tower& bee = *towers.bee;
    EXPECT_EQ(h.text("TowerMenuCellMin1Dps"), UIManager::shortNumber(towers.bee->getDps(true, false, bee.levelDps)));
    EXPECT_EQ(h.component<engine::Image>("TowerMenuCellMin1").sprite, h.ui().frameCommon);
    EXPECT_EQ(h.component<engine::Image>("TowerMenuCellMin1Icon").sprite, "tower_bee_1");
    EXPECT_TRUE(h.shown("TowerMenuCellMin1Active"));
    EXPECT_FALSE(h.shown("TowerMenuCellMin1Lock"));

    // Cell 2 is bird: no card yet.
    EXPECT_EQ(h.text("TowerMenuCellMin2Name"), "Bird");
    EXPECT_EQ(h.component<engine::Text>("TowerMenuCellMin2Name").color, UIManager::colorDisabledText);
    EXPECT_EQ(h.component<engine::Image>("TowerMenuCellMin2").sprite, h.ui().frameBlack);
    EXPECT_EQ(h.component<engine::Image>("TowerMenuCellMin2Icon").color, UIManager::colorGrey128a);
    EXPECT_TRUE(h.shown("TowerMenuCellMin2Lock"));
    for (const char* part : {"Level", "Dps", "Type", "Evolve", "Active"})
        EXPECT_FALSE(h.shown(std::string("TowerMenuCellMin2") + part)) << part;

    // Drawn again each time it shows: a card since is there.
    h.ui().exitMainMenu();
    towers.bird->cards = 1;
    h.ui().clickedMainMenuButton(1);
    EXPECT_FALSE(h.shown("TowerMenuCellMin2Lock"));
    EXPECT_TRUE(h.shown("TowerMenuCellMin2Level"));
}

// In the picker a tap on an owned tower that stands nowhere builds it on the chosen slot; a placed
// or locked tower, or a tap outside the picker, builds nothing.
TEST_F(TowersMenu, ThePickerBuildsAnOwnedTowerThatIsNotPlaced) {
    TowerManager& towers = h.towers();
    TowerPlacement* slot4 = towers.towerSlot(4);
    ASSERT_NE(slot4, nullptr);
    towers.bird->cards = 1;
    auto openPicker = [&] {
        towers.selectedPlacement = slot4;
        h.ui().clickedMainMenuButton(1);
        h.ui().isTowerBuildMenu = true;
        h.ui().clickedSubTabTowers(2);
    };

    h.ui().clickedMainMenuButton(1);
    h.tap("TowerMenuCellMin2");
    EXPECT_EQ(towers.bird->onPlaceNum, 0) << "outside the picker";
    h.ui().exitMainMenu();

    openPicker();
    h.tap("TowerMenuCellMin1");  // bee, on slot 3
    h.tap("TowerMenuCellMin3");  // rabbit, no card
    EXPECT_EQ(towers.bee->onPlaceNum, 3);
    EXPECT_EQ(towers.rabbit->onPlaceNum, 0);
    EXPECT_EQ(slot4->thisTower, nullptr);

    h.tap("TowerMenuCellMin2");
    EXPECT_EQ(towers.bird->onPlaceNum, 4);
    EXPECT_EQ(slot4->thisTower, towers.bird);
    EXPECT_FALSE(h.shown("TowersMainMenu")) << "the build closes the menu";
}

}  // namespace

// The tower list is taller than its view: what lies outside the viewport takes no taps until the
// list is scrolled, by a drag or by the wheel over it.
TEST_F(TowersMenu, CellsOutsideTheViewTakeNoTapsUntilScrolledIn) {
    h.ui().clickedMainMenuButton(1);
    h.frame();
    int taps13 = 0, taps40 = 0;
    h.component<engine::Button>("TowerMenuCellMin13").onClick.addListener([&] { ++taps13; });
    h.component<engine::Button>("TowerMenuCellMin40").onClick.addListener([&] { ++taps40; });
    ASSERT_FALSE(h.inViewport("TowerMenuCellMin13"));
    ASSERT_LT(h.screenPointOf("TowerMenuCellMin13").y, h.engine().screenSize.y) << "below the view, still on the screen";
    h.tap("TowerMenuCellMin13");
    EXPECT_EQ(taps13, 0);
    EXPECT_FALSE(h.shown("TowersMainMenu")) << "the board under the hidden cell took the tap, which closes the menu";
    h.ui().clickedMainMenuButton(1);

    h.scrollIntoView("TowerMenuCellMin13");
    EXPECT_TRUE(h.inViewport("TowerMenuCellMin13"));
    EXPECT_EQ(taps13, 0) << "the drag is not a tap";
    h.tap("TowerMenuCellMin13");
    EXPECT_EQ(taps13, 1);

    h.scrollIntoView("TowerMenuCellMin40");  // the end of the list, several strokes away
    EXPECT_TRUE(h.inViewport("TowerMenuCellMin40"));
    h.tap("TowerMenuCellMin40");
    EXPECT_EQ(taps40, 1);

    const auto& list = h.component<engine::ScrollRect>("TowerCollection");
    h.wheel("TowerCollection", 1.0f);
    EXPECT_GT(list.verticalNormalizedPosition(), 0.0f);
    h.wheel("TowerCollection", 100.0f);
    EXPECT_FLOAT_EQ(list.verticalNormalizedPosition(), 1.0f) << "the wheel brings the top back";
    EXPECT_FALSE(h.inViewport("TowerMenuCellMin40"));
    h.tap("TowerMenuCellMin40");
    EXPECT_EQ(taps40, 1);
}
