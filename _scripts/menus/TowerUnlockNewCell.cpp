/*
 * Binds the widgets of a drawn tower's cell from the scene's properties and hands a tap on to the
 * UI manager, together with the tower the cell shows.
 */
#include "_scripts/menus/TowerUnlockNewCell.h"

#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/PropertyReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void TowerUnlockNewCell::awake() { defineMethod("clickedCell", &TowerUnlockNewCell::clickedCell); }

void TowerUnlockNewCell::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader reader(props, binding, "TowerUnlockNewCell");
    reader.readComponent("iconFrame", iconFrame);
    reader.readComponent("icon", icon);
    reader.readComponent("nameText", nameText);
    reader.readComponent("amountText", amountText);
    reader.readComponent("dpsText", dpsText);
    reader.readComponent("milestoneText", milestoneText);
    reader.read("newTowerCover", newTowerCover);
    reader.finish();
    // Taken from the component's own object, not from a property.
    rectTransform = &gameObject();
}

void TowerUnlockNewCell::clickedCell() {
    // thisTower is read at the moment of the tap, so a redrawn cell opens its newest tower.
    if (UIManager::Instance != nullptr) UIManager::Instance->clickedPackTowerInfoButton(thisTower);
}
