/*
 * Draws a tower's compact cell and turns a tap on it into either a build or a look at the details.
 * TowerMenu sets thisTower from the cell's id, and both its updPanel and the cell's own enable
 * call the redraw. Unlike the full cell, which swaps two panels, this one uses a single set of
 * widgets and recolors or hides them for a tower without cards. What a tap does depends on whether
 * the menu is open as the build picker.
 */
#include "_scripts/menus/TowerMenuCellMin.h"

#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerCharInfo.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/menus/TowerDetailsPanel.h"
#include "_scripts/menus/TowerMenu.h"
#include "_scripts/menus/TypeIconEdge.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/PropertyReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"

void TowerMenuCellMin::awake() { defineMethod("clickedButton", &TowerMenuCellMin::clickedButton); }

void TowerMenuCellMin::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader reader(props, binding, "TowerMenuCellMin");
    reader.read("tower", towerId);
    reader.readComponent("iconFrame", iconFrame);
    reader.readComponent("icon", icon);
    reader.readComponent("iconOutline", iconOutline);
    reader.readComponent("nameText", nameText);
    reader.readComponent("typeIcon", typeIcon);
    reader.readComponent("evolveText", evolveText);
    reader.readComponent("levelText", levelText);
    reader.readComponent("dpsText", dpsText);
    reader.read("activeCover", activeCover);
    reader.read("lockIcon", lockIcon);
    reader.finish();
    if (towerId.empty()) reader.fail("tower", "must name the roster tower the cell shows");
}

void TowerMenuCellMin::onEnable() { updCell(); }

// Needs no TowerManager, unlike the full cell, because there is no gold line to work out.
void TowerMenuCellMin::updCell() {
    const UIManager* ui = UIManager::Instance;
    if (thisTower == nullptr || ui == nullptr) return;
    Tower& tower = *thisTower;
    const TowerCharInfo* look = tower.towerCharInfo;
    const bool owned = tower.cards > 0;

    if (nameText != nullptr) {
        nameText->text = look != nullptr ? look->towerName : std::string();
        nameText->color = owned ? UIManager::white : UIManager::colorDisabledText;
    }
    if (icon != nullptr) {
        icon->sprite = look != nullptr ? look->towerIcon : std::string();
        icon->color = owned ? UIManager::white : UIManager::colorGrey128a;
    }
    if (iconFrame != nullptr) {
        // The black frame serves twice: as the locked look, and for an owned tower whose rarity
        // has no frame.
        const std::string& locked = ui->frameBlack;
        iconFrame->sprite = owned ? ui->getRarityFrame(tower.towerInfo.rarity).value_or(locked) : locked;
    }
    if (iconOutline != nullptr) iconOutline->setEnabled(owned);
    // Set in both directions at each redraw, so a cell drawn as locked loses its lock and gains
    // its details once the player gets a card.
    engine::setShown(typeIcon, owned);
    engine::setShown(evolveText, owned);
    engine::setShown(levelText, owned);
    engine::setShown(dpsText, owned);
    engine::setShown(lockIcon, !owned);
    engine::setShown(activeCover, owned && tower.isPlaced());
    // The widgets filled below have just been hidden for a tower without cards.
    if (!owned) return;

    if (typeIcon != nullptr) {
        typeIcon->sprite = ui->getTowerTypeIcon(tower.towerInfo.towerType);
        typeIcon->color = UIManager::getTowerTypeColor(tower.towerInfo.towerType);
        edgeTypeIcon(*typeIcon);
    }
    if (evolveText != nullptr) evolveText->text = std::to_string(tower.evolveLvl);
    if (levelText != nullptr) levelText->text = "Lv. " + std::to_string(tower.level);
    if (dpsText != nullptr) dpsText->text = UIManager::shortNumber(tower.getDps(true, false, tower.levelDps));
}

// The whole cell stays tappable in each state, so the conditions that the full cell expresses by
// hiding its Build button are tested here.
void TowerMenuCellMin::clickedButton() {
    const UIManager* ui = UIManager::Instance;
    if (thisTower == nullptr || ui == nullptr || TowerManager::Instance == nullptr) return;
    if (!ui->isTowerBuildMenu) {
        // Cards are not asked for, so a locked tower's details open too; only a running tutorial
        // holds the tap back.
        if (!ui->tutorialRunning()) TowerDetailsPanel::openFor(thisTower);
        return;
    }
    // A build needs at least one card, a tower not yet on the board, and the tutorial's consent.
    if (thisTower->cards <= 0 || thisTower->isPlaced() || !TowerMenu::mayBuild(*thisTower)) return;
    TowerManager::Instance->buildTower(thisTower);
}
