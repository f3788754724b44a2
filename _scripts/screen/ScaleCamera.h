#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
}

// On the main camera: a very narrow screen shows more of the board. The rule runs on the first
// frame and again whenever the screen changes shape (a desktop window is resized), each time from
// the scene's own size.
class ScaleCamera : public engine::Component {
public:
    // Below this width-to-height ratio the camera shows this much (half the view height).
    static constexpr float kNarrowRatio = 0.48f;
    static constexpr float kNarrowOrthographicSize = 17.0f;

    void start() override;
    void update() override;

private:
    void apply();
    engine::Camera* camera = nullptr;
    float sceneOrthographicSize = 0.0f;
    engine::Vec2 appliedFor;
};
