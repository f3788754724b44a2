#include "engine/render/OffscreenScreenshot.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/SdlRenderer.h"

namespace engine {

bool OffscreenScreenshot::run(Engine& engine, Looks looks, double seconds, const std::string& path, std::string& error,
                              float step) {
    if (!(step > 0.0f)) {
        error = "the frame step must be above 0";
        return false;
    }
    // At least one frame, which is the one written. A float step is not exact (0.02f is a bit less
    // than 0.02), so a remainder under a ten-thousandth of a step is not another frame.
    long frames = std::max(1L, static_cast<long>(std::ceil(std::max(0.0, seconds) / step - 1e-4)));
    engine.setRenderer(std::make_unique<HeadlessRenderer>());
    for (long i = 0; i + 1 < frames; ++i) engine.runFrame(step);
    engine.setRenderer(std::make_unique<SdlRenderer>(std::move(looks)));
    engine.runFrame(step);
    return engine.renderer().saveScreenshot(path, error);
}

}  // namespace engine
