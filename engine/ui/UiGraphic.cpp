/*
 * Works out the final colour of a graphic and finds its outline by looking up sibling components
 * on the same object.
 */
#include "engine/ui/UiGraphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/PropertyReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Outline.h"

namespace engine {

Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Color UiGraphic::tint() const {
    const Button* button = gameObject().getComponent<Button>();
    // A disabled Button counts as no Button, so the graphic then keeps its own colour instead of a
    // dimmed one.
    return button && button->enabled() ? button->tint() : Color{};
}

Color UiGraphic::drawColor() const { return color * tint(); }

const Outline* UiGraphic::outline() const {
    const Outline* o = gameObject().getComponent<Outline>();
    return o && o->enabled() ? o : nullptr;
}

void UiGraphic::readGraphicProps(PropertyReader& props) {
    props.read("color", color);
    props.read("raycastTarget", raycastTarget);
}

}  // namespace engine
