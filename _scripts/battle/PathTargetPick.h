#pragma once
#include <cstddef>
#include <limits>

class Enemy;
class EnemyManager;

// The pick of the enemy furthest along the path, shared by the towers' priority 0 and the
// commanders' turning: the highest onPathNum below the number of path points, and among equals
// the one nearest to that path point; on equal distance the earlier one offered stays.
class PathTargetPick {
public:
    explicit PathTargetPick(const EnemyManager& enemies);

    // Whether an enemy may be picked at all: in the game area, alive and not already killed by the
    // hits in flight (range is the tower's own test).
    static bool isPickable(const Enemy& enemy);
    // Offers one enemy, in list order; true when it is now the best.
    bool offer(Enemy& enemy);
    Enemy* best() const { return best_; }

    // Walks the registry in list order over the pickable enemies, with no range limit.
    static Enemy* furthestOnField(const EnemyManager& enemies);

private:
    const EnemyManager& enemies_;
    std::size_t waypoints_;
    Enemy* best_ = nullptr;
    int bestPathNum_ = 0;
    float bestDistance_ = std::numeric_limits<float>::infinity();
};
