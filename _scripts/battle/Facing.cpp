#include "_scripts/battle/Facing.h"

#include <cmath>

#include "engine/core/GameObject.h"

void faceTowards(engine::GameObject& object, engine::Vec3 point) {
    const engine::Vec3 from = object.worldPosition();
    const float dx = point.x - from.x, dz = point.z - from.z;
    if (dx * dx + dz * dz < 1e-10f) return;
    // Yaw 0 faces +z and yaw 90 faces +x; the transform's yaw is relative to the parent's.
    const float worldYaw = std::atan2(dx, dz) / engine::degToRad;
    const float parentYaw = object.parent() != nullptr ? object.parent()->worldYaw() : 0.0f;
    object.transform.yaw = worldYaw - parentYaw;
}
