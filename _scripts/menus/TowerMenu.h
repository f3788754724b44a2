#pragma once
#include <vector>

#include "engine/core/Component.h"

class TowerMenuCellMin;

// The tower list of the towers menu, also the picker when the player builds on an empty slot: a
// scrolled list of compact cells, one per roster tower in roster order. (The full cells and the
// rarity sections that fold join with the collection.)
class TowerMenu : public engine::Component {
public:
    // The cells: cell k shows the roster's tower k.
    std::vector<TowerMenuCellMin*> cells;

    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;
    // Shown: each cell gets its tower before it draws itself.
    void onEnable() override;
    void updPanel();
};
