#pragma once
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

// Reads a colour written as "#rrggbb", "#rrggbbaa" or one of the usual web colour names (red,
// green, blue, white, black, yellow, orange, grey, cyan, lime, ...; case does not matter).
// Anything else gives nothing.
std::optional<Color> parseColor(std::string_view text);

}  // namespace engine
