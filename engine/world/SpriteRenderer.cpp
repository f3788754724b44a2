/*
 * Turns a sprite's size, pivot and scale into four world corners for a given camera, and loads
 * those settings from scene properties.
 */
#include "engine/core/Math.h"
#include "engine/world/SpriteRenderer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/PropertyReader.h"
#include "engine/world/Camera.h"

namespace engine {

std::array<Vec3, 4> SpriteRenderer::worldCorners(const Camera& camera) const {
    Vec3 scale = gameObject().worldScale();
    float w = size.x * scale.x;
    // A flat sprite's height lies along the ground, so the horizontal z scale stretches it in
    // place of y.
    float h = size.y * (flat ? scale.z : scale.y);
    Vec3 across = camera.right();
    // Flat sprites run "up" along the ground away from the camera, upright ones up the world.
    Vec3 upward = flat ? rotateYaw({0.0f, 0.0f, 1.0f}, camera.gameObject().worldYaw()) : Vec3{0.0f, 1.0f, 0.0f};
    // The pivot is a fraction of the scaled size: with w = 2 and pivot.x = 0.5 the left edge lies
    // 1 unit left of the object.
    Vec3 bottomLeft = gameObject().worldPosition() - across * (w * pivot.x) - upward * (h * pivot.y);
    return {bottomLeft, bottomLeft + across * w, bottomLeft + across * w + upward * h, bottomLeft + upward * h};
}

void SpriteRenderer::configure(const nlohmann::json& props, SceneBinding& binding) {
    PropertyReader in(props, binding);
    in.read("sprite", sprite);
    in.read("color", color);
    in.read("size", size, PropertyReader::Range::NonNegative);
    in.read("pivot", pivot);
    in.read("sortingOrder", sortingOrder);
    in.read("visible", visible);
    in.read("flat", flat);
    in.finish();
}

}  // namespace engine
