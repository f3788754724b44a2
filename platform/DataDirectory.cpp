#include "platform/DataDirectory.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>
#include <vector>

#include <pwd.h>
#include <unistd.h>

namespace platform {

namespace {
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
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir && *found->pw_dir)
        return found->pw_dir;
    throw std::runtime_error("cannot find the home directory for the game's data; pass --data-dir");
}
}  // namespace

std::filesystem::path DataDirectory::locate(const std::string& overrideDir) {
    if (!overrideDir.empty()) return std::filesystem::absolute(overrideDir);
    // The base directory rules ignore a relative XDG_DATA_HOME.
    std::filesystem::path xdg = environment("XDG_DATA_HOME");
    if (xdg.is_absolute()) return xdg / "vorlanth";
    return std::filesystem::absolute(homeDirectory() / ".local" / "share" / "vorlanth");
}

bool DataDirectory::create(const std::filesystem::path& directory, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(directory, ec);
    if (!ec && std::filesystem::is_directory(directory, ec)) return true;
    error = "cannot create the data directory " + directory.string() + ": " + (ec ? ec.message() : "a file is in the way");
    return false;
}

}  // namespace platform
