#include "_scripts/battle/EnemyUiFollower.h"

#include "_scripts/battle/Enemy.h"
#include "_scripts/record/UtilityMethods.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

void EnemyUiFollower::lateUpdate() {
    // Where the anchor stands only matters to the eye: nothing takes taps on it.
    if (thisEnemy == nullptr || !engine().rendererDraws()) return;
    UtilityMethods::MoveUiElementToWorldPosition(gameObject(), thisEnemy->gameObject().worldPosition());
}
