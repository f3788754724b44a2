#pragma once

#include "engine/core/Component.h"

class Tower;

namespace engine {
class GameObject;
}

// The full cell of a tower in the collection.
class TowerMenuCellMax : public engine::Component {
public:
    // The tower shown; the collection gives each cell its tower.
    Tower* thisTower = nullptr;
    // Shown in the build picker only.
    engine::GameObject* buildButton = nullptr;
};
