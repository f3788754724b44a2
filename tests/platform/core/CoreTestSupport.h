#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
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

// Collects what the engine log is given while it lives. Lines may come from other threads;
// `lines()` and `all()` are for once those are done, `waitFor` for while they run.
class LogCapture {
public:
    LogCapture()
        : previous_(engine::Log::setSink([this](engine::LogLevel level, std::string_view text) {
              std::lock_guard lock(mutex_);
              lines_.push_back(std::string(engine::Log::levelName(level)) + ": " + std::string(text));
              added_.notify_all();
          })) {}
    ~LogCapture() { engine::Log::setSink(std::move(previous_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    const std::vector<std::string>& lines() const { return lines_; }
    std::string all() const {
        std::lock_guard lock(mutex_);
        std::string joined;
        for (const auto& line : lines_) joined += line + "\n";
        return joined;
    }
    // The first line that holds `part`, once one comes within `patience`; empty if none does.
    std::string waitFor(const std::string& part, std::chrono::milliseconds patience) const {
        std::unique_lock lock(mutex_);
        std::string found;
        added_.wait_for(lock, patience, [&] {
            for (const auto& line : lines_)
                if (line.find(part) != std::string::npos) {
                    found = line;
                    return true;
                }
            return false;
        });
        return found;
    }

private:
    // Before the sink: it uses them from the moment it is installed.
    mutable std::mutex mutex_;
    mutable std::condition_variable added_;
    std::vector<std::string> lines_;
    engine::Log::Sink previous_;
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
