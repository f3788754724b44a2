// The six main menus on the game's scene: the tabs as toggles, each menu's sub-tabs through their
// buttons, what the tutorial lets through, the shortcuts that open a menu on one of its tabs, and
// the panels the menus close.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VorlanthVersion.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "tests/support/BattleHarness.h"

namespace {

const std::vector<std::string> kMenus{"TowersMainMenu",     "UpgradesMainMenu",     "StoreMainMenu",
                                      "ChallengesMainMenu", "LeaderboardsMainMenu", "SettingsMainMenu"};
const std::vector<std::string> kTabs{"TowersTab", "UpgradesTab", "StoreTab", "ChallengesTab", "LeaderboardsTab", "SettingsTab"};

class MainMenus : public ::testing::Test {
protected:
    MainMenus() { h.startBattle(); }
    const std::string& sprite(const std::string& name) { return h.component<engine::Image>(name).sprite; }
    // The menu shown (1..6), 0 for none; fails when more than one is.
    int openMenu() {
        int open = 0;
        for (std::size_t i = 0; i < kMenus.size(); ++i)
            if (h.shown(kMenus[i])) {
                EXPECT_EQ(open, 0) << "two menus open";
                open = static_cast<int>(i) + 1;
            }
        return open;
    }
    BattleHarness h;
};

// The same tab closes its menu, another tab switches to its own, any other number closes them all;
// only the open menu's tab is lit.
TEST_F(MainMenus, TheTabsToggleAndSwitch) {
    struct Case {
        std::vector<int> presses;
        int openAfter;
    };
    for (const Case& c : {Case{{1}, 1}, Case{{1, 1}, 0}, Case{{1, 2}, 2}, Case{{2, 6, 3}, 3}, Case{{5, 5, 5}, 5},
                          Case{{4, 7}, 0}, Case{{6, 0}, 0}, Case{{3, -1, 3}, 3}}) {
        std::string trace;
        for (int p : c.presses) trace += std::to_string(p) + " ";
        SCOPED_TRACE(trace);
        h.ui().exitMainMenu();
        for (int p : c.presses) {
            if (p >= 1 && p <= 6) {
                h.tap(kTabs[static_cast<std::size_t>(p - 1)]);
            } else {
                h.ui().clickedMainMenuButton(p);
            }
        }
        EXPECT_EQ(openMenu(), c.openAfter);
        for (std::size_t i = 0; i < kTabs.size(); ++i)
            EXPECT_EQ(sprite(kTabs[i]), static_cast<int>(i) + 1 == c.openAfter ? h.ui().buttonBlue : h.ui().buttonBrown) << kTabs[i];
    }
    // A switch also ends the build picker the board opened.
    h.ui().clickedMainMenuButton(1);
    h.ui().isTowerBuildMenu = h.ui().isCommanderBuildMenu = true;
    h.tap("UpgradesTab");
    EXPECT_FALSE(h.ui().isTowerBuildMenu);
    EXPECT_FALSE(h.ui().isCommanderBuildMenu);
}

// Each sub-tab button shows its own panel alone and lights only itself; a number without a panel
// hides them all and lights none. The buttons are pressed, so the numbers they pass are checked too.
TEST_F(MainMenus, EachSubTabShowsItsPanelAlone) {
    struct Row {
        int menu;
        std::vector<std::string> buttons;  // "" where the number has no button
        std::vector<std::string> panels;   // "" where the number has no panel
        std::function<void(UIManager&, int)> call;
    };
    const Row rows[] = {
        {1, {"TowersUnlockTab", "TowersViewTab", "TowersCommandersTab"}, {"TowersUnlockPanel", "TowersViewPanel", "TowersCommandersPanel"},
         [](UIManager& ui, int n) { ui.clickedSubTabTowers(n); }},
        {2, {"UpgSpellsTab", "UpgArtTab", "UpgResTab", "UpgPrestigeTab", "UpgTechTab", "UpgTournTab"},
         {"UpgSpellsPanel", "UpgArtPanel", "UpgResPanel", "UpgPrestigePanel", "UpgTechPanel", "UpgTournPanel"},
         [](UIManager& ui, int n) { ui.clickedSubTabUpgrades(n); }},
        {3, {"", "StoreGemsTab"}, {"", "StoreGemsPanel"}, [](UIManager& ui, int n) { ui.clickedSubTabStore(n); }},
        {4, {"ChalAchTab", "ChalMissionsTab", "ChalLbIconsTab", "ChalLbTitlesTab", "ChalStatsTab"},
         {"ChalAchPanel", "ChalMissionsPanel", "ChalLbIconsPanel", "ChalLbTitlesPanel", "ChalStatsPanel"},
         [](UIManager& ui, int n) { ui.clickedSubTabChallenges(n); }},
        {5, {"LbIconsTab", "LbTitlesTab", ""}, {"LbIconsPanel", "LbTitlesPanel", "LbBackgroundsPanel"},
         [](UIManager& ui, int n) { ui.clickedSubTabLbFlair(n); }},
        {6, {"SetSettingsTab", "SetCloudTab", "SetFaqTab", "SetChangeLogTab"},
         {"SetSettingsPanel", "SetCloudPanel", "SetFaqPanel", "SetChangeLogPanel"},
         [](UIManager& ui, int n) { ui.clickedSubTabSettings(n); }},
    };
    UIManager& ui = h.ui();
    auto expectOnly = [&](const Row& row, int chosen) {
        for (std::size_t i = 0; i < row.panels.size(); ++i) {
            const bool lit = static_cast<int>(i) + 1 == chosen;
            if (!row.panels[i].empty()) {
                EXPECT_EQ(h.object(row.panels[i]).activeSelf(), lit) << row.panels[i];
            }
            if (!row.buttons[i].empty()) {
                EXPECT_EQ(sprite(row.buttons[i]), lit ? ui.buttonBlue : ui.buttonNight) << row.buttons[i];
            }
        }
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(kMenus[static_cast<std::size_t>(row.menu - 1)]);
        ui.clickedMainMenuButton(row.menu);
        if (row.menu != 5) expectOnly(row, row.menu == 3 ? 2 : 1);  // each menu starts on its first sub-tab
        for (std::size_t i = 0; i < row.buttons.size(); ++i) {
            if (row.buttons[i].empty()) continue;
            h.tap(row.buttons[i]);
            expectOnly(row, static_cast<int>(i) + 1);
        }
        for (int outside : {0, static_cast<int>(row.panels.size()) + 1}) {
            row.call(ui, outside);
            expectOnly(row, 0);
        }
        row.call(ui, 2);
        expectOnly(row, 2);
        ui.exitMainMenu();
    }
    // The backgrounds have no screen of their own yet: their button stays hidden.
    EXPECT_FALSE(h.object("LbBackgroundsTab").activeSelf());
    // A flair panel covers the ranking until its way back, the number that hides them all.
    ui.clickedMainMenuButton(5);
    h.tap("LbTitlesTab");
    h.tap("LbTitlesPanelBack");
    EXPECT_FALSE(h.object("LbTitlesPanel").activeSelf());
    EXPECT_EQ(sprite("LbTitlesTab"), ui.buttonNight);
    EXPECT_TRUE(h.shown("LeadRankingArea"));
}

// While the tutorial runs only the towers sub-tabs (at their steps) and the leaderboards' flair
// row act; the other rows, the shortcuts and the details of a deck's tower wait for its end.
TEST(MainMenusTutorial, TheOtherMenusWaitForTheEnd) {
    struct Case {
        const char* step;
        const char* call;
        std::function<void(UIManager&)> act;
        const char* object;  // whose own active flag the call sets
        bool activeAfter;
    };
    auto info = [](UIManager& ui) { ui.clickedPackTowerInfoButton(TowerManager::Instance->bee); };
    const Case cases[] = {
        {"build tower 1", "towers 3", [](UIManager& ui) { ui.clickedSubTabTowers(3); }, "TowersCommandersPanel", true},
        {"place tower 1", "towers 3", [](UIManager& ui) { ui.clickedSubTabTowers(3); }, "TowersCommandersPanel", false},
        {"build tower 1", "upgrades 2", [](UIManager& ui) { ui.clickedSubTabUpgrades(2); }, "UpgArtPanel", false},
        {"build tower 1", "store 0", [](UIManager& ui) { ui.clickedSubTabStore(0); }, "StoreGemsPanel", true},
        {"build tower 1", "challenges 2", [](UIManager& ui) { ui.clickedSubTabChallenges(2); }, "ChalMissionsPanel", false},
        {"build tower 1", "settings 3", [](UIManager& ui) { ui.clickedSubTabSettings(3); }, "SetFaqPanel", false},
        {"place tower 1", "flair 2", [](UIManager& ui) { ui.clickedSubTabLbFlair(2); }, "LbTitlesPanel", true},
        {"unlock towers 2", "gem shortcut", [](UIManager& ui) { ui.clickedResPlusButton(); }, "StoreMainMenu", false},
        {"unlock towers 2", "FAQ shortcut", [](UIManager& ui) { ui.openFaqMenu(); }, "SettingsMainMenu", false},
        {"unlock towers 2", "offline shortcut", [](UIManager& ui) { ui.offlineExplainedButton(); }, "SettingsMainMenu", false},
        {"unlock towers 3", "tower details", info, "TowerDetailsPanel", false},
        {"", "tower details after the end", info, "TowerDetailsPanel", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.step) + ": " + c.call);
        BattleHarness h({.seed = 1, .doneTut = false});
        h.frame();
        UIManager& ui = h.ui();
        h.data().doneTut = *c.step == '\0';
        if (!h.data().doneTut) ui.doTutorial(c.step);
        c.act(ui);
        EXPECT_EQ(h.object(c.object).activeSelf(), c.activeAfter);
        if (!h.data().doneTut) {
            EXPECT_EQ(ui.tutStep, c.step) << "no menu call here moves the tutorial";
        }
    }
}

// The gem shortcut always ends on the gem shop at its top: from another menu, from the store on
// no tab, and from the gem shop itself scrolled down (never through the tab's toggle).
TEST_F(MainMenus, TheGemShortcutOpensTheGemShopAtItsTop) {
    UIManager& ui = h.ui();
    // The shop's cells come with the gem shop; a tall content stands in for them.
    h.object("StoreGemsContent").rect.sizeDelta.y = 3000.0f;
    auto& scroll = h.component<engine::ScrollRect>("StoreGemsPanel");
    auto expectGemShopAtTop = [&] {
        EXPECT_EQ(openMenu(), 3);
        EXPECT_TRUE(h.shown("StoreGemsPanel"));
        EXPECT_EQ(sprite("StoreGemsTab"), ui.buttonBlue);
        EXPECT_EQ(sprite("StoreTab"), ui.buttonBlue);
        h.frame();
        EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1.0f);
    };
    ui.clickedMainMenuButton(2);
    h.tap("ResPlusButton");
    expectGemShopAtTop();

    ui.clickedSubTabStore(1);
    ASSERT_FALSE(h.shown("StoreGemsPanel"));
    h.tap("ResPlusButton");
    expectGemShopAtTop();

    scroll.setVerticalNormalizedPosition(0.0f);
    h.frame();
    ASSERT_LT(scroll.verticalNormalizedPosition(), 0.5f);
    h.tap("ResPlusButton");
    expectGemShopAtTop();
}

// The offline panel's question opens the FAQ with the offline heading at the top of its view,
// whatever the settings menu showed before; the FAQ prompt's button opens the FAQ and goes away.
TEST_F(MainMenus, TheFaqShortcutsOpenTheFaqWhereTheyPoint) {
    UIManager& ui = h.ui();
    const engine::Canvas& canvas = engine::Canvas::of(h.engine());
    auto headingOffset = [&] { return canvas.screenRectOf(h.object("FaqOfflineHeading")).y - canvas.screenRectOf(h.object("SetFaqPanel")).y; };
    for (const std::function<void()>& before : std::vector<std::function<void()>>{
             [] {}, [&] { ui.clickedMainMenuButton(1); }, [&] {
                 ui.clickedMainMenuButton(6);
                 ui.clickedSubTabSettings(4);
             },
             [&] {
                 ui.clickedMainMenuButton(6);
                 ui.clickedSubTabSettings(3);
             }}) {
        before();
        h.frame();
        ui.offlineExplainedButton();
        h.frame();  // the scroll view keeps its content in bounds at the end of the frame
        EXPECT_EQ(openMenu(), 6);
        EXPECT_TRUE(h.shown("SetFaqPanel"));
        EXPECT_EQ(sprite("SetFaqTab"), ui.buttonBlue);
        EXPECT_NEAR(headingOffset(), 0.0f, 0.5f);
        EXPECT_EQ(h.text("FaqOfflineHeading"), "Offline progress");
        ui.exitMainMenu();
    }
    // The pets section stands straight in the content, so its own position is its depth there
    // (the tower details' FAQ button scrolls by it).
    ASSERT_EQ(ui.rectFaqScrollToPets, &h.object("FaqPetsSection"));
    EXPECT_EQ(ui.rectFaqScrollToPets->parent(), ui.rectFaqContent);
    EXPECT_EQ(canvas.screenRectOf(*ui.rectFaqScrollToPets).y - canvas.screenRectOf(*ui.rectFaqContent).y,
              ui.rectFaqScrollToPets->rect.anchoredPosition.y);

    ui.faqPrompt = &h.engine().activeScene().createObject("faqPrompt");
    ui.clickedMainMenuButton(6);
    ui.openFaqMenu();
    EXPECT_FALSE(ui.faqPrompt->activeSelf());
    EXPECT_EQ(openMenu(), 6);
    EXPECT_TRUE(h.shown("SetFaqPanel"));
}

// The change log's newest entry is the running version.
TEST_F(MainMenus, TheChangeLogNamesThisVersion) {
    EXPECT_EQ(h.text("ChangeLogHeading"), std::string("Vorlanth ") + engine::kVorlanthVersion);
}

// The deck result lies over the towers menu: Escape closes it first, then the menu; closing the
// menus closes it too, so it never comes back unseen with the menu.
TEST_F(MainMenus, TheDeckResultClosesBeforeAndWithTheMenu) {
    UIManager& ui = h.ui();
    ui.clickedMainMenuButton(1);
    ui.newTowerPanel->setActive(true);
    h.pressKey(engine::Key::Escape);
    EXPECT_FALSE(h.shown("NewTowersPanel"));
    EXPECT_TRUE(h.shown("TowersMainMenu"));
    h.pressKey(engine::Key::Escape);
    EXPECT_FALSE(h.shown("TowersMainMenu"));

    // The result covers the menu's close; the board's build or the battery saver closes the menus.
    ui.clickedMainMenuButton(1);
    ui.newTowerPanel->setActive(true);
    ui.exitMainMenu();
    EXPECT_FALSE(ui.newTowerPanel->activeSelf());
    ui.clickedMainMenuButton(1);
    EXPECT_FALSE(h.shown("NewTowersPanel"));
}

}  // namespace
