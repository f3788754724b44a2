#include "_scripts/battle/TowerRoster.h"

#include "_scripts/battle/Commander.h"
#include "_scripts/battle/CommanderDefinitions.h"
#include "_scripts/battle/Pet.h"
#include "_scripts/battle/PetDefinitions.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerCharInfo.h"
#include "_scripts/battle/TowerDefinitions.h"
#include "_scripts/battle/TowerManager.h"
#include "engine/core/Scene.h"
#include "engine/world/Animator.h"
#include "engine/world/OutlineRenderer.h"
#include "engine/world/SpriteRenderer.h"

namespace {
// A pet stands beside its tower at a little over half its size, its height doubled as the enemies'
// is, so the tilted camera shows it round.
constexpr float kPetScale = 0.6f;

// A look of a tower, commander or pet: its model, a child of the object, with its sprite and
// outline. A pet's model also plays its "Idle" and "Attack" clips; the animator comes first, so
// the look's info finds it when it wakes.
engine::GameObject& addModel(engine::Scene& scene, engine::GameObject& object, const std::string& name,
                             const TowerLookDefinition& look, bool animated = false) {
    engine::GameObject& model = scene.createObject(name, &object);
    if (animated) {
        auto& animator = model.addComponent<engine::Animator>();
        const std::string& speed = TowerCharInfo::animSpeedParameter;
        animator.addState({"Idle", look.idle.clip, look.idle.length, true, speed, ""});
        animator.addState({"Attack", look.attack.clip, look.attack.length, false, speed, "Idle"});
    }
    model.addComponent<engine::SpriteRenderer>().sprite = look.towerIcon;
    model.addComponent<engine::OutlineRenderer>();
    model.addComponent<TowerCharInfo>().setLook(look);
    return model;
}
}  // namespace

void TowerRoster::build(engine::Scene& scene, const TowerDefinitions& definitions, TowerManager& manager) {
    std::vector<Tower*> roster;
    for (const TowerDefinition& definition : definitions.towers()) {
        engine::GameObject& object = scene.createObject(definition.info.towerId);
        for (std::size_t n = 0; n < definition.looks.size(); ++n)
            addModel(scene, object, definition.info.towerId + "_look" + std::to_string(n + 1), definition.looks[n]);
        Tower& tower = object.addComponent<Tower>();
        tower.setDefinition(definition);
        roster.push_back(&tower);
    }
    manager.setRoster(std::move(roster));
}

void TowerRoster::buildCommanders(engine::Scene& scene, const CommanderDefinitions& definitions, TowerManager& manager) {
    std::vector<Commander*> commanders;
    for (const CommanderDefinition& definition : definitions.commanders()) {
        engine::GameObject& object = scene.createObject(definition.id);
        addModel(scene, object, definition.id + "_look", TowerLookDefinition{definition.name, definition.icon, {}, {}});
        Commander& commander = object.addComponent<Commander>();
        commander.setDefinition(definition);
        commander.towerCharInfo = object.children()[0]->getComponent<TowerCharInfo>();
        commander.park();
        commanders.push_back(&commander);
    }
    manager.setCommanders(std::move(commanders));
}

void TowerRoster::buildPets(engine::Scene& scene, const PetDefinitions& definitions, TowerManager& manager) {
    std::vector<Pet*> pets;
    for (const PetDefinition& definition : definitions.pets()) {
        engine::GameObject& object = scene.createObject(definition.id);
        object.transform.scale = {kPetScale, 2.0f * kPetScale, kPetScale};
        object.setWorldPosition(Pet::parkedPosition());
        engine::GameObject& model = addModel(scene, object, definition.id + "_look", definition.look, true);
        Pet& pet = object.addComponent<Pet>();
        pet.setDefinition(definition);
        pet.petInfo = model.getComponent<TowerCharInfo>();
        pet.animator = model.getComponent<engine::Animator>();
        pets.push_back(&pet);
    }
    manager.setPets(std::move(pets));
}
