/*
 * Fills an outline's colour and offset from its scene properties, then finishes the reader once
 * both are read.
 */
#include "engine/ui/Outline.h"

#include "engine/core/PropertyReader.h"

namespace engine {

void Outline::configure(const nlohmann::json& json, SceneBinding& binding) {
    PropertyReader props(json, binding, "Outline");
    props.read("effectColor", effectColor);
    props.read("effectDistance", effectDistance);
    props.finish();
}

}  // namespace engine
