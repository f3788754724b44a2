/*
 * Runs one commander slot: which commander it holds, what a drag and drop changes, and what a tap
 * selects. seat and empty are the two places that change thisCommander, and dropOnto builds a move
 * or a swap from them. The drag overrides answer the base slot, while clicks write the selection
 * into the tower manager before its panel is shown.
 */
#include "_scripts/battle/CommanderPlacement.h"

#include "_scripts/battle/Commander.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/world/SpriteRenderer.h"

void CommanderPlacement::awake() { spriteRenderer = gameObject().getComponent<engine::SpriteRenderer>(); }

void CommanderPlacement::update() {
    releaseWhenButtonUp();
    // May end slightly below 0, so the click tests for above 0.
    if (doubleTapTimer > 0.0f) doubleTapTimer -= engine().time.deltaTime;
}

// Does not clear the slot the commander came from: the caller refills or empties that one, or two
// slots would hold the same commander.
void CommanderPlacement::seat(Commander& commander) {
    commander.onPlaceNum = placeNum;
    commander.gameObject().setWorldPosition(gameObject().worldPosition());
    thisCommander = &commander;
    if (spriteRenderer != nullptr && TowerManager::Instance != nullptr)
        spriteRenderer->sprite = TowerManager::Instance->commPlacementActive;
}

void CommanderPlacement::empty() {
    thisCommander = nullptr;
    if (spriteRenderer != nullptr && TowerManager::Instance != nullptr)
        spriteRenderer->sprite = TowerManager::Instance->commPlacementEmpty;
}

engine::GameObject* CommanderPlacement::occupant() const {
    return thisCommander ? &thisCommander->gameObject() : nullptr;
}

bool CommanderPlacement::occupantDragged() const { return thisCommander != nullptr && thisCommander->isDragAndDropping; }

// A commander has no attack to reset: only the flag.
void CommanderPlacement::startOccupantDrag() { thisCommander->isDragAndDropping = true; }

std::vector<BoardSlot*> CommanderPlacement::slotsOfMap() const {
    const std::vector<CommanderPlacement*>& slots = TowerManager::Instance->commPlacementsUseList;
    return {slots.begin(), slots.end()};
}

// Needs a commander on this slot. With A on slot 11 and B on slot 13, dropping A on 13 seats B on
// 11 and then A on 13; with 13 empty, slot 11 is emptied instead.
void CommanderPlacement::dropOnto(BoardSlot& target) {
    TowerManager& towers = *TowerManager::Instance;
    auto& to = static_cast<CommanderPlacement&>(target);
    // Kept before the seating below, which overwrites thisCommander.
    Commander& moved = *thisCommander;
    if (Commander* other = to.thisCommander)
        seat(*other);
    else
        empty();
    to.seat(moved);
    towers.deselectTower();
    towers.selectedPlacement = nullptr;
    towers.selectedCommander = &moved;
    towers.selectedCommanderPlacement = &to;
    towers.showSelectedCommanderPanel();
}

// A commander's effects do not depend on its slot: no stat recalculation.
void CommanderPlacement::finishDrop(engine::GameObject& dropped) {
    // The flag is cleared through the dropped object, because this slot may by now hold the other
    // commander or none.
    if (Commander* commander = dropped.getComponent<Commander>()) commander->isDragAndDropping = false;
    TowerManager& towers = *TowerManager::Instance;
    towers.checkEvolveParticles();
    towers.updCommanderPlacements();
}

void CommanderPlacement::onPointerClick(const engine::PointerEvent& ev) {
    if (overInterface(ev) || DataManager::Instance == nullptr || !DataManager::Instance->doneTut) return;
    TowerManager& towers = *TowerManager::Instance;
    // A drag on any slot of the map blocks the click, not just one on this slot.
    for (const CommanderPlacement* slot : towers.commPlacementsUseList)
        if (slot->thisCommander != nullptr && slot->thisCommander->isDragAndDropping) return;

    if (towers.selectedTower != nullptr || towers.selectedCommander != nullptr) towers.closeUpgradePanel();
    towers.selectedCommanderPlacement = this;
    if (thisCommander == nullptr) {
        if (UIManager* ui = UIManager::Instance) {
            // Opening a menu closes the others first, which clears the build flag: set it after.
            ui->clickedMainMenuButton(1);
            ui->isCommanderBuildMenu = true;
            ui->clickedSubTabTowers(3);
        }
    } else {
        towers.selectedCommander = thisCommander;
        towers.showSelectedCommanderPanel();
        // The first tap sets 0.3 s; a second one 0.2 s later finds about 0.1 s left and opens the
        // details. Zeroing the timer makes a third tap start a new pair. Each slot has its own
        // timer, so taps on two slots never pair.
        if (doubleTapTimer > 0.0f) {
            doubleTapTimer = 0.0f;
            towers.openCommanderDetails();
        } else {
            doubleTapTimer = kDoubleTapSeconds;
        }
    }
    towers.updCommanderPlacements();
}
