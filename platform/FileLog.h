#pragma once
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace platform {

// Sends the engine log to vorlanth.log in the data directory, and to stderr, one line per entry:
// "<UTC time> [level] text". The previous run's log is kept as vorlanth.log.1. While it lives it is
// the log's sink; destroying it puts the previous sink back. Lines may come from any thread.
class FileLog {
public:
    enum class Echo { Stderr, None };

    // Creates `directory` when needed. When the file cannot be opened, lines go to stderr only,
    // whatever `echo` says, and the first line says why.
    explicit FileLog(const std::filesystem::path& directory, Echo echo = Echo::Stderr);
    ~FileLog();
    FileLog(const FileLog&) = delete;
    FileLog& operator=(const FileLog&) = delete;

    const std::filesystem::path& file() const { return file_; }
    bool writesFile() const;

    static std::string formatLine(std::chrono::system_clock::time_point time, engine::LogLevel level, std::string_view text);

private:
    struct Output;
    std::filesystem::path file_;
    std::shared_ptr<Output> output_;
    engine::Log::Sink previous_;
};

}  // namespace platform
