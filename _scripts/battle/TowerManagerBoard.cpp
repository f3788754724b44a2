// The board's selection: building onto a slot, the level-up panel, the range circle and the
// passive badges.
#include <algorithm>
#include <array>

#include "_scripts/battle/ObjectPoolManager.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/battle/TowerPlacement.h"
#include "_scripts/battle/TowerUiFollower.h"
#include "_scripts/battle/TowerUpgradePanel.h"
#include "_scripts/menus/TowerDetailsPanel.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/SoundManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PropertyReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/SpriteRenderer.h"

namespace {

// Without a DataManager the tutorial counts as unfinished, which keeps the gated buttons closed.
bool tutorialDone() { return DataManager::Instance != nullptr && DataManager::Instance->doneTut; }
bool atTutorialStep(std::string_view step) { return UIManager::Instance != nullptr && UIManager::Instance->tutStep == step; }

// Why the build picker's choice cannot be built onto the chosen slot; empty when it can.
std::string buildRefusal(const TowerManager& towers, const Tower* tower) {
    // The order of the tests matters: the tower and the slot are each checked for null before they
    // are read. The check changes nothing, so buildTower can run it before any side effect.
    const TowerPlacement* slot = towers.selectedPlacement;
    if (tower == nullptr) return "no tower was chosen";
    if (tower->cards <= 0) return "tower " + tower->towerInfo.towerId + " is not owned";
    if (tower->isPlaced()) return "tower " + tower->towerInfo.towerId + " already stands on slot " + std::to_string(tower->onPlaceNum);
    if (slot == nullptr) return "no slot is chosen";
    const auto& slots = towers.placementsUseList;
    // Compares pointers, not slot numbers, because the maps number their slots alike and a slot
    // chosen on another map could otherwise pass.
    if (std::find(slots.begin(), slots.end(), slot) == slots.end()) return "the chosen slot is not on this map";
    if (slot->thisTower != nullptr) return "slot " + std::to_string(slot->placeNum) + " is taken";
    return {};
}

// Lifts the effect slightly above the placed object's position.
constexpr float kPlacedEffectRise = 0.1f;

}  // namespace

// Fills the selection's fields from the scene properties; configure's reader supplies the keys.
void TowerManager::readSelectionObjects(engine::PropertyReader& reader) {
    reader.read("selectedTowerPanel", selectedTowerPanel);
    reader.read("selectedCommanderPanel", selectedCommanderPanel);
    reader.read("selectedRangeCircle", selectedRangeCircle);
    reader.read("passiveParent", passiveParent);
    // The table pairs a key with the address of its field, so reading through the pointer sets the
    // member itself.
    for (auto [key, panel] : std::initializer_list<std::pair<const char*, engine::GameObject**>>{
             {"passivePanelDps", &passivePanelDps},
             {"passivePanelAttSpeed", &passivePanelAttSpeed},
             {"passivePanelCritDmg", &passivePanelCritDmg},
             {"passivePanelCritChance", &passivePanelCritChance},
             {"petPassivePanelDps", &petPassivePanelDps},
             {"petPassivePanelRange", &petPassivePanelRange},
             {"petPassivePanelSkillCd", &petPassivePanelSkillCd},
             {"petPassivePanelSkillPower", &petPassivePanelSkillPower}})
        reader.read(key, *panel);
    for (auto [key, text] : std::initializer_list<std::pair<const char*, engine::Text**>>{
             {"passiveTextDps", &passiveTextDps},
             {"passiveTextAttSpeed", &passiveTextAttSpeed},
             {"passiveTextCritDmg", &passiveTextCritDmg},
             {"passiveTextCritChance", &passiveTextCritChance},
             {"petPassiveTextDps", &petPassiveTextDps},
             {"petPassiveTextRange", &petPassiveTextRange},
             {"petPassiveTextSkillCd", &petPassiveTextSkillCd},
             {"petPassiveTextSkillPower", &petPassiveTextSkillPower}})
        reader.readComponent(key, *text);
    reader.readComponent("petPassiveIconDps", petPassiveIconDps);
    engine::GameObject* followers = nullptr;
    reader.read("towerUiFollowers", followers);
    // Cleared first, so that a repeated read does not append a second set. The children's order
    // becomes the list's order and must therefore match the roster.
    towerUiFollowers.clear();
    if (followers != nullptr)
        for (engine::GameObject* child : followers->children())
            towerUiFollowers.push_back(&reader.binding().component<TowerUiFollower>(child->name()));
}

// Checks the choice, seats the tower, selects it, moves the tutorial on and then refreshes what
// depends on the board. A refusal logs its reason, closes the menu and leaves the board and the
// selection as they were.
void TowerManager::buildTower(Tower* thisTower) {
    UIManager* ui = UIManager::Instance;
    // Building over a tower would leave that one standing and shooting where no slot holds it.
    if (std::string refusal = buildRefusal(*this, thisTower); !refusal.empty()) {
        engine::Log::warning("nothing built: " + refusal);
        if (ui != nullptr) ui->exitMainMenu();
        return;
    }
    SoundManager::play("towerSpawn");
    // buildRefusal has ruled out a null tower and a null slot, so both can be dereferenced here.
    selectedPlacement->seat(*thisTower);
    // A tower and a commander are not selected together, so the commander goes before the tower is
    // set.
    deselectCommander();
    selectedTower = thisTower;
    // Needs selectedTower set first, since showing the panel refreshes it for the selection.
    showSelectedTowerPanel();

    GameManager* gm = GameManager::Instance;
    showPlacedEffect(thisTower->gameObject().worldPosition());
    if (ui != nullptr) {
        // The panel closes before the step moves on: closing acts in the tutorial only at this step.
        if (ui->tutStep == "build tower 1") {
            // This clears selectedTower and selectedPlacement too, so after the first tutorial
            // build the new tower is not left selected.
            closeUpgradePanel();
            ui->doTutorial("spawn enemies");
        } else if (ui->tutStep == "build tower 2") {
            // Being an else branch, it cannot also run on a step that doTutorial has just set
            // above.
            ui->doTutorial("aura effects");
        }
        ui->exitMainMenu();
    }
    checkEvolveParticles();
    if (gm != nullptr) gm->updEverything();
    // The panel was filled before updEverything ran, so it is refreshed once more if it still
    // shows.
    if (selectedTowerPanel != nullptr && selectedTowerPanel->activeSelf())
        if (auto* panel = selectedTowerPanel->getComponent<TowerUpgradePanel>()) panel->updatePanel();
}

// The selection is cleared first because the range circle and the badges read it to decide whether
// to hide. Unlike closeUpgradePanel, this has no tutorial gate and leaves a selected commander
// alone.
void TowerManager::deselectTower() {
    selectedTower = nullptr;
    updateRangeCircle();
    hideSelectedTowerPanel();
    updatePassiveDisplays();
}

void TowerManager::closeUpgradePanel() {
    // During the tutorial the close button does nothing except at this step, where buildTower
    // relies on it.
    if (!tutorialDone() && !atTutorialStep("build tower 1")) return;
    selectedTower = nullptr;
    selectedPlacement = nullptr;
    updateRangeCircle();
    hideSelectedTowerPanel();
    updatePassiveDisplays();
    deselectCommander();
    // Called again after deselectCommander: hideSelectedTowerPanel placed the toasts while a
    // commander's panel could still be open.
    if (UIManager::Instance != nullptr) UIManager::Instance->updNotifPanelPos();
}

void TowerManager::showPlacedEffect(engine::Vec3 at) {
    const GameManager* gm = GameManager::Instance;
    if (gm == nullptr || !gm->settingsParticleEffects || ObjectPoolManager::Instance == nullptr) return;
    if (engine::GameObject* effect = ObjectPoolManager::getSceneObject(ObjectPoolManager::Instance->towerPlaced)) {
        // Positioned before it is activated, so that it does not appear at the place of its last
        // use.
        effect->setWorldPosition(at + engine::Vec3{0.0f, kPlacedEffectRise, 0.0f});
        effect->setActive(true);
    }
}

// The button does nothing until the tutorial is done; openTowerDetails itself has no such gate.
void TowerManager::clickedInfoButton() {
    if (tutorialDone()) openTowerDetails();
}

void TowerManager::openTowerDetails() { TowerDetailsPanel::openFor(selectedTower); }

void TowerManager::showSelectedTowerPanel() {
    if (selectedTowerPanel != nullptr) {
        if (!selectedTowerPanel->activeSelf()) {
            // A panel that is already active needs the explicit refresh below, as when the
            // selection moves from one tower to another.
            selectedTowerPanel->setActive(true);
        } else if (auto* panel = selectedTowerPanel->getComponent<TowerUpgradePanel>()) {
            panel->updatePanel();
        }
    }
    if (UIManager::Instance != nullptr) UIManager::Instance->updNotifPanelPos();
}

// Hides the panel alone; selectedTower stays, and the callers clear it.
void TowerManager::hideSelectedTowerPanel() {
    if (selectedTowerPanel != nullptr) selectedTowerPanel->setActive(false);
    if (UIManager::Instance != nullptr) UIManager::Instance->updNotifPanelPos();
}

// Redraws the slots in two passes, free or occupied first and then the selection's marks over
// them, so marks of an earlier selection disappear.
void TowerManager::updateRangeCircle() {
    for (TowerPlacement* slot : placementsUseList)
        if (slot->spriteRenderer != nullptr) slot->spriteRenderer->sprite = slot->thisTower ? placementActive : placementEmpty;
    if (selectedTower != nullptr) {
        // The same radius sizes the ring and picks the slots in reach, so the two agree. A range
        // of 5 scales the ring by 5 / 2.5 = 2, and a tower exactly 5 away still counts.
        const float r = selectedTower->getRange(false, selectedTower->rangeAdj);
        const engine::Vec3 at = selectedTower->gameObject().worldPosition();
        if (selectedRangeCircle != nullptr) {
            selectedRangeCircle->setWorldPosition(at);
            // The ring lies flat: its two ground axes are x and z.
            selectedRangeCircle->transform.scale = {r / kRangeCircleRadius, 1.0f, r / kRangeCircleRadius};
            selectedRangeCircle->setActive(true);
        }
        for (TowerPlacement* slot : placementsUseList) {
            if (slot->thisTower == nullptr || slot->spriteRenderer == nullptr) continue;
            // Tested before the distance: the selected tower is at distance 0 and would otherwise
            // get the in-range look.
            if (slot->thisTower == selectedTower)
                slot->spriteRenderer->sprite = placementSelected;
            else if (engine::Vec3::distance(slot->thisTower->gameObject().worldPosition(), at) <= r)
                slot->spriteRenderer->sprite = placementInRange;
        }
    } else if (selectedRangeCircle != nullptr) {
        selectedRangeCircle->setActive(false);
    }
    // Runs with or without a selection, since the outlines also have to drop the look of a tower
    // just deselected.
    updCharOutlines();
}
