/*
 * Turns log entries into stamped lines and writes them to a file, to stderr or to both. The
 * constructor moves the last log aside, opens a new one and installs a sink; each entry then
 * passes through that sink to Output::write, which serialises the threads. The destructor hands
 * the log back to the earlier sink, so nested FileLogs must be destroyed in reverse order.
 */
#include "platform/FileLog.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <system_error>

#include <date/date.h>
#include <fcntl.h>
#include <unistd.h>

#include "platform/DataDirectory.h"
#include "platform/UserOnlyFile.h"

namespace platform {

// Owned jointly by the FileLog and the sink's lambda, so the file stays open until the last copy
// of the sink is gone.
struct FileLog::Output {
    std::mutex mutex;
    std::FILE* file = nullptr;
    bool echo = true;

    ~Output() {
        if (file) std::fclose(file);
    }
    void write(engine::LogLevel level, std::string_view text) {
        std::string line = formatLine(std::chrono::system_clock::now(), level, text);
        std::lock_guard lock(mutex);
        // Without a file, stderr is used even when echo is off, so that no line is lost silently.
        if (echo || !file) std::fwrite(line.data(), 1, line.size(), stderr);
        if (file) {
            std::fwrite(line.data(), 1, line.size(), file);
            // A crash must not take its last lines with it.
            std::fflush(file);
        }
    }
};

FileLog::FileLog(const std::filesystem::path& directory, Echo echo)
    : file_(directory / "vorlanth.log"), output_(std::make_shared<Output>()) {
    output_->echo = echo == Echo::Stderr;
    std::string problem;
    if (DataDirectory::create(directory, problem)) {
        std::filesystem::path previous = file_;
        previous += ".1";
        std::error_code ec;
        // An existing ".1" is replaced, so one earlier log is kept. If the move fails, O_APPEND
        // below adds to the old file instead of overwriting it.
        std::filesystem::rename(file_, previous, ec);  // no earlier log is fine
        // An older version's log may be readable by others.
        if (!ec) std::filesystem::permissions(previous, kUserOnlyFile, ec);
        int fd = openUserOnly(file_, O_WRONLY | O_CREAT | O_APPEND);
        // Once fdopen succeeds the stream owns the descriptor and fclose closes it; on failure it
        // must be closed here.
        if (fd >= 0 && !(output_->file = ::fdopen(fd, "a"))) ::close(fd);
        if (!output_->file) problem = "cannot open " + file_.string() + ": " + std::strerror(errno);
    }
    previous_ = engine::Log::setSink([output = output_](engine::LogLevel level, std::string_view text) { output->write(level, text); });
    // Comes after setSink so that the warning passes through the new sink.
    if (!problem.empty()) engine::Log::warning("logging to stderr only: " + problem);
}

FileLog::~FileLog() { engine::Log::setSink(std::move(previous_)); }

bool FileLog::writesFile() const { return output_->file != nullptr; }

std::string FileLog::formatLine(std::chrono::system_clock::time_point time, engine::LogLevel level, std::string_view text) {
    // Flooring to milliseconds makes %T print three decimals: 12:00:05.0429 becomes 12:00:05.042.
    std::string line = date::format("%FT%TZ", date::floor<std::chrono::milliseconds>(time));
    line += " [";
    line += engine::Log::levelName(level);
    line += "] ";
    line += text;
    line += '\n';
    return line;
}

}  // namespace platform
