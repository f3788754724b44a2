#pragma once
// A tower type's icon keeps the colour the rules give each type, from dark red to yellow, and no
// single edge serves them all: the dark ones get a light edge, the light ones a dark one.
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"

inline void edgeTypeIcon(engine::Image& icon) {
    auto* edge = icon.gameObject().getComponent<engine::Outline>();
    if (edge == nullptr) return;
    const engine::Color c = icon.color;
    const bool dark = 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b < 0.3f;
    edge->effectColor = dark ? engine::Color{1.0f, 1.0f, 1.0f, 0.85f} : engine::Color{0.11f, 0.125f, 0.19f, 1.0f};
}
