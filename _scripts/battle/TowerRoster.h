#pragma once

class CommanderDefinitions;
class PetDefinitions;
class TowerDefinitions;
class TowerManager;
namespace engine {
class Scene;
}

// Builds the roster's scene objects from the tower definitions: one object per tower, named by its
// id and parked, with its three looks as children 0, 1, 2, and hands them to the tower manager.
// The commanders are built the same way, each with its one look as child 0, and so are the pets,
// whose look also carries an animator with their "Idle" and "Attack" clips.
class TowerRoster {
public:
    static void build(engine::Scene& scene, const TowerDefinitions& definitions, TowerManager& manager);
    static void buildCommanders(engine::Scene& scene, const CommanderDefinitions& definitions, TowerManager& manager);
    static void buildPets(engine::Scene& scene, const PetDefinitions& definitions, TowerManager& manager);
};
