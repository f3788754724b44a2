#pragma once
#include <array>
#include <string_view>
#include <utility>

#include "engine/core/Math.h"

namespace engine {

// Where text sits in its rect, or where a layout group puts its block of children.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// Fractions of the free space before the content on each axis: x 0 left .. 1 right, y 0 top ..
// 1 bottom (the canvas is y-down).
inline Vec2 alignmentFractions(Alignment a) {
    int i = static_cast<int>(a);
    return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

// The names scene files use.
inline constexpr std::array<std::pair<std::string_view, Alignment>, 9> alignmentNames{{
    {"topLeft", Alignment::TopLeft},
    {"top", Alignment::Top},
    {"topRight", Alignment::TopRight},
    {"left", Alignment::Left},
    {"center", Alignment::Center},
    {"right", Alignment::Right},
    {"bottomLeft", Alignment::BottomLeft},
    {"bottom", Alignment::Bottom},
    {"bottomRight", Alignment::BottomRight},
}};

}  // namespace engine
