#include "_scripts/menus/TowerMenu.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "_scripts/battle/TowerManager.h"
#include "_scripts/menus/TowerMenuCellMin.h"
#include "engine/core/PropertyReader.h"

void TowerMenu::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader reader(props, binding, "TowerMenu");
    if (const nlohmann::json* list = reader.take("cells")) {
        if (!list->is_array()) reader.fail("cells", "must be a list of object names");
        for (const nlohmann::json& name : *list) {
            if (!name.is_string()) reader.fail("cells", "must be a list of object names");
            cells.push_back(&binding.component<TowerMenuCellMin>(name.get<std::string>()));
        }
    }
    reader.finish();
}

// The parent's enable runs before its children's, so the cells draw with their towers.
void TowerMenu::onEnable() { updPanel(); }

void TowerMenu::updPanel() {
    if (TowerManager::Instance == nullptr) return;
    const std::vector<Tower*>& roster = TowerManager::Instance->allTowers;
    for (std::size_t k = 0; k < cells.size(); ++k) {
        cells[k]->thisTower = k < roster.size() ? roster[k] : nullptr;
        // A cell already shown does not draw itself again.
        if (cells[k]->isActiveAndEnabled()) cells[k]->updCell();
    }
}
