#pragma once
#include <array>
#include <vector>

#include "engine/core/Component.h"

class SpellsCell;

namespace engine {
class GameObject;
}

// The spells menu: a scroll view of three groups of spell cells (combat, towers, resources), each
// under its heading, stacked as tall as the cells' levels make them.
class SpellsPanel : public engine::Component {
public:
    // The spell levelled to this must stay reachable (see the 'Archmage' title): at least 15, or
    // 10 for the three spells that stop there.
    static int lowestMaxLvl(int spellId);

    engine::GameObject* rectContent = nullptr;
    // One group: its rect (heading and cells) and its cells in the scene's order.
    struct Group {
        engine::GameObject* rect = nullptr;
        std::vector<SpellsCell*> cells;
    };
    // Combat, towers, resources.
    std::array<Group, 3> groups;
    float updTimer = 0.0f;
    int savedRes = 0;

    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;
    // Shown: redrawn.
    void onEnable() override;
    // Every 2 s while shown, the buy buttons follow an energy balance that moved.
    void update() override;

    // Every cell, the groups stacked below one another, the content's height.
    void updPanel();
};
