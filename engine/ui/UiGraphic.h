#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Outline;
class PropertyReader;

// Base of what the canvas draws (Text, Image): a colour, and whether it takes the pointer.
class UiGraphic : public Component {
public:
    Color color;
    bool raycastTarget = true;

    // The colour a Button on the same object multiplies this one by: its bright colour while
    // interactable, its dimmed colour otherwise; white without a Button.
    Color tint() const;
    // color x tint: what the renderer fills with.
    Color drawColor() const;
    // The enabled Outline on the same object, if any.
    const Outline* outline() const;

protected:
    void readGraphicProps(PropertyReader& props);
};

Color operator*(Color a, Color b);

// Tints a graphic the scene may leave unbound (nullptr).
inline void setColor(UiGraphic* graphic, Color color) {
    if (graphic != nullptr) graphic->color = color;
}

}  // namespace engine
