#include "engine/ui/Button.h"

#include "engine/core/PropertyReader.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

void Button::onPointerClick(const PointerEvent& event) {
    if (!interactable) return;
    // A press that scrolled a list is not a tap on the cell it started on.
    if (ScrollRect::pressBecameScroll(gameObject(), event)) return;
    onClick.invoke();
}

void Button::configure(const nlohmann::json& json, SceneBinding& binding) {
    PropertyReader props(json, binding, "Button");
    props.read("interactable", interactable);
    props.read("brightColor", brightColor);
    props.read("dimmedColor", dimmedColor);
    readUiEvent(props, "onClick", onClick);
    props.finish();
}

}  // namespace engine
