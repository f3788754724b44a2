#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/world/Ray.h"

namespace engine {

class Engine;

// Orthographic camera looking at its object's world position, turned by the object's yaw (yaw 0
// looks towards +z) and tilted down by `pitch` so that heights stay visible on screen: at 90
// degrees it looks straight down and heights vanish, at 0 it looks along the ground.
// Screen coordinates are engine.screenSize pixels, origin top-left, y down.
class Camera : public Component {
public:
    float pitch = 60.0f;              // degrees below the horizon, 0 to 90
    float orthographicSize = 10.0f;   // half the view height, world units
    // How far the camera stands back from its look-at point along the view direction. Depths and
    // ray distances are measured from there; what lies behind it cannot be picked.
    float distance = 100.0f;
    Color backgroundColor{0.08f, 0.09f, 0.11f, 1.0f};

    // The first active camera of the active scene, then of the persistent one; nullptr when the
    // camera is hidden or there is none.
    static Camera* main(Engine& engine);

    Vec3 lookAt() const;
    // Unit axes of the view: right and up on the screen, forward into it.
    Vec3 right() const;
    Vec3 up() const;
    Vec3 forward() const;
    float pixelsPerUnit() const;

    Vec2 worldToScreen(Vec3 world) const;
    // Distance of the point in front of the camera along the view direction; smaller is nearer.
    float depth(Vec3 world) const;
    // The ray through a screen point, starting on the camera's plane; all rays are parallel.
    Ray screenPointToRay(Vec2 screen) const;
    // Where that ray meets the ground plane y = 0; none when it runs parallel to the ground or
    // meets it behind the camera.
    std::optional<Vec3> screenToGround(Vec2 screen) const;

    void configure(const nlohmann::json& props, SceneBinding& binding) override;

private:
    Vec2 screenSize() const;
};

}  // namespace engine
