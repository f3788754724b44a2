#pragma once
// Runs the real program from a test, as a player or a script would.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

struct CommandResult {
    int status;
    std::string output;
};

// The program with the drivers that need no display and no sound device.
inline const std::string kProgram = std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ") + VORLANTH_EXE;

// Runs a shell line and collects its standard output; -1 as the status when it could not run.
inline CommandResult runShell(const std::string& line) {
    CommandResult r{-1, {}};
    FILE* p = popen(line.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    while (std::fgets(buf.data(), buf.size(), p)) r.output += buf.data();
    const int raw = pclose(p);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

inline std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
