#pragma once
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Quad.h"

struct SDL_Renderer;

namespace engine {

// Fills triangles given in a quad's own pixel box (from ShapeGeometry) on the screen.
class ShapePainter {
public:
    explicit ShapePainter(SDL_Renderer* renderer) : renderer_(renderer) {}
    void fill(const std::vector<Vec2>& triangles, const Quad& quad, Color color);
    void fillRect(Rect rect, Color color);
    // Limits drawing to `area` (whole pixels), or lifts the limit; false when nothing of it is left.
    bool clipTo(const std::optional<Rect>& area);

private:
    SDL_Renderer* renderer_;
    std::vector<int> indices_;
};

}  // namespace engine
