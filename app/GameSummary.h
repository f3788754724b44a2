#pragma once
#include <string>

namespace engine {
class Engine;
}

namespace app {

// The lines a headless run ends with: where the game stands and what the run cost.
std::string gameSummary(const engine::Engine& engine, double wallSeconds);

}  // namespace app
