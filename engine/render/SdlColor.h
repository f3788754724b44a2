/*
 * Turns float colour channels into SDL bytes, clamping first, so 1.5 gives 255 and 0.2 gives 51.
 */
#pragma once
#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "engine/core/Math.h"

namespace engine {

inline Uint8 colorByte(float channel) {
    return static_cast<Uint8>(std::nearbyint(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

inline SDL_Color toSdlColor(Color c) { return {colorByte(c.r), colorByte(c.g), colorByte(c.b), colorByte(c.a)}; }

}  // namespace engine
