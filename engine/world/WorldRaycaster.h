#pragma once
#include "engine/core/Raycaster.h"
#include "engine/world/Ray.h"

namespace engine {

// Picks world colliders along the main camera's ray. The nearest hit wins; on equal distance the
// object later in scene order (persistent scene first, then the active one) wins, as it is the
// one drawn on top.
class WorldRaycaster final : public Raycaster {
public:
    std::optional<RaycastHit> raycast(Engine& engine, Vec2 screenPoint) override;
    static std::optional<RaycastHit> cast(Engine& engine, const Ray& ray);
};

}  // namespace engine
