#pragma once
#include <string>

namespace engine {
class Engine;
}

namespace app {

// The clocks of one headless run.
struct RunTimes {
    double realSeconds = 0.0;  // the frames' time, as a player in front of the window would live it
    double gameSeconds = 0.0;  // the rules' time: real time at the game speed, once the game is loaded
    double wallSeconds = 0.0;  // what the run took on this machine
};

// The lines a headless run ends with: where the game stands and what the run cost.
std::string gameSummary(const engine::Engine& engine, const RunTimes& times);

}  // namespace app
