#pragma once
#include "engine/world/Collider.h"

namespace engine {

// A flat disc on the ground plane y = 0, centred under the object's world position: the tap area
// of a slot. The radius grows with the larger of the object's horizontal world scales.
class GroundDiscCollider : public Collider {
public:
    float radius = 0.8f;

    float worldRadius() const;
    std::optional<float> intersect(const Ray& ray) const override;
    void configure(const nlohmann::json& props, SceneBinding& binding) override;
};

}  // namespace engine
