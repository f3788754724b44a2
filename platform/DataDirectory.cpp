/*
 * Picks the directory for the game's own files, creates it, locates the shipped data and locks a
 * data directory against a second instance. The path from locate is meant for create and then for
 * acquire, which puts its lock file inside that directory and so needs it to exist. locate throws
 * when it finds no home, while create and acquire return a failure and put the reason in `error`.
 */
#include "platform/DataDirectory.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/UserOnlyFile.h"

namespace platform {

namespace {
// An unset variable and one set to nothing both come back as an empty string, so callers need a
// single test.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::filesystem::path homeDirectory() {
    std::string home = environment("HOME");
    if (!home.empty()) return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // getpwuid_r also returns 0 when the user has no entry, and then only `found` tells. The
    // entry's strings lie in `buffer`, so the path must be copied out before this function
    // returns.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir && *found->pw_dir)
        return found->pw_dir;
    throw std::runtime_error("cannot find the home directory for the game's data; pass --data-dir");
}
}  // namespace

std::filesystem::path DataDirectory::locate(const std::string& overrideDir) {
    if (!overrideDir.empty()) return std::filesystem::absolute(overrideDir);
    // The base directory rules ignore a relative XDG_DATA_HOME.
    std::filesystem::path xdg = environment("XDG_DATA_HOME");
    // An unset variable gives an empty path, which is not absolute either, so it takes the same
    // way to the home directory as "data" would; "/srv/me" gives "/srv/me/vorlanth".
    if (xdg.is_absolute()) return xdg / "vorlanth";
    return std::filesystem::absolute(homeDirectory() / ".local" / "share" / "vorlanth");
}

bool DataDirectory::create(const std::filesystem::path& directory, std::string& error) {
    std::error_code ec;
    if (std::filesystem::is_directory(directory, ec)) return true;
    // A missing directory is no error here; its making says what stands in the way.
    ec.clear();
    std::filesystem::path parent = directory.parent_path();
    // The parents get the default mode under the umask; only the last directory is restricted. A
    // bare name has no parent to make.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (!ec) {
        // mkdir's mode passes through the umask; chmod sets it exactly.
        const auto mode = static_cast<mode_t>(kUserOnlyDirectory);
        if (::mkdir(directory.c_str(), mode) == 0) {
            if (::chmod(directory.c_str(), mode) == 0) return true;
            ec = std::error_code(errno, std::generic_category());
        } else if (errno != EEXIST) {
            ec = std::error_code(errno, std::generic_category());
        }
    }
    // EEXIST leaves `ec` clear and ends up here: a directory that another process made since the
    // first check counts as success, while a plain file leads to "a file is in the way".
    if (!ec && std::filesystem::is_directory(directory, ec)) return true;
    error = "cannot create the data directory " + directory.string() + ": " + (ec ? ec.message() : "a file is in the way");
    return false;
}

std::filesystem::path DataDirectory::shipped() {
    if (const char* env = std::getenv("VORLANTH_DATA"); env && *env) return env;
    return VORLANTH_DATA_DIR;
}

std::unique_ptr<DataDirectoryLock> DataDirectoryLock::acquire(const std::filesystem::path& directory, std::string& error) {
    const std::filesystem::path file = directory / kFileName;
    int fd = openUserOnly(file, O_RDWR | O_CREAT);
    if (fd < 0) {
        error = "cannot open the lock file " + file.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    // LOCK_NB refuses at once instead of waiting for the other instance to quit. The lock belongs
    // to this opening of the file, so a second acquire in the same process is refused too.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // close may overwrite errno, so it is kept first.
        int why = errno;
        ::close(fd);
        error = why == EWOULDBLOCK ? "the data directory " + directory.string() + " is in use by another instance of the game"
                                   : "cannot lock " + file.string() + ": " + std::strerror(why);
        return nullptr;
    }
    return std::unique_ptr<DataDirectoryLock>(new DataDirectoryLock(fd));
}

// Closing the descriptor releases the lock. The file itself stays, so its presence doesn't mean
// that the directory is in use.
DataDirectoryLock::~DataDirectoryLock() { ::close(fd_); }

}  // namespace platform
