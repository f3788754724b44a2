#pragma once
// Where a "panel" look leaves room for what stands on it: inside its edge band, which is drawn
// over nothing and crossed by nothing.
#include "engine/core/Math.h"
#include "engine/render/ShapeGeometry.h"

inline bool insideRect(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

inline bool insideTheBand(const engine::Rect& inner, const engine::Rect& panel) {
    const float band = engine::ShapeGeometry::outlineThickness(panel.w, panel.h);
    return insideRect(inner, {panel.x + band, panel.y + band, panel.w - 2 * band, panel.h - 2 * band});
}
