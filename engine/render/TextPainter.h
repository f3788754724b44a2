#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextTextureCache.h"

struct SDL_Renderer;

namespace engine {

class FontCache;

// A text drawn at a fraction of its laid-out size about a screen point, from the textures of its
// laid-out size: a shrinking text reuses its textures instead of asking for new ones.
struct TextZoom {
    float factor = 1.0f;
    Vec2 about;
};

// Draws laid-out text from cached white textures, tinted per piece.
class TextPainter {
public:
    // A copy of the text drawn behind it, moved to each side by `distance` screen pixels.
    struct Shadow {
        Color color;
        Vec2 distance;
    };

    TextPainter(SDL_Renderer* renderer, FontCache& fonts) : renderer_(renderer), fonts_(fonts), textures_(renderer, fonts) {}

    using Zoom = TextZoom;
    // Returns where the pieces went (a text field puts its caret after the last), before any zoom.
    std::vector<PlacedText> draw(const std::vector<TextRun>& runs, Rect screenRect, const TextLayout::Options& options,
                                 Color tint, const std::optional<Shadow>& outline = std::nullopt, Zoom zoom = {});
    // One line centred in `box`, as a look's glyph.
    void drawCentred(const std::string& text, Rect box, int pixelSize, Color color);
    void endFrame() { textures_.endFrame(); }
    const TextTextureCache& textures() const { return textures_; }

private:
    void drawPiece(const PlacedText& piece, Vec2 offset, Color color, Zoom zoom);

    SDL_Renderer* renderer_;
    FontCache& fonts_;
    TextTextureCache textures_;
};

}  // namespace engine
