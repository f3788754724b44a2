#include "engine/ui/Outline.h"

#include "engine/ui/PropReader.h"

namespace engine {

void Outline::configure(const nlohmann::json& json, SceneBinding& binding) {
    PropReader props(json, binding, "Outline");
    props.read("effectColor", effectColor);
    props.read("effectDistance", effectDistance);
    props.finish();
}

}  // namespace engine
