/*
 * Draws one commander's list cell and handles its Build and info clicks. updCell does the drawing:
 * it looks the commander up by type, stores the pointer, then sets the texts, the icons and which
 * panels and buttons are visible. onEnable runs it, so the cell shows the state as of its last
 * showing and does not follow later changes by itself. The clicks work from that stored pointer:
 * clickedBuild tests the unlock conditions again and redraws if they fail, while clickedInfo
 * searches again only when no commander was found.
 */
#include "_scripts/menus/CommandersCell.h"

#include <algorithm>

#include "_scripts/battle/Commander.h"
#include "_scripts/battle/TowerCharInfo.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/menus/CommanderDetailsMenu.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/PropertyReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {

void show(engine::GameObject* object, bool shown) {
    if (object != nullptr) object->setActive(shown);
}

void setSprite(engine::Image* image, const std::string& sprite) {
    if (image != nullptr) image->sprite = sprite;
}

}  // namespace

void CommandersCell::awake() {
    defineMethod("clickedBuild", &CommandersCell::clickedBuild);
    defineMethod("clickedInfo", &CommandersCell::clickedInfo);
}

void CommandersCell::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader reader(props, binding, "CommandersCell");
    reader.read("commanderType", commanderType);
    // updCell matches commanders by this number alone, so one outside the range is reported while
    // the scene is read.
    if (commanderType < 1 || commanderType > 5) reader.fail("commanderType", "must be a commander type from 1 to 5");
    reader.read("unlockedPanel", unlockedPanel);
    reader.read("activeBg", activeBg);
    reader.readComponent("iconFrame", iconFrame);
    reader.readComponent("iconImage", iconImage);
    reader.readComponent("nameText", nameText);
    reader.readComponent("typeImage", typeImage);
    reader.readComponent("evolveText", evolveText);
    reader.readComponent("evolveSlider", evolveSlider);
    reader.readComponent("pointsText", pointsText);
    reader.read("buildButton", buildButton);
    reader.read("builtCover", builtCover);
    reader.read("infoButtonSmall", infoButtonSmall);
    reader.read("infoButtonBig", infoButtonBig);
    reader.read("lockedPanel", lockedPanel);
    reader.readComponent("lockIconImage", lockIconImage);
    reader.readComponent("lockNameText", lockNameText);
    reader.readComponent("lockTypeImage", lockTypeImage);
    reader.read("availablePanel", availablePanel);
    reader.readComponent("availableIconImage", availableIconImage);
    reader.readComponent("availableNameText", availableNameText);
    reader.readComponent("availableTypeImage", availableTypeImage);
    reader.finish();
}

void CommandersCell::onEnable() { updCell(); }

void CommandersCell::updCell() {
    // Cleared before the search so that a commander no longer in the list is not kept from an
    // earlier draw.
    thisCommander = nullptr;
    if (const TowerManager* towers = TowerManager::Instance)
        for (Commander* commander : towers->listCommanders)
            if (commander->towerInfo.towerType == commanderType) thisCommander = commander;
    const UIManager* ui = UIManager::Instance;
    const GameManager* gm = GameManager::Instance;
    if (thisCommander == nullptr || ui == nullptr || gm == nullptr) return;
    const Commander& c = *thisCommander;
    if (const TowerCharInfo* look = c.towerCharInfo) {
        for (engine::Image* icon : {iconImage, lockIconImage, availableIconImage}) setSprite(icon, look->towerIcon);
        for (engine::Text* name : {nameText, lockNameText, availableNameText}) setText(name, look->towerName);
    }
    for (engine::Image* type : {typeImage, lockTypeImage, availableTypeImage}) {
        if (type == nullptr) continue;
        type->sprite = ui->getTowerTypeIcon(commanderType);
        type->color = UIManager::getTowerTypeColor(commanderType);
    }
    setText(evolveText, "Evolution: <b><color=lime>" + std::to_string(c.level) + "</color></b>");
    // The requirement is 1 at level 0; one of 0 or less (no such type) shows a full bar.
    const int need = TowerManager::getCommanderProgressReq(c);
    // The division is done in floats: progress 3 of 4 gives 0.75, where integers would give 0.
    // Progress beyond the requirement is held at 1.
    if (evolveSlider != nullptr)
        evolveSlider->setValue(need > 0 ? std::min(1.0f, static_cast<float>(c.progVal) / static_cast<float>(need)) : 1.0f);
    setText(pointsText, "Upgrade Points: <b><color=yellow>" + std::to_string(c.upgPoints) + "</color></b>");

    const bool placed = c.onPlaceNum != 0;
    const bool picker = ui->isCommanderBuildMenu;
    // In the picker a placed commander gets the cover and an unplaced one the Build button;
    // outside it both are hidden and the big info button replaces the small one.
    show(activeBg, placed);
    show(builtCover, picker && placed);
    show(buildButton, picker && !placed);
    show(infoButtonSmall, picker);
    show(infoButtonBig, !picker);

    const bool open = gm->achHighestWaveValue >= TowerManager::kCommandersOpenWave;
    // The three conditions exclude each other, so one panel shows at a time. Below the opening
    // wave the locked panel wins whatever the level; from that wave on, level 0 shows the
    // available panel and level 1 the unlocked one.
    show(lockedPanel, !open);
    show(availablePanel, open && c.level == 0);
    show(unlockedPanel, open && c.level != 0);
}

void CommandersCell::clickedBuild() {
    const GameManager* gm = GameManager::Instance;
    // The cell is drawn when shown: a cloud copy loaded since can have taken the unlock back.
    const bool stillHolds = gm != nullptr && thisCommander != nullptr && thisCommander->level >= 1 &&
                            gm->achHighestWaveValue >= TowerManager::kCommandersOpenWave;
    if (!stillHolds) {
        updCell();
        return;
    }
    if (TowerManager::Instance != nullptr) TowerManager::Instance->buildCommander(thisCommander);
}

void CommandersCell::clickedInfo() {
    // The commander may not have been in the list when the cell was drawn, so the search is
    // repeated before the menu opens.
    if (thisCommander == nullptr) updCell();
    CommanderDetailsMenu::open(thisCommander);
}
