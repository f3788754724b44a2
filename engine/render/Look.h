#pragma once
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

enum class LookShape { Circle, Rect, RoundRect, Diamond, Triangle, Ring, Hexagon };

// How a sprite name is drawn while the game ships no art: a filled shape, an optional outline
// and an optional glyph (a few characters of text) centred on it.
struct Look {
    LookShape shape = LookShape::Rect;
    Color color;
    std::string glyph;
    Color glyphColor{1.0f, 1.0f, 1.0f, 1.0f};
    std::optional<Color> outline;
};

}  // namespace engine
