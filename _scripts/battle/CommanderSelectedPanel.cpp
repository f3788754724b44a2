/*
 * Shows the selected commander and handles the panel's buttons. updPanel copies the tower
 * manager's selection into thisCommander, which the bar, the timer and the buttons then use, so it
 * has to run before they have anything to act on. Enabling the panel does this at once; afterwards
 * the frame step refreshes just the bar. canLevelUp and balanceFor depend on no panel and can be
 * asked about any commander.
 */
#include "_scripts/battle/CommanderSelectedPanel.h"

#include <algorithm>
#include <cmath>

#include "_scripts/battle/Commander.h"
#include "_scripts/battle/CommanderPlacement.h"
#include "_scripts/battle/TowerCharInfo.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/menus/CommanderDetailsMenu.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/PropertyReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/Culture.h"

// A type outside 1 to 5 has a balance of 0, so no price above 0 can be paid for it.
double CommanderSelectedPanel::balanceFor(const Commander& commander, const GameManager& gm) {
    switch (commander.towerInfo.towerType) {
        case 1: return gm.resGold;
        case 2: return gm.resEnergy;
        case 3: return gm.resPrestigePts;
        case 4: return gm.resTechPts;
        case 5: return gm.resGems;
        default: return 0.0;
    }
}

// The buttons' methods are registered by name: a changed string here must change wherever that
// name is used.
void CommanderSelectedPanel::awake() {
    defineMethod("clickedRemoveButton", &CommanderSelectedPanel::clickedRemoveButton);
    defineMethod("clickedInfoButton", &CommanderSelectedPanel::clickedInfoButton);
    defineMethod("clickedTreeButton", &CommanderSelectedPanel::clickedTreeButton);
}

void CommanderSelectedPanel::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader reader(props, binding, "CommanderSelectedPanel");
    reader.read("notifEvolve", notifEvolve);
    reader.readComponent("iconImage", iconImage);
    reader.readComponent("nameText", nameText);
    reader.readComponent("levelText", levelText);
    reader.readComponent("levelSlider", levelSlider);
    reader.readComponent("upgPointsText", upgPointsText);
    reader.finish();
}

void CommanderSelectedPanel::onEnable() {
    // Restarted so that the first timed refresh comes a full second after showing.
    updTimer = 0.0f;
    updPanel();
    if (UIManager::Instance != nullptr) UIManager::Instance->moveRectsSelectedTower(true);
}

void CommanderSelectedPanel::onDisable() {
    if (UIManager::Instance != nullptr) UIManager::Instance->moveRectsSelectedTower(false);
}

void CommanderSelectedPanel::update() {
    updTimer += engine().time.deltaTime;
    if (updTimer < 1.0f) return;
    // Set to 0 rather than lowered by 1: after 1.02 s the extra 0.02 s is dropped.
    updTimer = 0.0f;
    updSlider();
}

// The checks run from level and wave to progress and then price, and the first that fails decides.
bool CommanderSelectedPanel::canLevelUp(const Commander& commander) {
    const GameManager* gm = GameManager::Instance;
    if (gm == nullptr || commander.level < 0) return false;
    if (commander.level == 0 && gm->achHighestWaveValue < TowerManager::kCommandersOpenWave) return false;
    // At level 0 a progress of 1 stands in for progVal, which meets a requirement of up to 1.
    const int have = commander.level == 0 ? 1 : commander.progVal;
    if (have < TowerManager::getCommanderProgressReq(commander)) return false;
    const double price = TowerManager::getCommanderCost(commander);
    // Without the finite check an infinite price would pass against an infinite balance.
    return std::isfinite(price) && price <= balanceFor(commander, *gm);
}

void CommanderSelectedPanel::updPanel() {
    const TowerManager* towers = TowerManager::Instance;
    // Checked before anything is read from the selection; thisCommander keeps its former value on
    // this way out.
    if (towers == nullptr || towers->selectedCommander == nullptr) {
        gameObject().setActive(false);
        return;
    }
    thisCommander = towers->selectedCommander;
    // Without a look the name and icon stay as they were, while level, bar and points are still
    // refreshed.
    if (const TowerCharInfo* look = thisCommander->towerCharInfo) {
        if (nameText != nullptr) nameText->text = look->towerName;
        if (iconImage != nullptr) iconImage->sprite = look->towerIcon;
    }
    if (levelText != nullptr)
        levelText->text = "Evolution: <color=lime><b>" + platform::Culture::format(thisCommander->level, "n0") + "</b></color>";
    updSlider();
    if (upgPointsText != nullptr)
        upgPointsText->text =
            "Upgrade Points: <color=yellow><b>" + platform::Culture::format(thisCommander->upgPoints, "n0") + "</b></color>";
    // Worked out here and not in the timed refresh, so the badge changes with the next updPanel.
    if (notifEvolve != nullptr) notifEvolve->setActive(canLevelUp(*thisCommander));
}

void CommanderSelectedPanel::updSlider() {
    if (levelSlider == nullptr || thisCommander == nullptr) return;
    const int need = TowerManager::getCommanderProgressReq(*thisCommander);
    // Cast before dividing so that the fraction survives: 3 of 4 gives 0.75, and 6 of 4 is cut
    // from 1.5 to 1. The test for a need above 0 also keeps a zero out of the division.
    levelSlider->setValue(need > 0 ? std::min(1.0f, static_cast<float>(thisCommander->progVal) / static_cast<float>(need))
                                   : 1.0f);
}

void CommanderSelectedPanel::clickedInfoButton() { CommanderDetailsMenu::open(thisCommander, CommanderDetailsMenu::kOverviewTab); }

void CommanderSelectedPanel::clickedTreeButton() { CommanderDetailsMenu::open(thisCommander, CommanderDetailsMenu::kTreeTab); }

// The slots are emptied and the commander parked before the refreshes, so those already see the
// board without it; closing the panel comes last.
void CommanderSelectedPanel::clickedRemoveButton() {
    TowerManager* towers = TowerManager::Instance;
    if (towers == nullptr || thisCommander == nullptr) return;
    // The slot that holds the commander lets go of it, so slots and commanders keep agreeing.
    for (CommanderPlacement* slot : towers->commPlacementsUseList)
        if (slot->thisCommander == thisCommander) slot->empty();
    thisCommander->park();
    towers->updCommanderPlacements();
    towers->checkEvolveParticles();
    if (GameManager::Instance != nullptr) GameManager::Instance->updEverything();
    towers->closeUpgradePanel();
}
