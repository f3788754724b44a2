#pragma once
#include <filesystem>
#include <string>

namespace platform {

// Where the game keeps its saved record, preferences, secrets, backend database and logs.
class DataDirectory {
public:
    // `overrideDir` (--data-dir) when given, else $XDG_DATA_HOME/vorlanth when that is an absolute
    // path, else ~/.local/share/vorlanth. Always absolute, so a later change of the working
    // directory does not move it. Throws std::runtime_error when no home directory can be found.
    static std::filesystem::path locate(const std::string& overrideDir);
    // Creates the directory and its parents when missing; false with the reason in `error`.
    static bool create(const std::filesystem::path& directory, std::string& error);
};

}  // namespace platform
