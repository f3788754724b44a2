#include "app/GameSummary.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"

namespace app {

std::string gameSummary(const engine::Engine& engine, double wallSeconds) {
    std::string out;
    out += fmt::format("frames     {}\n", engine.time.frameCount);
    out += fmt::format("game time  {:.1f} s\n", engine.time.time);
    out += fmt::format("wall time  {:.3f} s\n", wallSeconds);
    return out;
}

}  // namespace app
