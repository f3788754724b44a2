/*
 * Handles one slot of the board: it seats a tower, trades towers with another slot on a drop, and
 * turns a tap into a selection, a build menu or a tutorial step. The slot's thisTower and the
 * tower's onPlaceNum describe the same link, and seat writes both sides together. A drag marks the
 * tower with isDragAndDropping until finishDrop clears it, and taps are ignored in between. The
 * selection is shared state in TowerManager that taps and drops both write.
 */
#include "_scripts/battle/TowerPlacement.h"

#include <array>
#include <string_view>

#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/PropertyReader.h"
#include "engine/world/SpriteRenderer.h"

namespace {

// The taps the tutorial asks for, before it is done: at a step, a tap on a slot moves it on.
struct TutorialTap {
    std::string_view step;
    int placeNum;
    std::string_view next;
};
// With the tutorial at "place tower 1", a tap on slot 3 moves it to "build tower 1"; a tap on slot
// 4 is ignored.
constexpr std::array<TutorialTap, 3> kTutorialTaps{{
    {"place tower 1", 3, "build tower 1"},
    {"upgrade tower 1", 3, "upgrade tower 2"},
    {"place tower 2", 4, "build tower 2"},
}};

bool anySkillReady(const Tower& tower) {
    return tower.skillCooldownTimer1 <= 0.0f || tower.skillCooldownTimer2 <= 0.0f ||
           tower.skillCooldownTimer3 <= 0.0f || tower.skillCooldownTimer4 <= 0.0f;
}

// Without a DataManager the tutorial counts as unfinished, so just the scripted taps get through.
bool tutorialDone() { return DataManager::Instance != nullptr && DataManager::Instance->doneTut; }

}  // namespace

void TowerPlacement::awake() { spriteRenderer = gameObject().getComponent<engine::SpriteRenderer>(); }

void TowerPlacement::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader reader(props, binding, "TowerPlacement");
    reader.read("skillReadyCircle", skillReadyCircle);
    reader.finish();
}

void TowerPlacement::update() {
    releaseWhenButtonUp();
    if (skillReadyCircle != nullptr) skillReadyCircle->setActive(thisTower != nullptr && anySkillReady(*thisTower));
    // Runs on below zero, which selectThisTower reads as no first tap pending.
    if (thisTower != nullptr) doubleTapTimer -= engine().time.deltaTime;
}

// Does not clear the slot the tower came from, nor look at who sat here before; dropOnto sees to
// both.
void TowerPlacement::seat(Tower& tower) {
    tower.onPlaceNum = placeNum;
    tower.gameObject().setWorldPosition(gameObject().worldPosition());
    thisTower = &tower;
    if (spriteRenderer != nullptr) spriteRenderer->sprite = TowerManager::Instance->placementActive;
}

engine::GameObject* TowerPlacement::occupant() const { return thisTower ? &thisTower->gameObject() : nullptr; }

bool TowerPlacement::occupantDragged() const { return thisTower != nullptr && thisTower->isDragAndDropping; }

// Even a drag that ends back on its own slot costs the skills their cooldowns.
void TowerPlacement::startOccupantDrag() {
    // Needs an occupant: thisTower is used here without a test.
    thisTower->isDragAndDropping = true;
    thisTower->resetAttackThings();
}

std::vector<BoardSlot*> TowerPlacement::slotsOfMap() const {
    const std::vector<TowerPlacement*>& slots = TowerManager::Instance->placementsUseList;
    return {slots.begin(), slots.end()};
}

// With tower A of slot 1 dropped on slot 2 holding B, B is seated on 1 and then A on 2; if slot 2
// is empty, slot 1 is left empty. The target has to be a TowerPlacement, as those from slotsOfMap
// are, for the cast to hold.
void TowerPlacement::dropOnto(BoardSlot& target) {
    TowerManager& towers = *TowerManager::Instance;
    auto& to = static_cast<TowerPlacement&>(target);
    // Taken before thisTower is overwritten below, or the dragged tower would be lost.
    Tower& moved = *thisTower;
    moved.resetAttackThings();
    if (Tower* other = to.thisTower) {
        other->resetAttackThings();
        seat(*other);
    } else {
        thisTower = nullptr;
        if (spriteRenderer != nullptr) spriteRenderer->sprite = towers.placementEmpty;
    }
    to.seat(moved);
    towers.deselectCommander();
    towers.selectedTower = &moved;
    towers.selectedPlacement = &to;
    towers.showSelectedTowerPanel();
}

void TowerPlacement::finishDrop(engine::GameObject& dropped) {
    if (Tower* tower = dropped.getComponent<Tower>()) tower->isDragAndDropping = false;
    if (GameManager::Instance != nullptr) GameManager::Instance->updEverything();
}

void TowerPlacement::onPointerClick(const engine::PointerEvent& ev) {
    if (overInterface(ev)) return;
    TowerManager& towers = *TowerManager::Instance;
    for (const Tower* tower : towers.towersOnSlots())
        if (tower->isDragAndDropping) return;
    // A scripted tap moves the tutorial on and then still does its normal work below.
    if (!tutorialDone() && !tutorialTakesTap()) return;

    if (towers.selectedTower != nullptr || towers.selectedCommander != nullptr) towers.closeUpgradePanel();
    towers.selectedPlacement = this;
    if (thisTower != nullptr) {
        selectThisTower();
        return;
    }
    if (UIManager* ui = UIManager::Instance) {
        // Opening a menu closes the others first, which clears the build flag: set it after.
        ui->clickedMainMenuButton(1);
        ui->isTowerBuildMenu = true;
        ui->clickedSubTabTowers(2);
    }
}

bool TowerPlacement::tutorialTakesTap() {
    UIManager* ui = UIManager::Instance;
    if (ui == nullptr) return false;
    for (const TutorialTap& tap : kTutorialTaps) {
        if (ui->tutStep == tap.step && placeNum == tap.placeNum) {
            ui->doTutorial(tap.next);
            return true;
        }
    }
    return false;
}

void TowerPlacement::selectThisTower() {
    TowerManager& towers = *TowerManager::Instance;
    towers.selectedTower = thisTower;
    towers.updateRangeCircle();
    towers.showSelectedTowerPanel();
    towers.updatePassiveDisplays();
    // The first tap sets 0.3 s; a second one 0.2 s later finds 0.1 s left and opens the details.
    // Zeroing the timer makes a third tap start a new pair.
    if (doubleTapTimer > 0.0f) {
        doubleTapTimer = 0.0f;
        towers.openTowerDetails();
    } else {
        doubleTapTimer = kDoubleTapSeconds;
    }
}
