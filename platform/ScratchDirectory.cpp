/*
 * Makes a uniquely named directory with mkdtemp and removes the whole tree in the destructor.
 */
#include "platform/ScratchDirectory.h"

#include <stdexcept>
#include <string>
#include <system_error>

#include <stdlib.h>

namespace platform {

ScratchDirectory::ScratchDirectory(std::string_view prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    // mkdtemp writes the chosen name over the X's in place, so `pattern` holds the real path
    // afterwards.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary directory under " + std::filesystem::temp_directory_path().string());
    path_ = pattern;
}

ScratchDirectory::~ScratchDirectory() {
    // The error_code form does not throw on a failed removal, which would end the program from a
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace platform
