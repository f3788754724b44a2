#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/RichText.h"

namespace engine {

class TextMeasure;

// A stretch of one run placed on one line, ready to draw.
struct PlacedText {
    std::string text;
    TextStyle style;
    int pixelSize = 0;
    Vec2 position;  // top-left on screen
    float width = 0.0f;
};

// Lays styled runs out in a screen rect: breaks lines at '\n' and, when wrapping, between words
// at the rect's width (a word wider than the rect stands alone on its line); puts pieces of
// different sizes on one baseline; aligns each line and the block as a whole.
class TextLayout {
public:
    struct Options {
        Alignment alignment = Alignment::TopLeft;
        bool wrap = true;
        float scale = 1.0f;  // screen pixels per canvas pixel
        // Without wrapping: a line wider than the rect loses letters at its end until it fits
        // with "…" after them.
        bool ellipsis = false;
    };
    static std::vector<PlacedText> layout(const std::vector<TextRun>& runs, Rect screenRect, const Options& options,
                                          TextMeasure& measure);
    static int pixelSize(const TextStyle& style, float scale);
};

}  // namespace engine
