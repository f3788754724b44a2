#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// What the player or a script asked the program to do.
struct Options {
    enum class Mode { Window, Headless, Screenshot, CheckData, Record, Backend };
    Mode mode = Mode::Window;
    double seconds = 0.0;          // real time the game runs (headless, screenshot), finite and >= 0
    std::string screenshotPath;
    std::string dataDir;           // empty: $XDG_DATA_HOME/vorlanth
    std::string backendDir;        // empty: the data directory
    std::optional<std::uint64_t> seed;
    // Where the embedded backend's clock starts (UTC); it then runs with the frame clock.
    std::optional<std::chrono::sys_seconds> backendClock;
    std::vector<std::string> recordArgs;  // "decode [FILE]", "encode", "new"
    std::string leaderboardName;           // `backend leaderboard NAME`
};

struct ParseResult {
    std::optional<Options> options;  // empty when the program should exit at once
    int exitCode = 0;                // 0 after --help, 2 after a usage error
    std::string output;              // what to print (usage, error), on stdout for help, else stderr
};

ParseResult parseCommandLine(int argc, const char* const* argv);

}  // namespace app
