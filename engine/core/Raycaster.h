#pragma once
#include <optional>

#include "engine/core/Math.h"

namespace engine {

class Engine;
class GameObject;

struct RaycastHit {
    GameObject* object = nullptr;
    float distance = 0.0f;  // along the view direction; smaller is nearer
    Vec3 point;             // world point hit (world colliders only)
};

// Finds what lies under a screen point. The engine asks its raycasters in order (UI first) and the
// first hit wins; a raycaster returns its own nearest hit.
class Raycaster {
public:
    virtual ~Raycaster() = default;
    virtual std::optional<RaycastHit> raycast(Engine& engine, Vec2 screenPoint) = 0;
    virtual bool isUi() const { return false; }
};

}  // namespace engine
