// The main menus' tabs and sub-tabs, the panels' close buttons and the tutorial step they read.
// Only the towers menu exists so far; the numbers of the other menus close every menu.
#include <array>
#include <string_view>

#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace {

struct MainMenu {
    engine::GameObject* UIManager::*menu;
    engine::Image* UIManager::*tabImage;
};
// Index = menu number - 1.
constexpr std::array<MainMenu, 6> kMainMenus{{
    {&UIManager::towersMainMenu, &UIManager::mainMenuTowersImage},
    {&UIManager::upgMainMenu, &UIManager::mainMenuUpgradesImage},
    {&UIManager::storeMainMenu, &UIManager::mainMenuStoreImage},
    {&UIManager::chalMainMenu, &UIManager::mainMenuChallengesImage},
    {&UIManager::leadMainMenu, &UIManager::mainMenuLeaderboardsImage},
    {&UIManager::setMainMenu, &UIManager::mainMenuSettingsImage},
}};

struct SubTab {
    engine::GameObject* UIManager::*panel;
    engine::Image* UIManager::*image;
};
// The towers menu's sub-tabs; index = sub-tab number - 1.
constexpr std::array<SubTab, 3> kTowersSubTabs{{
    {&UIManager::towersUnlockPanel, &UIManager::towersUnlockMenuButtonImage},
    {&UIManager::towersViewPanel, &UIManager::towersViewMenuButtonImage},
    {&UIManager::towersCommandersPanel, &UIManager::towersCommandersMenuButtonImage},
}};

void setSprite(engine::Image* image, const std::string& sprite) {
    if (image != nullptr) image->sprite = sprite;
}

void hide(engine::GameObject* object) {
    if (object != nullptr) object->setActive(false);
}

// The tutorial steps at which each operation acts while the tutorial runs.
bool atStep(std::string_view step, std::initializer_list<std::string_view> steps) {
    for (std::string_view s : steps)
        if (s == step) return true;
    return false;
}

}  // namespace

void UIManager::clickedMainMenuButton(int menuNum) {
    if (tutorialRunning()) {
        if (menuNum != 1 || !atStep(tutStep, {"build tower 1", "unlock towers 1", "build tower 2"})) return;
        if (tutStep == "unlock towers 1") {
            doTutorial("unlock towers 2");
            clickedSubTabTowers(1);
        }
    }
    if (menuNum < 1 || menuNum > static_cast<int>(kMainMenus.size())) {
        exitMainMenu();
        return;
    }
    const MainMenu& chosen = kMainMenus[static_cast<std::size_t>(menuNum - 1)];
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
    for (const MainMenu& m : kMainMenus) {
        hide(this->*m.menu);
        setSprite(this->*m.tabImage, buttonBrown);
    }
    isTowerBuildMenu = false;
    isCommanderBuildMenu = false;
}

void UIManager::clickedSubTabTowers(int menuNum) {
    if (tutorialRunning() && !atStep(tutStep, {"build tower 1", "unlock towers 2", "build tower 2"})) return;
    for (const SubTab& tab : kTowersSubTabs) {
        hide(this->*tab.panel);
        setSprite(this->*tab.image, buttonNight);
    }
    if (menuNum < 1 || menuNum > static_cast<int>(kTowersSubTabs.size())) return;
    const SubTab& chosen = kTowersSubTabs[static_cast<std::size_t>(menuNum - 1)];
    if (engine::GameObject* panel = this->*chosen.panel) panel->setActive(true);
    setSprite(this->*chosen.image, buttonBlue);
}

void UIManager::clickedExitButton(engine::GameObject* objToClose) {
    if (tutorialRunning()) {
        if (tutStep != "unlock towers 3") return;
        doTutorial("unlock towers 4");
    }
    hide(objToClose);
}
