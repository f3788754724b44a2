// The six main menus: their tabs and sub-tabs (one table drives them all), the shortcuts that open
// a menu on one of its tabs, the panels' close buttons and the tutorial steps they wait for.
#include <array>
#include <initializer_list>
#include <span>
#include <string_view>

#include "_scripts/menus/TowerDetailsPanel.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

namespace {

struct SubTab {
    engine::GameObject* UIManager::*panel;
    engine::Image* UIManager::*image;
};

// When a row of sub-tabs acts while the tutorial runs.
enum class TutorialGate {
    // Only at the steps that build a tower or open the first card deck.
    towersSteps,
    // Not before the tutorial is done.
    afterTutorial,
    // Always.
    none,
};

struct SubTabRow {
    std::span<const SubTab> tabs;  // index = sub-tab number - 1; a row without members has no panel
    TutorialGate gate;
};

constexpr std::array<SubTab, 3> kTowersTabs{{
    {&UIManager::towersUnlockPanel, &UIManager::towersUnlockMenuButtonImage},
    {&UIManager::towersViewPanel, &UIManager::towersViewMenuButtonImage},
    {&UIManager::towersCommandersPanel, &UIManager::towersCommandersMenuButtonImage},
}};
constexpr std::array<SubTab, 6> kUpgradesTabs{{
    {&UIManager::upgSpellsPanel, &UIManager::upgSpellsButtonImage},
    {&UIManager::upgArtPanel, &UIManager::upgArtButtonImage},
    {&UIManager::upgResPanel, &UIManager::upgResButtonImage},
    {&UIManager::upgPrestigePanel, &UIManager::upgPrestigeButtonImage},
    {&UIManager::upgTechPanel, &UIManager::upgTechButtonImage},
    {&UIManager::upgTournPanel, &UIManager::upgTournButtonImage},
}};
// The store's one tab is number 2, the gem shop.
constexpr std::array<SubTab, 2> kStoreTabs{{
    {nullptr, nullptr},
    {&UIManager::storeGemsPanel, &UIManager::storeGemsImage},
}};
constexpr std::array<SubTab, 5> kChallengesTabs{{
    {&UIManager::chalAchPanel, &UIManager::chalAchImage},
    {&UIManager::chalMissionsPanel, &UIManager::chalMissionsImage},
    {&UIManager::chalLbIconsPanel, &UIManager::chalLbIconsImage},
    {&UIManager::chalLbTitlesPanel, &UIManager::chalLbTitlesImage},
    {&UIManager::chalStatsPanel, &UIManager::chalStatsImage},
}};
// The leaderboards' flair row.
constexpr std::array<SubTab, 3> kLbFlairTabs{{
    {&UIManager::lbIconsPanel, &UIManager::lbIconsImage},
    {&UIManager::lbTitlesPanel, &UIManager::lbTitlesImage},
    {&UIManager::lbBackgroundsPanel, &UIManager::lbBackgroundsImage},
}};
constexpr std::array<SubTab, 4> kSettingsTabs{{
    {&UIManager::setSettingsPanel, &UIManager::setSettingsImage},
    {&UIManager::setCloudPanel, &UIManager::setCloudImage},
    {&UIManager::setFaqPanel, &UIManager::setFaqImage},
    {&UIManager::setChangeLogPanel, &UIManager::setChangeLogImage},
}};

struct MainMenu {
    engine::GameObject* UIManager::*menu;
    engine::Image* UIManager::*tabImage;
    SubTabRow subTabs;
};
constexpr int kTowersMenu = 1, kUpgradesMenu = 2, kStoreMenu = 3, kChallengesMenu = 4, kLeaderboardsMenu = 5,
              kSettingsMenu = 6;
constexpr int kDecksTab = 1, kGemShopTab = 2, kFaqTab = 3;
// Index = menu number - 1.
constexpr std::array<MainMenu, 6> kMainMenus{{
    {&UIManager::towersMainMenu, &UIManager::mainMenuTowersImage, {kTowersTabs, TutorialGate::towersSteps}},
    {&UIManager::upgMainMenu, &UIManager::mainMenuUpgradesImage, {kUpgradesTabs, TutorialGate::afterTutorial}},
    {&UIManager::storeMainMenu, &UIManager::mainMenuStoreImage, {kStoreTabs, TutorialGate::afterTutorial}},
    {&UIManager::chalMainMenu, &UIManager::mainMenuChallengesImage, {kChallengesTabs, TutorialGate::afterTutorial}},
    {&UIManager::leadMainMenu, &UIManager::mainMenuLeaderboardsImage, {kLbFlairTabs, TutorialGate::none}},
    {&UIManager::setMainMenu, &UIManager::mainMenuSettingsImage, {kSettingsTabs, TutorialGate::afterTutorial}},
}};

bool isMenuNumber(int menuNum) { return menuNum >= 1 && menuNum <= static_cast<int>(kMainMenus.size()); }
const MainMenu& mainMenu(int menuNum) { return kMainMenus[static_cast<std::size_t>(menuNum - 1)]; }

void setSprite(engine::Image* image, const std::string& sprite) {
    if (image != nullptr) image->sprite = sprite;
}

void hide(engine::GameObject* object) {
    if (object != nullptr) object->setActive(false);
}

void show(engine::GameObject* object) {
    if (object != nullptr) object->setActive(true);
}

// Puts a flair view into the panel that shows it; moved into a shown panel it redraws there.
void moveInto(engine::GameObject* view, engine::GameObject* holder) {
    if (view != nullptr && holder != nullptr && view->parent() != holder) view->setParent(holder);
}

bool atStep(std::string_view step, std::initializer_list<std::string_view> steps) {
    for (std::string_view s : steps)
        if (s == step) return true;
    return false;
}

}  // namespace

void UIManager::clickedMainMenuButton(int menuNum) {
    if (tutorialRunning()) {
        if (menuNum != kTowersMenu || !atStep(tutStep, {"build tower 1", "unlock towers 1", "build tower 2"})) return;
        if (tutStep == "unlock towers 1") {
            doTutorial("unlock towers 2");
            clickedSubTabTowers(kDecksTab);
        }
    }
    if (!isMenuNumber(menuNum)) {
        exitMainMenu();
        return;
    }
    const MainMenu& chosen = mainMenu(menuNum);
    engine::GameObject* menu = this->*chosen.menu;
    // The tab of the open menu closes it.
    const bool wasShown = isShown(menu);
    exitMainMenu();
    if (wasShown || menu == nullptr) return;
    menu->setActive(true);
    setSprite(this->*chosen.tabImage, buttonBlue);
}

void UIManager::exitMainMenu() {
    if (tutorialRunning()) {
        if (!atStep(tutStep, {"spawn enemies", "aura effects", "unlock towers 4"})) return;
        if (tutStep == "unlock towers 4") doTutorial("place tower 2");
    }
    hide(towerInfoPanel);
    hide(commanderDetailsMenu);
    hide(tournMenu);
    // The card deck's result lies over the towers menu: left open, it would come back with the
    // menu and the back key would close it unseen.
    hide(newTowerPanel);
    for (const MainMenu& m : kMainMenus) {
        hide(this->*m.menu);
        setSprite(this->*m.tabImage, buttonBrown);
    }
    isTowerBuildMenu = false;
    isCommanderBuildMenu = false;
}

void UIManager::selectSubTab(int menuNum, int subTabNum) {
    const SubTabRow& row = mainMenu(menuNum).subTabs;
    if (tutorialRunning()) {
        if (row.gate == TutorialGate::afterTutorial) return;
        if (row.gate == TutorialGate::towersSteps && !atStep(tutStep, {"build tower 1", "unlock towers 2", "build tower 2"}))
            return;
    }
    for (const SubTab& tab : row.tabs) {
        if (tab.panel == nullptr) continue;
        hide(this->*tab.panel);
        setSprite(this->*tab.image, buttonNight);
    }
    if (subTabNum < 1 || subTabNum > static_cast<int>(row.tabs.size())) return;
    const SubTab& chosen = row.tabs[static_cast<std::size_t>(subTabNum - 1)];
    if (chosen.panel == nullptr) return;
    show(this->*chosen.panel);
    setSprite(this->*chosen.image, buttonBlue);
}

void UIManager::clickedSubTabTowers(int menuNum) { selectSubTab(kTowersMenu, menuNum); }
void UIManager::clickedSubTabUpgrades(int menuNum) { selectSubTab(kUpgradesMenu, menuNum); }
void UIManager::clickedSubTabStore(int menuNum) { selectSubTab(kStoreMenu, menuNum); }
void UIManager::clickedSubTabChallenges(int menuNum) {
    selectSubTab(kChallengesMenu, menuNum);
    if (isShown(chalLbIconsPanel)) moveInto(lbIconsView, chalLbIconsPanel);
    if (isShown(chalLbTitlesPanel)) moveInto(lbTitlesView, chalLbTitlesPanel);
}
void UIManager::clickedSubTabLbFlair(int menuNum) {
    selectSubTab(kLeaderboardsMenu, menuNum);
    if (isShown(lbIconsPanel)) moveInto(lbIconsView, lbIconsPanel);
    if (isShown(lbTitlesPanel)) moveInto(lbTitlesView, lbTitlesPanel);
    // The rankings come back (and redraw) when no flair panel covers them.
    if (lbRankingsPanel != nullptr)
        lbRankingsPanel->setActive(!isShown(lbIconsPanel) && !isShown(lbTitlesPanel) && !isShown(lbBackgroundsPanel));
}
void UIManager::clickedSubTabSettings(int menuNum) { selectSubTab(kSettingsMenu, menuNum); }

void UIManager::clickedExitButton(engine::GameObject* objToClose) {
    if (tutorialRunning()) {
        if (tutStep != "unlock towers 3") return;
        doTutorial("unlock towers 4");
    }
    hide(objToClose);
}

bool UIManager::openMenuOnTab(int menuNum, int subTabNum) {
    // Never through the toggle: the tab of an open menu would close it.
    if (!isShown(this->*mainMenu(menuNum).menu)) clickedMainMenuButton(menuNum);
    selectSubTab(menuNum, subTabNum);
    return isShown(this->*mainMenu(menuNum).menu);
}

void UIManager::openFaqMenu() {
    hide(faqPrompt);
    openMenuOnTab(kSettingsMenu, kFaqTab);
}

void UIManager::offlineExplainedButton() {
    if (!openMenuOnTab(kSettingsMenu, kFaqTab) || rectFaqContent == nullptr) return;
    // The canvas is y-down: the content moves up by the heading's depth to bring it to the top.
    rectFaqContent->rect.anchoredPosition.y = -kFaqOfflineTop;
}

void UIManager::clickedResPlusButton() {
    if (openMenuOnTab(kStoreMenu, kGemShopTab) && storeGemsScroll != nullptr)
        storeGemsScroll->setVerticalNormalizedPosition(1.0f);
}

void UIManager::clickedPackTowerInfoButton(Tower* tower) {
    // A details panel opened at the deck step would take the close that moves the tutorial on.
    if (tutorialRunning() || tower == nullptr) return;
    TowerDetailsPanel::openFor(tower);
}

void UIManager::clickedLayoutsButton() { show(loadoutsPanel); }
