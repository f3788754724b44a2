#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "platform/ScratchDirectory.h"

namespace coretest {

// A fresh directory for one test, removed afterwards.
class TempDirectory : public platform::ScratchDirectory {
public:
    TempDirectory() : ScratchDirectory("vorlanth-core") {}
    std::filesystem::path operator/(const std::string& name) const { return path() / name; }
};

// Collects what the engine log is given while it lives.
class LogCapture {
public:
    LogCapture()
        : previous_(engine::Log::setSink([this](engine::LogLevel level, std::string_view text) {
              lines_.push_back(std::string(engine::Log::levelName(level)) + ": " + std::string(text));
          })) {}
    ~LogCapture() { engine::Log::setSink(std::move(previous_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    const std::vector<std::string>& lines() const { return lines_; }
    std::string all() const {
        std::string joined;
        for (const auto& line : lines_) joined += line + "\n";
        return joined;
    }

private:
    engine::Log::Sink previous_;
    std::vector<std::string> lines_;
};

inline std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void writeFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

// The files in `directory` whose names start with `prefix`.
inline std::vector<std::filesystem::path> filesStartingWith(const std::filesystem::path& directory, const std::string& prefix) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
    return found;
}

}  // namespace coretest
