#pragma once
#include "engine/core/Component.h"

class Commander;
namespace engine {
class SpriteRenderer;
}

// One commander slot of a map. Commander slots are numbered from 11 in the order of the map's list
// (the tower manager numbers them when the scene is built).
class CommanderPlacement : public engine::Component {
public:
    int placeNum = 0;
    engine::SpriteRenderer* spriteRenderer = nullptr;
    Commander* thisCommander = nullptr;  // the commander on the slot, or none

    void awake() override;
};
