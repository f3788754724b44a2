#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Highlights the sprite of its object: while `outline` is on, the renderer draws the sprite's
// shape edged in outlineColor and tinted with fillColor over it.
class OutlineRenderer : public Component {
public:
    bool outline = false;
    Color outlineColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color fillColor{1.0f, 1.0f, 1.0f, 0.0f};

    void configure(const nlohmann::json& props, SceneBinding& binding) override;
};

}  // namespace engine
