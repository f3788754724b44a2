#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera;

// A sprite in the world, drawn by the renderer as the look of that name in data/looks.json.
// Upright sprites stand facing the camera (turned only about the vertical axis, so a sprite of
// height h reaches world height h); flat ones lie on the ground. The object's yaw does not turn
// the sprite. The renderer draws by sortingOrder, then farther before nearer.
class SpriteRenderer : public Component {
public:
    std::string sprite;
    Color color;
    Vec2 size{1.0f, 1.0f};    // width and height in world units, times the object's world scale
    Vec2 pivot{0.5f, 0.5f};   // the point of the sprite on the object's position, fractions of size
    int sortingOrder = 0;
    bool visible = true;
    bool flat = false;        // lies on the ground (range circles, markers) instead of standing

    // World corners: bottom-left, bottom-right, top-right, top-left as seen by the camera.
    std::array<Vec3, 4> worldCorners(const Camera& camera) const;

    void configure(const nlohmann::json& props, SceneBinding& binding) override;
};

}  // namespace engine
