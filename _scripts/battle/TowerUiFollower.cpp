#include "_scripts/battle/TowerUiFollower.h"

#include "_scripts/battle/Tower.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/UtilityMethods.h"
#include "engine/core/GameObject.h"

void TowerUiFollower::lateUpdate() {
    if (thisTower == nullptr || DataManager::Instance == nullptr || !DataManager::Instance->gameIsLoaded) return;
    UtilityMethods::MoveUiElementToWorldPosition(gameObject(), thisTower->gameObject().worldPosition());
}
