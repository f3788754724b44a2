#pragma once
#include <vector>

#include "engine/core/Component.h"

class Projectile;
namespace engine {
class GameObject;
}

// The pools of scene objects the battle shows for a moment. Nothing is created while playing: a
// pool is a list of scene objects made in advance.
class ObjectPoolManager : public engine::Component {
public:
    // The last one created wins.
    static ObjectPoolManager* Instance;

    ~ObjectPoolManager() override;
    void awake() override;
    // Each pool key names a parent object of the scene; its children, in order, are the pool.
    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;

    // The ready-to-evolve markers: element k - 1 belongs to slot number k (tower slots from 1,
    // commander slots from 11).
    std::vector<engine::GameObject*> towerReadyToEvolve;
    // The effect shown where a tower or a commander was put on a slot.
    std::vector<engine::GameObject*> towerPlaced;

    // ---- Projectiles and impacts ----
    // The first element whose object is hidden, in list order, or none when all are in use. The
    // caller places and shows it; it hides itself when done, which hands it back.
    static engine::GameObject* getSceneObject(const std::vector<engine::GameObject*>& pool);
    static Projectile* getProjectile(const std::vector<Projectile*>& pool);
    // Shots and their impacts by the shooter's tower type 1 to 4.
    std::vector<Projectile*> projectileDamage, projectileSupport, projectileDebuff, projectileSpecial;
    std::vector<engine::GameObject*> impactDamage, impactSupport, impactDebuff, impactSpecial;
    // The lists of a tower type; an empty list for any other type.
    const std::vector<Projectile*>& projectilesOfType(int towerType) const;
    const std::vector<engine::GameObject*>& impactsOfType(int towerType) const;
};
