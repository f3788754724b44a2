// The back key (Escape on the desktop) and quitting.
#include <array>

#include "_scripts/battle/TowerManager.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {

// The defeat countdown left after a back key (as after a tap on the panel).
constexpr float kDefeatBackKeySeconds = 1.5f;

struct BackKeyLine {
    engine::GameObject* (*panel)(UIManager&);
    void (*action)(UIManager&, engine::GameObject& panel);
};

template <engine::GameObject* UIManager::*field>
engine::GameObject* screenPanel(UIManager& ui) {
    return ui.*field;
}

// The selection's panel that shows: the selected tower's or the selected commander's.
engine::GameObject* selectionPanel(UIManager&) {
    const TowerManager* towers = TowerManager::Instance;
    if (towers == nullptr) return nullptr;
    const bool commanderShown = towers->selectedCommanderPanel != nullptr && towers->selectedCommanderPanel->activeInHierarchy();
    return commanderShown ? towers->selectedCommanderPanel : towers->selectedTowerPanel;
}

void hide(UIManager&, engine::GameObject& panel) { panel.setActive(false); }
void exitMenus(UIManager& ui, engine::GameObject&) { ui.exitMainMenu(); }
void exitPrestige(UIManager& ui, engine::GameObject&) { ui.exitPrestigeMenu(); }
void closeSelection(UIManager&, engine::GameObject&) { TowerManager::Instance->closeUpgradePanel(); }
void shortenDefeat(UIManager& ui, engine::GameObject&) {
    if (ui.defeatTimer > kDefeatBackKeySeconds) ui.defeatTimer = kDefeatBackKeySeconds;
}
void nothing(UIManager&, engine::GameObject&) {}

// In priority order: the first shown panel acts, and only it. Panels of screens the game does
// not have yet stay unbound and never match.
constexpr std::array<BackKeyLine, 36> kBackKeyLines{{
    {screenPanel<&UIManager::quitPanel>, hide},
    {screenPanel<&UIManager::optionalUpdatePanel>, hide},
    {screenPanel<&UIManager::ccpaPanel>, hide},
    {screenPanel<&UIManager::rateMePanel>, hide},
    {screenPanel<&UIManager::rerollArtifactsPanel>, hide},
    {screenPanel<&UIManager::rerollPrestigePanel>, hide},
    {screenPanel<&UIManager::tournClaimRewardsPanel>, hide},
    {screenPanel<&UIManager::tournJoinConfirmPanel>, hide},
    {screenPanel<&UIManager::newPrestigePanel>, hide},
    {screenPanel<&UIManager::newArtifactPanel>, hide},
    {screenPanel<&UIManager::newTowerPanel>, hide},
    {screenPanel<&UIManager::tournMenu>, hide},
    {screenPanel<&UIManager::commanderDetailsMenu>, hide},
    {screenPanel<&UIManager::towerInfoPanel>, hide},
    // Any of the six main menus.
    {screenPanel<&UIManager::towersMainMenu>, exitMenus},
    {screenPanel<&UIManager::upgMainMenu>, exitMenus},
    {screenPanel<&UIManager::storeMainMenu>, exitMenus},
    {screenPanel<&UIManager::chalMainMenu>, exitMenus},
    {screenPanel<&UIManager::leadMainMenu>, exitMenus},
    {screenPanel<&UIManager::setMainMenu>, exitMenus},
    {screenPanel<&UIManager::bossRushInfoBox>, hide},
    {screenPanel<&UIManager::prestigeFirstInfoBox>, hide},
    {screenPanel<&UIManager::discordPanel>, hide},
    {screenPanel<&UIManager::eventPanel>, hide},
    {screenPanel<&UIManager::dailyPlayPanel>, hide},
    {screenPanel<&UIManager::videoAdPanel>, hide},
    {screenPanel<&UIManager::offGoldPanel>, hide},
    {screenPanel<&UIManager::loadoutsPanel>, hide},
    {screenPanel<&UIManager::bossRushPanel>, hide},
    {screenPanel<&UIManager::techPanel>, hide},
    {screenPanel<&UIManager::tankPanel>, hide},
    {screenPanel<&UIManager::swarmPanel>, hide},
    // The prestige menu's own exit also cancels a pending tournament join.
    {screenPanel<&UIManager::prestigePanel>, exitPrestige},
    // The selected tower's or commander's panel.
    {selectionPanel, closeSelection},
    {screenPanel<&UIManager::defeatPanel>, shortenDefeat},
    // The privacy panel must be answered: the back key does nothing while it shows.
    {screenPanel<&UIManager::privacyPanel>, nothing},
}};

}  // namespace

void UIManager::doBackButton() {
    // The battery saver handles its own exit, and the key that ended it is spent.
    if (tutorialRunning() || isShown(batterySaverCover) || batterySaverClosedFrame == engine().time.frameCount) return;
    for (const BackKeyLine& line : kBackKeyLines) {
        engine::GameObject* panel = line.panel(*this);
        if (!isShown(panel)) continue;
        line.action(*this, *panel);
        return;
    }
    if (quitPanel != nullptr) quitPanel->setActive(true);
}

void UIManager::quitGame() {
    if (DataManager::Instance != nullptr) DataManager::Instance->saveData(true);
    engine::Log::info("quit from the quit panel");
    engine().requestQuit();
}
