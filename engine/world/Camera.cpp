/*
 * Maps between world and screen for an orthographic view. The axes come from the object's yaw and
 * the camera's pitch, and pixelsPerUnit() sets the scale; worldToScreen() projects onto those
 * axes, and screenPointToRay() reverses that for picking. Nothing is cached, so moving the object
 * or resizing the screen takes effect on the next call.
 */
#include "engine/core/Math.h"
#include "engine/world/Camera.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/PropertyReader.h"

namespace engine {

Camera* Camera::main(Engine& engine) {
    for (Scene* scene : {&engine.activeScene(), &engine.persistentScene()})
        for (Component* c : scene->componentsInOrder())
            if (auto* camera = dynamic_cast<Camera*>(c); camera && camera->isActiveAndEnabled()) return camera;
    return nullptr;
}

Vec3 Camera::lookAt() const { return gameObject().worldPosition(); }

Vec3 Camera::right() const { return rotateYaw({1.0f, 0.0f, 0.0f}, gameObject().worldYaw()); }

Vec3 Camera::up() const {
    float p = pitch * degToRad;
    // Stays perpendicular to forward() at any pitch. At 90 degrees it becomes the horizontal
    // heading, so the screen still has an up direction when looking straight down.
    return rotateYaw({0.0f, std::cos(p), std::sin(p)}, gameObject().worldYaw());
}

Vec3 Camera::forward() const {
    float p = pitch * degToRad;
    return rotateYaw({0.0f, -std::sin(p), std::cos(p)}, gameObject().worldYaw());
}

Vec2 Camera::screenSize() const { return engine().screenSize; }

// The full view height is twice orthographicSize: 1080 pixels at size 10 give 54 pixels per unit.
float Camera::pixelsPerUnit() const { return screenSize().y / (2.0f * orthographicSize); }

Vec2 Camera::worldToScreen(Vec3 world) const {
    Vec3 d = world - lookAt();
    Vec2 size = screenSize();
    float k = pixelsPerUnit();
    // Vertical offsets are subtracted because screen y grows downwards. On a 1920-pixel-wide
    // screen at 54 pixels per unit, a point 2 units to the right lands at x = 1068.
    return {size.x * 0.5f + k * dot(d, right()), size.y * 0.5f - k * dot(d, up())};
}

// The look-at point itself has a depth equal to distance.
float Camera::depth(Vec3 world) const { return dot(world - lookAt(), forward()) + distance; }

Ray Camera::screenPointToRay(Vec2 screen) const {
    Vec2 size = screenSize();
    float k = pixelsPerUnit();
    Vec3 f = forward();
    Vec3 onCentrePlane = lookAt() + right() * ((screen.x - size.x * 0.5f) / k) + up() * ((size.y * 0.5f - screen.y) / k);
    // Stepping back by distance makes t along the ray agree with depth().
    return {onCentrePlane - f * distance, f};
}

std::optional<Vec3> Camera::screenToGround(Vec2 screen) const {
    Ray ray = screenPointToRay(screen);
    // Below about a thousandth of a degree the crossing is too far off to mean anything.
    if (std::fabs(ray.direction.y) < 1e-5f) return std::nullopt;
    // Solves origin.y + t * direction.y = 0: from height 50 with a slope of -0.5, t is 100.
    float t = -ray.origin.y / ray.direction.y;
    if (t < 0.0f) return std::nullopt;
    Vec3 hit = ray.at(t);
    // Removes the rounding left in y, so callers get a point exactly on the ground plane.
    hit.y = 0.0f;
    return hit;
}

void Camera::configure(const nlohmann::json& props, SceneBinding& binding) {
    PropertyReader in(props, binding);
    in.read("pitch", pitch);
    if (pitch < 0.0f || pitch > 90.0f) in.fail("pitch", "must be from 0 to 90 degrees");
    in.read("orthographicSize", orthographicSize, PropertyReader::Range::Positive);
    in.read("distance", distance, PropertyReader::Range::Positive);
    in.read("backgroundColor", backgroundColor);
    in.finish();
}

}  // namespace engine
