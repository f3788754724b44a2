/*
 * Carries a commander between its saved record and the board. loadData reads the record, takes the
 * model and then calls placeOnSlot, which seats the commander on the slot that onPlaceNum names or
 * parks it. From then on update turns it toward an enemy, as long as onPlaceNum is above 0 and
 * nobody is dragging it. setDefinition supplies the towerId that the slot warning prints.
 */
#include "_scripts/battle/Commander.h"

#include "_scripts/battle/CommanderDefinitions.h"
#include "_scripts/battle/CommanderPlacement.h"
#include "_scripts/battle/Enemy.h"
#include "_scripts/battle/EnemyManager.h"
#include "_scripts/battle/PathTargetPick.h"
#include "_scripts/battle/TowerCharInfo.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/UtilityMethods.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "platform/JsonRecord.h"

void Commander::setDefinition(const CommanderDefinition& definition) {
    towerInfo.towerId = definition.id;
    towerInfo.towerType = definition.towerType;
    talentTree = definition.tree;
}

std::string Commander::saveData() { return platform::writeRecord(*this); }

bool Commander::readSaved(std::string_view loadData, std::string* error) {
    if (loadData.empty()) return true;
    return platform::readRecord(loadData, *this, error);
}

bool Commander::loadData(std::string_view loadData, std::string* error) {
    const bool read = readSaved(loadData, error);
    engine::GameObject& object = gameObject();
    // Only the first child is asked, so the model has to be child 0. Without one the pointer is
    // null, and commanderName returns an empty string.
    towerCharInfo = object.children().empty() ? nullptr : object.children()[0]->getComponent<TowerCharInfo>();
    object.transform.yaw = 180.0f;
    placeOnSlot();
    return read;
}

void Commander::park() {
    onPlaceNum = 0;
    // Enemies are reused: one faced before leaving the board may be another's life by its return.
    targetEnemy = nullptr;
    gameObject().setWorldPosition(parkedPosition);
}

void Commander::placeOnSlot() {
    TowerManager* towers = TowerManager::Instance;
    if (towers == nullptr) {
        park();
        return;
    }
    // Must come before the slot lookup: on a second load the commander's old slot would otherwise
    // still count as held, and it would be refused its own place.
    for (CommanderPlacement* held : towers->commPlacementsUseList)
        if (held->thisCommander == this) held->empty();
    if (onPlaceNum != 0) {
        // The number comes from stored text (the backend's copy too): trust it only when it names
        // a commander slot of this map that no other commander holds.
        CommanderPlacement* slot = towers->commanderSlot(onPlaceNum);
        if (slot != nullptr && slot->thisCommander == nullptr) {
            slot->seat(*this);
            return;
        }
        engine::Log::warning("commander " + towerInfo.towerId + ": slot " + std::to_string(onPlaceNum) +
                             (slot != nullptr ? " holds another commander" : " is not a commander slot of this map") +
                             "; it stays unplaced");
    }
    park();
}

std::string Commander::commanderName() const { return towerCharInfo ? towerCharInfo->towerName : std::string(); }

void Commander::update() {
    const DataManager* data = DataManager::Instance;
    const GameManager* gm = GameManager::Instance;
    const EnemyManager* enemies = EnemyManager::Instance;
    if (data == nullptr || !data->gameIsLoaded || gm == nullptr || gm->gameIsPaused || onPlaceNum <= 0 ||
        isDragAndDropping || enemies == nullptr)
        return;
    Enemy* marked = TowerManager::Instance != nullptr ? TowerManager::Instance->targetEnemy : nullptr;
    if (marked != nullptr && marked->currHp >= 0.0) targetEnemy = marked;
    // A target stays until its hp is down to 0, even if another enemy gets further along the path.
    // When the pick is null, the same search simply runs again on the next frame.
    if (targetEnemy == nullptr || targetEnemy->currHp <= 0.0) {
        targetEnemy = PathTargetPick::furthestOnField(*enemies);
        return;
    }
    engine::GameObject& self = gameObject();
    engine::Vec3 at = targetEnemy->gameObject().worldPosition();
    // Aims at the enemy's position at the commander's own height, so a difference in height does
    // not enter the turn.
    at.y = self.worldPosition().y;
    self.transform.yaw = UtilityMethods::SmoothlyLook(self, at);
}
