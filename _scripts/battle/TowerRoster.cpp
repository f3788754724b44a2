#include "_scripts/battle/TowerRoster.h"

#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerCharInfo.h"
#include "_scripts/battle/TowerDefinitions.h"
#include "_scripts/battle/TowerManager.h"
#include "engine/core/Scene.h"
#include "engine/world/OutlineRenderer.h"
#include "engine/world/SpriteRenderer.h"

void TowerRoster::build(engine::Scene& scene, const TowerDefinitions& definitions, TowerManager& manager) {
    std::vector<Tower*> roster;
    for (const TowerDefinition& definition : definitions.towers()) {
        engine::GameObject& object = scene.createObject(definition.info.towerId);
        for (std::size_t n = 0; n < definition.looks.size(); ++n) {
            const TowerLookDefinition& look = definition.looks[n];
            engine::GameObject& model = scene.createObject(definition.info.towerId + "_look" + std::to_string(n + 1), &object);
            model.addComponent<engine::SpriteRenderer>().sprite = look.towerIcon;
            model.addComponent<engine::OutlineRenderer>();
            model.addComponent<TowerCharInfo>().setLook(look);
        }
        Tower& tower = object.addComponent<Tower>();
        tower.setDefinition(definition);
        roster.push_back(&tower);
    }
    manager.setRoster(std::move(roster));
}
