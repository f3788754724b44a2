#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// An outline drawn around the Text or Image on the same object: the graphic is drawn again in
// `effectColor`, moved by `effectDistance` (canvas pixels, x right, y down) to each side, behind
// the graphic itself. Switched on and off with setEnabled.
class Outline : public Component {
public:
    Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    Vec2 effectDistance{1.0f, 1.0f};

    void configure(const nlohmann::json& props, SceneBinding& binding) override;
};

}  // namespace engine
