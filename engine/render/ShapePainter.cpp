#include "engine/render/ShapePainter.h"

#include <cmath>

#include <SDL.h>

#include "engine/render/SdlColor.h"

namespace engine {
namespace {

// An opaque colour replaces what lies under it, so it is written without blending: the pixels are
// the same, and the software rasteriser fills about twice as fast (bench_render_frame).
class OpaqueWithoutBlending {
public:
    OpaqueWithoutBlending(SDL_Renderer* renderer, Uint8 alpha) : renderer_(alpha == 255 ? renderer : nullptr) {
        if (renderer_) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    }
    OpaqueWithoutBlending(const OpaqueWithoutBlending&) = delete;
    OpaqueWithoutBlending& operator=(const OpaqueWithoutBlending&) = delete;
    ~OpaqueWithoutBlending() {
        if (renderer_) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }

private:
    SDL_Renderer* renderer_;
};

}  // namespace

void ShapePainter::fill(const std::vector<Vec2>& triangles, const Quad& quad, Color color) {
    if (triangles.empty() || color.a <= 0.0f) return;
    SDL_Color c = toSdlColor(color);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(triangles.size());
    for (Vec2 local : triangles) {
        Vec2 p = quad.at(local);
        vertices.push_back({{p.x, p.y}, c, {0.0f, 0.0f}});
    }
    // SDL's software renderer takes two unindexed triangles that share corners for a rectangle
    // and fills their bounding box, which breaks diamonds and fans. With indices that share no
    // corner it draws each triangle as given.
    indices_.resize(vertices.size());
    for (std::size_t i = 0; i < indices_.size(); ++i) indices_[i] = static_cast<int>(i);
    const OpaqueWithoutBlending opaque(renderer_, c.a);
    SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
}

void ShapePainter::fillRect(Rect rect, Color color) {
    if (color.a <= 0.0f) return;
    SDL_Color c = toSdlColor(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_FRect r{rect.x, rect.y, rect.w, rect.h};
    const OpaqueWithoutBlending opaque(renderer_, c.a);
    SDL_RenderFillRectF(renderer_, &r);
}

bool ShapePainter::clipTo(const std::optional<Rect>& area) {
    if (!area) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return true;
    }
    int x0 = static_cast<int>(std::floor(area->x)), y0 = static_cast<int>(std::floor(area->y));
    int x1 = static_cast<int>(std::ceil(area->x + area->w)), y1 = static_cast<int>(std::ceil(area->y + area->h));
    if (x1 <= x0 || y1 <= y0) return false;
    SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderSetClipRect(renderer_, &r);
    return true;
}

}  // namespace engine
