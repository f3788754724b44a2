// Which towers and pets stand near an enemy, and how their auras raise what its hits and its
// death pay. A tower counts only while it stands on a slot and is not being dragged. The auras'
// towers and amounts are their rows of the skill wiring.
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

float Enemy::goldAura() const { return auraSum(SkillPath::GoldAura, 1.0f); }

float Enemy::killExpAura() const { return auraSum(SkillPath::ExpAura, 1.0f); }

float Enemy::auraSum(SkillPath path, float base) const {
    // Summed onto the base term by term, in the wiring's order: the float sum depends on it.
    float sum = base;
    for (const auto& [tower, wire] : TowerManager::Instance->wiredSources(path))
        sum += wire->amount() * skillPowerInRange(tower);
    return sum;
}
