#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Enemy;
namespace engine {
class GameObject;
}

// The picture of a shot: a pooled world object that flies from its shooter to the target and hides
// on arrival, showing an impact. It never deals damage; the shooter's delayed hit does. It runs on
// real frame time, so it keeps flying while the game is paused.
class Projectile : public engine::Component {
public:
    // Set by the shooter before it shows the projectile.
    Enemy* targetEnemy = nullptr;
    int targetLifeNumber = 0;  // the target's life when the shot left; another life is another enemy
    float endTime = 0.0f;      // flight time, seconds
    float moveSpeed = 0.0f;    // units per second
    int towerType = 1;         // picks the impact: 1 damage, 2 support, 3 debuff, 4 special

    // Takes a free projectile of the pool, places it at `from`, aims it at the target and shows it.
    // Nothing happens when every projectile of the pool is in flight.
    static void launch(const std::vector<Projectile*>& pool, engine::Vec3 from, Enemy& target, float flightTime,
                       float speed, int shooterType);

    void onEnable() override;
    void update() override;
    // Back to the pool: no target, timer 0, hidden.
    void initProjectile();

    // Where a shot at this enemy aims: its feet raised by half its height.
    static engine::Vec3 aimPoint(const Enemy& enemy);

private:
    bool targetStillFlying() const;
    void faceAimPoint();
    void showImpact(engine::Vec3 at);

    float spawnTimer = 0.0f;
};
