#include "_scripts/screen/UIManager.h"

// The main menus, the selection's layout and the tutorial step: filled in with the main screen.
void UIManager::clickedMainMenuButton(int) {}
void UIManager::exitMainMenu() {}
void UIManager::clickedSubTabTowers(int) {}
void UIManager::clickedExitButton(engine::GameObject*) {}
void UIManager::moveRectsSelectedTower(bool) {}
void UIManager::updNotifPanelPos() {}
void UIManager::doTutorial(std::string_view step) { tutStep = step; }
