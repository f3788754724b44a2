#pragma once
#include <string>

#include "engine/render/Looks.h"

namespace engine {

class Engine;

// For `--screenshot FILE --seconds N`: runs N seconds of frames at a fixed step with no display,
// then draws the last frame with the SDL renderer and writes it as PNG. Only that frame is
// drawn; the ones before it change nothing that shows.
class OffscreenScreenshot {
public:
    static constexpr float defaultStep = 1.0f / 60.0f;
    // False with a reason when the frame cannot be written.
    static bool run(Engine& engine, Looks looks, double seconds, const std::string& path, std::string& error,
                    float step = defaultStep);
};

}  // namespace engine
