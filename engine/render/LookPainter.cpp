/*
 * Builds a look's triangles at the quad's own size, cuts them to the wanted part and passes them
 * with the quad to the shape painter. A full draw goes silhouette, edge, glyph, so later layers
 * lie on top.
 */
#include "engine/render/LookPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ShapePainter.h"
#include "engine/render/TextPainter.h"
#include "engine/ui/UiGraphic.h"

namespace engine {
namespace {

std::vector<Vec2> cut(std::vector<Vec2> triangles, const ShapePart& part) {
    return part.keep ? ShapeGeometry::clip(triangles, *part.keep) : triangles;
}

}  // namespace

// The absolute value lets a full sweep in either direction count as whole.
bool ShapePart::whole() const { return !keep && std::fabs(sweep.amount) >= Sweep{}.amount; }

void LookPainter::drawSilhouette(const Look& look, const Quad& quad, Color color, const ShapePart& part) {
    shapes_.fill(cut(ShapeGeometry::fill(look.shape, quad.width(), quad.height(), part.sweep), part), quad, color);
}

void LookPainter::drawEdge(const Look& look, const Quad& quad, Color color, float thickness, const ShapePart& part) {
    // A swept dial keeps its rim whole: the rim shows where the sweep is heading.
    shapes_.fill(cut(ShapeGeometry::edge(look.shape, quad.width(), quad.height(), thickness), part), quad, color);
}

void LookPainter::draw(const Look& look, const Quad& quad, Color tint, const ShapePart& part) {
    float w = quad.width(), h = quad.height();
    // Written as a negated test so that a NaN size is turned away too.
    if (!(w >= 1.0f && h >= 1.0f)) return;
    drawSilhouette(look, quad, look.color * tint, part);
    if (look.outline && outlines) drawEdge(look, quad, *look.outline * tint, ShapeGeometry::outlineThickness(w, h), part);
    if (!look.glyph.empty() && part.whole()) {
        // A 6 x 6 quad gives 3.6, rounded to 4, the smallest glyph drawn.
        int px = static_cast<int>(std::nearbyint(std::min(w, h) * 0.6f));
        if (px >= 4) text_.drawCentred(look.glyph, quad.bounds(), px, look.glyphColor * tint);
    }
}

}  // namespace engine
