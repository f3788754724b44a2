#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace platform {

// Where the game keeps its saved record, preferences, secrets, backend database and logs.
class DataDirectory {
public:
    // `overrideDir` (--data-dir) when given, else $XDG_DATA_HOME/vorlanth when that is an absolute
    // path, else ~/.local/share/vorlanth. Always absolute, so a later change of the working
    // directory does not move it. Throws std::runtime_error when no home directory can be found.
    static std::filesystem::path locate(const std::string& overrideDir);
    // Creates the directory (mode 0700, whatever the umask) and its parents when missing; false
    // with the reason in `error`. A directory that is already there keeps its mode.
    static bool create(const std::filesystem::path& directory, std::string& error);

    // Where the shipped game data lives: $VORLANTH_DATA when set, else data/ of the source tree.
    // Every data file (scenes, looks, towers, title data, ...) is looked up here.
    static std::filesystem::path shipped();
};

// An advisory lock on the data directory (a lock file in it), held while this object lives, so
// that a second instance of the game on the same directory stops at start instead of replacing the
// first one's files under it. The lock goes with the process, also when it crashes.
class DataDirectoryLock {
public:
    static constexpr const char* kFileName = "vorlanth.lock";
    // The lock, or nullptr with the reason in `error` (another instance holds it, or the lock file
    // cannot be opened).
    static std::unique_ptr<DataDirectoryLock> acquire(const std::filesystem::path& directory, std::string& error);
    ~DataDirectoryLock();
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

private:
    explicit DataDirectoryLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace platform
