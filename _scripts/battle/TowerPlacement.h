#pragma once
#include "engine/core/Component.h"

class Tower;
namespace engine {
class SpriteRenderer;
}

// One tower slot of a map. Slot numbers start at 1 and run in the order of the map's slot list.
class TowerPlacement : public engine::Component {
public:
    int placeNum = 0;
    engine::SpriteRenderer* spriteRenderer = nullptr;
    Tower* thisTower = nullptr;  // the tower on the slot, or none; agrees with the towers' onPlaceNum

    void awake() override;
};
