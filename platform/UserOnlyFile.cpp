#include "platform/UserOnlyFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

int openUserOnly(const std::filesystem::path& file, int flags) {
    const auto mode = static_cast<mode_t>(kUserOnlyFile);
    int fd = ::open(file.c_str(), flags | O_CLOEXEC, mode);
    if (fd < 0) return -1;
    // The umask may have narrowed the mode further (then the user could not read it), and a file
    // from an older version may be wider. A file the user does not own keeps its mode.
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & 0777) != mode) (void)::fchmod(fd, mode);
    return fd;
}

}  // namespace platform
