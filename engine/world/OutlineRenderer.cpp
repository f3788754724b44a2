/*
 * Fills the highlight settings from scene properties; an absent key leaves its member as it was,
 * and an unknown key fails the load.
 */
#include "engine/world/OutlineRenderer.h"

#include "engine/core/PropertyReader.h"

namespace engine {

void OutlineRenderer::configure(const nlohmann::json& props, SceneBinding& binding) {
    PropertyReader in(props, binding);
    in.read("outline", outline);
    in.read("outlineColor", outlineColor);
    in.read("fillColor", fillColor);
    in.finish();
}

}  // namespace engine
