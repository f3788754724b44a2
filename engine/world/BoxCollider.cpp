/*
 * Tests a ray against a yawed, scaled box by moving the ray into the box's frame and clipping it
 * against three pairs of parallel faces.
 */
#include "engine/core/Math.h"
#include "engine/world/BoxCollider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/PropertyReader.h"

namespace engine {

std::optional<float> BoxCollider::intersect(const Ray& ray) const {
    // Work in the box's frame, turned but not scaled, so that t stays a world distance.
    const GameObject& o = gameObject();
    float yaw = o.worldYaw();
    Vec3 scale = o.worldScale();
    // Turning by the opposite yaw lines the box up with the axes. Rotation keeps lengths, so t
    // needs no conversion back.
    Vec3 origin = rotateYaw(ray.origin - o.worldPosition(), -yaw);
    Vec3 dir = rotateYaw(ray.direction, -yaw);
    Vec3 c = center * scale;
    Vec3 half = size * scale * 0.5f;

    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    const float from[3] = {origin.x, origin.y, origin.z};
    const float along[3] = {dir.x, dir.y, dir.z};
    // The absolute value keeps lo below hi when a negative scale flips an extent.
    const float lo[3] = {c.x - std::fabs(half.x), c.y - std::fabs(half.y), c.z - std::fabs(half.z)};
    const float hi[3] = {c.x + std::fabs(half.x), c.y + std::fabs(half.y), c.z + std::fabs(half.z)};
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces either stays between them or misses. Dividing would give
        // 0/0 when it starts exactly on a face.
        if (along[axis] == 0.0f) {
            if (from[axis] < lo[axis] || from[axis] > hi[axis]) return std::nullopt;
            continue;
        }
        float t1 = (lo[axis] - from[axis]) / along[axis];
        float t2 = (hi[axis] - from[axis]) / along[axis];
        // Keeps the latest entry and the earliest exit. For a unit box at the origin and a ray
        // from z = -5 along +z, the z axis gives 4.5 and 5.5.
        enter = std::max(enter, std::min(t1, t2));
        leave = std::min(leave, std::max(t1, t2));
    }
    // The first test means the ray leaves one pair of faces before entering another; the second
    // means the box lies wholly behind the origin.
    if (enter > leave || leave < 0.0f) return std::nullopt;
    // A ray that starts inside the box has a negative entry, reported as distance 0.
    return std::max(enter, 0.0f);
}

void BoxCollider::configure(const nlohmann::json& props, SceneBinding& binding) {
    PropertyReader in(props, binding);
    in.read("center", center);
    in.read("size", size, PropertyReader::Range::Positive);
    in.finish();
}

}  // namespace engine
