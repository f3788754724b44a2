#pragma once
#include "engine/core/Component.h"

class Enemy;

// An enemy's screen anchor: every frame it stands on screen over its enemy, and the skill words
// hang on it. Like the health bar it follows a parked enemy too, off screen, and without a
// renderer that draws it is not placed.
class EnemyUiFollower : public engine::Component {
public:
    // Set by the enemy on its first frame.
    Enemy* thisEnemy = nullptr;

    // After the enemies have walked; the words it carries place themselves after it.
    void lateUpdate() override;
};
