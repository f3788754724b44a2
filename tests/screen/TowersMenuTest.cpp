// The towers menu on the game's scene: its tab and sub-tab, what the tutorial lets through, the
// tower list's compact cells and the list as the build picker.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/battle/TowerPlacement.h"
#include "_scripts/menus/TowerMenu.h"
#include "_scripts/menus/TowerMenuCellMin.h"
#include "_scripts/record/GameManager.h"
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
    EXPECT_TRUE(h.shown("TowersUnlockPanel")) << "the menu opens on its first sub-tab, the card decks";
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
    ui.clickedSubTabTowers(2);
    ui.exitMainMenu();
    g.h.data().doneTut = false;
    ui.doTutorial("unlock towers 1");
    ui.clickedMainMenuButton(1);
    EXPECT_TRUE(g.h.shown("TowersMainMenu"));
    EXPECT_TRUE(g.h.shown("TowersUnlockPanel"));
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
        ui.clickedSubTabTowers(2);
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

// Folded, each rarity shows its compact cells: an owned tower with its numbers, a locked one greyed.
TEST_F(TowersMenu, CompactCellsDrawOwnedAndLockedTowers) {
    for (bool GameManager::*fold : {&GameManager::minimizeCommon, &GameManager::minimizeRare}) h.gm().*fold = true;
    h.ui().clickedMainMenuButton(1);
    h.ui().clickedSubTabTowers(2);
    const TowerManager& towers = h.towers();
    EXPECT_EQ(h.component<TowerMenuCellMin>("TowerMenuCellMin_bee").thisTower, towers.bee);
    EXPECT_EQ(h.component<TowerMenuCellMin>("TowerMenuCellMin_bat").thisTower, towers.bat);

    // Bee: owned, on the board.
    EXPECT_EQ(h.text("TowerMenuCellMin_beeName"), "Bee");
    EXPECT_EQ(h.component<engine::Text>("TowerMenuCellMin_beeName").color, UIManager::white);
    EXPECT_EQ(h.text("TowerMenuCellMin_beeLevel"), "Lv. 1");
    const Tower& bee = *towers.bee;
    EXPECT_EQ(h.text("TowerMenuCellMin_beeDps"), UIManager::shortNumber(towers.bee->getDps(true, false, bee.levelDps)));
    EXPECT_EQ(h.component<engine::Image>("TowerMenuCellMin_bee").sprite, h.ui().frameCommon);
    EXPECT_EQ(h.component<engine::Image>("TowerMenuCellMin_beeIcon").sprite, "tower_bee_1");
    EXPECT_TRUE(h.shown("TowerMenuCellMin_beeActive"));
    EXPECT_FALSE(h.shown("TowerMenuCellMin_beeLock"));

    // Bird: no card yet.
    EXPECT_EQ(h.text("TowerMenuCellMin_birdName"), "Bird");
    EXPECT_EQ(h.component<engine::Text>("TowerMenuCellMin_birdName").color, UIManager::colorDisabledText);
    EXPECT_EQ(h.component<engine::Image>("TowerMenuCellMin_bird").sprite, h.ui().frameBlack);
    EXPECT_EQ(h.component<engine::Image>("TowerMenuCellMin_birdIcon").color, UIManager::colorGrey128a);
    EXPECT_TRUE(h.shown("TowerMenuCellMin_birdLock"));
    for (const char* part : {"Level", "Dps", "Type", "Evolve", "Active"})
        EXPECT_FALSE(h.shown(std::string("TowerMenuCellMin_bird") + part)) << part;

    // Drawn again each time it shows: a card since is there.
    h.ui().exitMainMenu();
    towers.bird->cards = 1;
    h.ui().clickedMainMenuButton(1);
    h.ui().clickedSubTabTowers(2);
    EXPECT_FALSE(h.shown("TowerMenuCellMin_birdLock"));
    EXPECT_TRUE(h.shown("TowerMenuCellMin_birdLevel"));
}

// In the picker a tap on an owned tower that stands nowhere builds it on the chosen slot; a placed
// or locked tower, or a tap outside the picker, builds nothing.
TEST_F(TowersMenu, ThePickerBuildsAnOwnedTowerThatIsNotPlaced) {
    TowerManager& towers = h.towers();
    TowerPlacement* slot4 = towers.towerSlot(4);
    ASSERT_NE(slot4, nullptr);
    towers.bird->cards = 1;
    h.gm().minimizeCommon = true;
    auto openPicker = [&] {
        towers.selectedPlacement = slot4;
        h.ui().clickedMainMenuButton(1);
        h.ui().isTowerBuildMenu = true;
        h.ui().clickedSubTabTowers(2);
    };

    h.ui().clickedMainMenuButton(1);
    h.ui().clickedSubTabTowers(2);
    h.tap("TowerMenuCellMin_bird");
    EXPECT_EQ(towers.bird->onPlaceNum, 0) << "outside the picker";
    h.ui().exitMainMenu();

    openPicker();
    h.tap("TowerMenuCellMin_bee");     // on slot 3
    h.tap("TowerMenuCellMin_rabbit");  // no card
    EXPECT_EQ(towers.bee->onPlaceNum, 3);
    EXPECT_EQ(towers.rabbit->onPlaceNum, 0);
    EXPECT_EQ(slot4->thisTower, nullptr);

    h.tap("TowerMenuCellMin_bird");
    EXPECT_EQ(towers.bird->onPlaceNum, 4);
    EXPECT_EQ(slot4->thisTower, towers.bird);
    EXPECT_FALSE(h.shown("TowersMainMenu")) << "the build closes the menu";
}

}  // namespace

// The tower list is taller than its view: what lies outside the viewport takes no taps until the
// list is scrolled, by a drag or by the wheel over it.
TEST_F(TowersMenu, CellsOutsideTheViewTakeNoTapsUntilScrolledIn) {
    for (int rarity = 1; rarity <= 8; ++rarity) h.component<TowerMenu>("TowerCollection").clickedMinMaxButton(rarity);
    h.ui().clickedMainMenuButton(1);
    h.ui().clickedSubTabTowers(2);
    h.frame();
    // A compact cell below the view whose centre is still on the screen (under the tab bar): small
    // wheel steps bring one there, whatever the layout.
    std::string below;
    for (int step = 0; step < 24 && below.empty(); ++step) {
        for (const char* id : {"bee", "rabbit", "bird", "flower", "sunflower", "deliverybot", "plantspore", "blossom",
                               "mushroom", "ghost", "skeleton", "cat", "bat", "mole", "tentaclebot", "target"}) {
            const std::string name = std::string("TowerMenuCellMin_") + id;
            const float y = h.screenPointOf(name).y;
            if (y > h.screenPointOf("TowersTab").y && y < h.engine().screenSize.y) {
                below = name;
                break;
            }
        }
        if (below.empty()) h.wheel("TowerCollection", -0.25f);
    }
    ASSERT_FALSE(below.empty()) << "a cell lies below the view, still on the screen";
    int taps13 = 0, taps40 = 0;
    h.component<engine::Button>(below).onClick.addListener([&] { ++taps13; });
    h.component<engine::Button>("TowerMenuCellMin_reaper").onClick.addListener([&] { ++taps40; });
    h.tap(below);
    EXPECT_EQ(taps13, 0);
    // Whatever lies under the hidden cell took the tap (the board closes the menu).
    if (!h.shown("TowersMainMenu")) {
        h.ui().clickedMainMenuButton(1);
        h.ui().clickedSubTabTowers(2);
    }

    h.scrollIntoView(below);
    EXPECT_TRUE(h.inViewport(below));
    EXPECT_EQ(taps13, 0) << "the drag is not a tap";
    h.tap(below);
    EXPECT_EQ(taps13, 1);
    EXPECT_TRUE(h.shown("TowerDetailsPanel")) << "outside the picker a cell opens its tower's details";
    h.pressKey(engine::Key::Escape);

    h.scrollIntoView("TowerMenuCellMin_reaper");  // the end of the list, several strokes away
    EXPECT_TRUE(h.inViewport("TowerMenuCellMin_reaper"));
    h.tap("TowerMenuCellMin_reaper");
    EXPECT_EQ(taps40, 1);
    h.pressKey(engine::Key::Escape);

    const auto& list = h.component<engine::ScrollRect>("TowerCollection");
    h.wheel("TowerCollection", 1.0f);
    EXPECT_GT(list.verticalNormalizedPosition(), 0.0f);
    h.wheel("TowerCollection", 100.0f);
    EXPECT_FLOAT_EQ(list.verticalNormalizedPosition(), 1.0f) << "the wheel brings the top back";
    EXPECT_FALSE(h.inViewport("TowerMenuCellMin_reaper"));
    h.tap("TowerMenuCellMin_reaper");
    EXPECT_EQ(taps40, 1);
}
