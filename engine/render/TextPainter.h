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

// Draws laid-out text from cached white textures, tinted per piece.
class TextPainter {
public:
    // A copy of the text drawn behind it, moved to each side by `distance` screen pixels.
    struct Shadow {
        Color color;
        Vec2 distance;
    };

    TextPainter(SDL_Renderer* renderer, FontCache& fonts) : renderer_(renderer), fonts_(fonts), textures_(renderer, fonts) {}

    // Returns where the pieces went (a text field puts its caret after the last).
    std::vector<PlacedText> draw(const std::vector<TextRun>& runs, Rect screenRect, const TextLayout::Options& options,
                                 Color tint, const std::optional<Shadow>& outline = std::nullopt);
    // One line centred in `box`, as a look's glyph.
    void drawCentred(const std::string& text, Rect box, int pixelSize, Color color);
    void endFrame() { textures_.endFrame(); }
    const TextTextureCache& textures() const { return textures_; }

private:
    void drawPiece(const PlacedText& piece, Vec2 offset, Color color);

    SDL_Renderer* renderer_;
    FontCache& fonts_;
    TextTextureCache textures_;
};

}  // namespace engine
