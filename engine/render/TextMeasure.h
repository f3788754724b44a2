#pragma once
#include <string>

namespace engine {

// Sizes of text in screen pixels, for laying it out. The font cache measures with the real fonts.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual float width(const std::string& text, bool bold, bool italic, int pixelSize) = 0;
    virtual float ascent(bool bold, bool italic, int pixelSize) = 0;
    virtual float lineHeight(bool bold, bool italic, int pixelSize) = 0;
};

}  // namespace engine
