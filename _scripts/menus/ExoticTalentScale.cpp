/*
 * Scales a description amount by one talent level of the exotic commander, or returns it as it
 * came.
 */
#include "_scripts/menus/ExoticTalentScale.h"

#include "_scripts/battle/Commander.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/record/NumberRules.h"
#include "_scripts/record/UtilityMethods.h"

int exoticTalentScaled(int amount, int Commander::*talentCell) {
    const Commander* exotic = TowerManager::Instance != nullptr ? TowerManager::Instance->commanderExotic : nullptr;
    if (talentCell == nullptr || exotic == nullptr || exotic->onPlaceNum < 1) return amount;
    // Amount 50 with talent 3 gives 50 x 1.3 = 65.
    return UtilityMethods::roundFloatToInt(static_cast<float>(amount) * NumberRules::factor(exotic->*talentCell, 0.1f));
}
