#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Look.h"

namespace engine {

// Part of a shape swept around its centre, for cooldown dials. Angles are in radians, clockwise
// on screen from twelve o'clock; a negative sweep turns the other way.
struct Sweep {
    float start = 0.0f;
    float amount = 6.28318530717958647692f;  // the whole shape
};

// Triangles, three points each, in pixels of a box of size w x h (origin top-left, y down).
class ShapeGeometry {
public:
    // The filled shape (for a ring: its band), or the swept part of it.
    static std::vector<Vec2> fill(LookShape shape, float w, float h, Sweep sweep = {});
    // A band of `thickness` pixels along the inside of the shape's edge.
    static std::vector<Vec2> edge(LookShape shape, float w, float h, float thickness);
    // The parts of `triangles` inside `keep` (same box pixels), as triangles again: bars filled in
    // part keep their shape's ends instead of being squeezed.
    static std::vector<Vec2> clip(const std::vector<Vec2>& triangles, Rect keep);
    // The edge thickness looks use for their outline, and the band width of a ring.
    static float outlineThickness(float w, float h);
    static float ringThickness(float w, float h);
};

}  // namespace engine
