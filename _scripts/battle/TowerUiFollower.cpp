#include "_scripts/battle/TowerUiFollower.h"

#include "_scripts/battle/Tower.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/UtilityMethods.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

// Placing on the screen only matters to a frame that is drawn, as with the enemies' health bars.
void TowerUiFollower::lateUpdate() {
    if (thisTower == nullptr || DataManager::Instance == nullptr || !DataManager::Instance->gameIsLoaded ||
        !engine().rendererDraws())
        return;
    UtilityMethods::MoveUiElementToWorldPosition(gameObject(), thisTower->gameObject().worldPosition());
}
