#include "_scripts/battle/TowerRoster.h"

#include "_scripts/battle/Commander.h"
#include "_scripts/battle/CommanderDefinitions.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerCharInfo.h"
#include "_scripts/battle/TowerDefinitions.h"
#include "_scripts/battle/TowerManager.h"
#include "engine/core/Scene.h"
#include "engine/world/OutlineRenderer.h"
#include "engine/world/SpriteRenderer.h"

namespace {
// A look of a tower or commander: its model, a child of the object, with its sprite and outline.
void addModel(engine::Scene& scene, engine::GameObject& object, const std::string& name, const TowerLookDefinition& look) {
    engine::GameObject& model = scene.createObject(name, &object);
    model.addComponent<engine::SpriteRenderer>().sprite = look.towerIcon;
    model.addComponent<engine::OutlineRenderer>();
    model.addComponent<TowerCharInfo>().setLook(look);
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
