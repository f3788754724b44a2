#pragma once
#include "engine/core/Component.h"

class Tower;

// A screen anchor of one roster tower: once the game is loaded it stands, every frame, at its
// tower's screen point, so interface elements placed under it follow the tower.
class TowerUiFollower : public engine::Component {
public:
    // Set by the tower manager when the roster is made.
    Tower* thisTower = nullptr;

    // After the towers have moved (a dragged one too), so the anchor never trails a frame behind.
    void lateUpdate() override;
};
