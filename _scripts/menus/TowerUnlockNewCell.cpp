#include "_scripts/menus/TowerUnlockNewCell.h"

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
    rectTransform = &gameObject();
}

// The tower's details open from here once the main screen's info hook (clickedPackTowerInfoButton)
// stands beside the result panel; until then the tap is taken and opens nothing.
void TowerUnlockNewCell::clickedCell() {}
