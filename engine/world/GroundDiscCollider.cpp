/*
 * Meets a ray with the plane y = 0 and accepts the point if it lies within a disc around the
 * object's x and z, both read from the object at each call.
 */
#include "engine/world/GroundDiscCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/PropertyReader.h"

namespace engine {

float GroundDiscCollider::worldRadius() const {
    Vec3 s = gameObject().worldScale();
    return radius * std::max(std::fabs(s.x), std::fabs(s.z));
}

std::optional<float> GroundDiscCollider::intersect(const Ray& ray) const {
    if (ray.direction.y == 0.0f) return std::nullopt;
    // Solves origin.y + t * direction.y = 0: from height 10 with direction.y -0.5, t is 20.
    float t = -ray.origin.y / ray.direction.y;
    if (t < 0.0f) return std::nullopt;
    Vec3 hit = ray.at(t);
    Vec3 centre = gameObject().worldPosition();
    float dx = hit.x - centre.x, dz = hit.z - centre.z, r = worldRadius();
    if (dx * dx + dz * dz > r * r) return std::nullopt;
    return t;
}

void GroundDiscCollider::configure(const nlohmann::json& props, SceneBinding& binding) {
    PropertyReader in(props, binding);
    in.read("radius", radius, PropertyReader::Range::Positive);
    in.finish();
}

}  // namespace engine
