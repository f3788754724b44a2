#pragma once
#include <cstdint>

namespace engine {

// Real time only: there is no global time scale. Game code that runs on game time multiplies
// by the game's own speed factor.
struct Time {
    static constexpr float maxDeltaTime = 1.0f / 3.0f;
    static constexpr float fixedDeltaTime = 0.02f;
    static constexpr int maxFixedStepsPerFrame = 5;

    float deltaTime = 0.0f;        // this frame's real time, capped at maxDeltaTime
    double time = 0.0;             // sum of capped frame times since start
    double fixedTime = 0.0;        // time of the current fixed step
    std::int64_t frameCount = 0;   // frames run so far
    float fixedAccumulator = 0.0f; // real time not yet consumed by fixed steps
};

}  // namespace engine
