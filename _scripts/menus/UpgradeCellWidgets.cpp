/*
 * Reads the widget set of an upgrade cell from scene properties and paints two pieces of shop
 * state: whether an upgrade is bought, and which amount is chosen. Both painters take their
 * sprites from the UI manager.
 */
#include "_scripts/menus/UpgradeCellWidgets.h"

#include <string>

#include "_scripts/screen/UIManager.h"

#include "engine/core/PropertyReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void UpgradeCellWidgets::readWidgets(engine::PropertyReader& reader) {
    reader.readComponent("frame", frame);
    reader.readComponent("icon", icon);
    reader.readComponent("levelText", levelText);
    reader.readComponent("descText", descText);
    reader.readComponent("button", button);
    reader.readComponent("buttonIcon", buttonIcon);
    reader.readComponent("buttonText", buttonText);
    reader.read("maxCover", maxCover);
}

void showUpgradeLevel(engine::Image* frame, engine::Text* levelText, int level) {
    const UIManager* ui = UIManager::Instance;
    const bool bought = level > 0;
    // Without a UI manager the frame keeps its sprite, but the text and its colour are still set,
    // since the colours are static members.
    if (frame != nullptr && ui != nullptr) frame->sprite = bought ? ui->frameCream : ui->frameBlack;
    const std::string lv = "(Lv. " + std::to_string(level) + ")";
    // Level 3 gives "(Lv. 3)", level 0 gives "<i>(Lv. 0)</i>".
    engine::setText(levelText, bought ? lv : "<i>" + lv + "</i>");
    engine::setColor(levelText, bought ? UIManager::yellow : UIManager::colorGreyLight200f);
}

void lightAmountButtons(const std::array<engine::Image*, 4>& buttons, const std::array<int, 4>& amounts, int chosen) {
    const UIManager* ui = UIManager::Instance;
    if (ui == nullptr) return;
    // Button k stands for amounts[k]: with amounts 1, 10, 50, 100 and 10 chosen, the second turns
    // blue. A chosen value outside the list leaves them all dark.
    for (std::size_t k = 0; k < buttons.size(); ++k)
        if (buttons[k] != nullptr) buttons[k]->sprite = amounts[k] == chosen ? ui->buttonBlue : ui->buttonNight;
}
