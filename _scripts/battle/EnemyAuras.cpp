// Which towers and pets stand near an enemy, and how their auras raise what its hits and its
// death pay. A tower counts only while it stands on a slot and is not being dragged.
#include <string>

#include "_scripts/battle/Enemy.h"
#include "_scripts/battle/Pet.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerManager.h"

namespace {

const std::string kPlainSkill = "null";

}  // namespace

bool Enemy::isTowerInRange(const Tower* tower) const {
    return tower != nullptr && tower->isStanding() && tower->isInRange(*this);
}

float Enemy::skillPowerInRange(Tower* tower) const {
    return isTowerInRange(tower) ? tower->getSkillBonusAmt(kPlainSkill) : 0.0f;
}

bool Enemy::isPetTowerInRange(const Pet* pet) const { return pet != nullptr && isTowerInRange(pet->assignedTower); }

float Enemy::goldAura() const {
    const TowerManager& towers = *TowerManager::Instance;
    return 1.0f + 0.3f * skillPowerInRange(towers.tentaclebot) + 0.65f * skillPowerInRange(towers.dog) +
           skillPowerInRange(towers.reaper);
}

float Enemy::killExpAura() const {
    const TowerManager& towers = *TowerManager::Instance;
    return 1.0f + 0.3f * skillPowerInRange(towers.dog) + 0.65f * skillPowerInRange(towers.shade) +
           skillPowerInRange(towers.reaper);
}
