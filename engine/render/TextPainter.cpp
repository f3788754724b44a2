/*
 * Draws styled text in two stages: the layout places the pieces, then each piece is copied from a
 * cached white texture coloured for that one copy. The same fonts serve for measuring and for
 * making the textures.
 */
#include "engine/render/TextPainter.h"

#include <cmath>

#include <SDL.h>

#include "engine/render/FontCache.h"
#include "engine/render/SdlColor.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

void TextPainter::drawPiece(const PlacedText& piece, Vec2 offset, Color color, Zoom zoom) {
    if (color.a <= 0.0f) return;
    const auto* entry = textures_.get(piece.text, piece.style.bold, piece.style.italic, piece.pixelSize);
    if (!entry) return;
    SDL_Color c = toSdlColor(color);
    // The modulation stays on the texture, which outline and text share, so it is set again before
    // every copy.
    SDL_SetTextureColorMod(entry->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(entry->texture, c.a);
    // Whole pixels keep glyphs crisp.
    SDL_FRect to{std::nearbyint(piece.position.x + offset.x), std::nearbyint(piece.position.y + offset.y),
                 static_cast<float>(entry->width), static_cast<float>(entry->height)};
    // Works from the unrounded position, so a changing zoom moves smoothly: about x = 100, a piece
    // at 140 with factor 0.5 lands at 120.
    if (zoom.factor != 1.0f) {
        const float z = zoom.factor;
        to = {zoom.about.x + (piece.position.x + offset.x - zoom.about.x) * z,
              zoom.about.y + (piece.position.y + offset.y - zoom.about.y) * z, to.w * z, to.h * z};
    }
    SDL_RenderCopyF(renderer_, entry->texture, nullptr, &to);
}

std::vector<PlacedText> TextPainter::draw(const std::vector<TextRun>& runs, Rect screenRect, const TextLayout::Options& options,
                                          Color tint, const std::optional<Shadow>& outline, Zoom zoom) {
    std::vector<PlacedText> placed = TextLayout::layout(runs, screenRect, options, fonts_);
    if (outline) {
        const Vec2 d = outline->distance;
        const Vec2 sides[] = {{d.x, d.y}, {-d.x, d.y}, {d.x, -d.y}, {-d.x, -d.y}};
        // All outlines go down before any text, so one piece's outline never covers its
        // neighbour's letters. Their alpha follows the piece and the tint, so they fade together.
        for (const PlacedText& piece : placed)
            for (Vec2 side : sides)
                drawPiece(piece, side, outline->color * Color{1.0f, 1.0f, 1.0f, piece.style.color.a * tint.a}, zoom);
    }
    for (const PlacedText& piece : placed) drawPiece(piece, {}, piece.style.color * tint, zoom);
    return placed;
}

void TextPainter::drawCentred(const std::string& text, Rect box, int pixelSize, Color color) {
    TextStyle style;
    // The size is in screen pixels already, hence the scale of 1 below.
    style.size = static_cast<float>(pixelSize);
    draw({{text, style}}, box, {Alignment::Center, false, 1.0f}, color);
}

}  // namespace engine
