#pragma once
#include <optional>

#include "engine/render/Look.h"
#include "engine/render/Quad.h"
#include "engine/render/ShapeGeometry.h"

namespace engine {

class ShapePainter;
class TextPainter;

// Which part of a shape to draw: a sweep about its centre and a rect (in the quad's own box
// pixels) that keeps the rest out. The glyph shows only on a whole shape.
struct ShapePart {
    Sweep sweep;
    std::optional<Rect> keep;
    bool whole() const;
};

// Draws a look into a quad: its shape, its outline, then its glyph, all tinted.
class LookPainter {
public:
    LookPainter(ShapePainter& shapes, TextPainter& text) : shapes_(shapes), text_(text) {}

    // Looks keep their outline bands; off at the low quality level, where they are the largest
    // cost of a frame that can go.
    bool outlines = true;

    void draw(const Look& look, const Quad& quad, Color tint, const ShapePart& part = {});
    // The shape alone in one colour: outlines and highlights drawn behind or over a look.
    void drawSilhouette(const Look& look, const Quad& quad, Color color, const ShapePart& part = {});
    // A band along the inside of the shape's edge.
    void drawEdge(const Look& look, const Quad& quad, Color color, float thickness, const ShapePart& part = {});

private:
    ShapePainter& shapes_;
    TextPainter& text_;
};

}  // namespace engine
