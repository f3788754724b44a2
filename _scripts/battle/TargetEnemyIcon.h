#pragma once
#include "engine/core/Component.h"

// The marker under the enemy the player tapped (TowerManager::targetEnemy): every frame it stands
// at the enemy's feet, and it hides itself when there is no marked enemy or the marked one died.
class TargetEnemyIcon : public engine::Component {
public:
    // After the enemies have walked. Real time: also while paused.
    void lateUpdate() override;
};
