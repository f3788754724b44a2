#pragma once
#include "engine/core/Math.h"
#include "engine/world/Collider.h"

namespace engine {

// A box in the object's own frame: turned with its yaw, scaled with its scale. For an enemy, a
// box from its feet to its height is centre (0, h/2, 0), size (w, h, d).
class BoxCollider : public Collider {
public:
    Vec3 center;                     // offset from the object's position, in its own frame
    Vec3 size{1.0f, 1.0f, 1.0f};

    std::optional<float> intersect(const Ray& ray) const override;
    void configure(const nlohmann::json& props, SceneBinding& binding) override;
};

}  // namespace engine
