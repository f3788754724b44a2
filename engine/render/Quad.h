#pragma once
#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

// Where a look is drawn on screen: a parallelogram from its top-left corner along two edges. A UI
// rect is an upright one; a world sprite seen through the orthographic camera is one too, since
// that projection keeps parallel edges parallel.
struct Quad {
    Vec2 origin;  // top-left corner
    Vec2 xAxis;   // top-left to top-right
    Vec2 yAxis;   // top-left to bottom-left

    static Quad of(Rect r) { return {{r.x, r.y}, {r.w, 0.0f}, {0.0f, r.h}}; }
    float width() const { return xAxis.length(); }
    float height() const { return yAxis.length(); }
    // A point given in pixels of the quad's own width x height box.
    Vec2 at(Vec2 local) const {
        float w = width(), h = height();
        return origin + xAxis * (w > 0.0f ? local.x / w : 0.0f) + yAxis * (h > 0.0f ? local.y / h : 0.0f);
    }
    Rect bounds() const {
        Vec2 corners[] = {origin, origin + xAxis, origin + yAxis, origin + xAxis + yAxis};
        float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
        for (Vec2 c : corners) {
            x0 = std::min(x0, c.x);
            x1 = std::max(x1, c.x);
            y0 = std::min(y0, c.y);
            y1 = std::max(y1, c.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
    Quad moved(Vec2 by) const { return {origin + by, xAxis, yAxis}; }
};

}  // namespace engine
