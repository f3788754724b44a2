#pragma once
#include <filesystem>
#include <string_view>

namespace platform {

// A directory of its own under the system's temporary directory, removed with everything in it
// when this object goes.
class ScratchDirectory {
public:
    // The directory's name starts with `prefix`; throws std::runtime_error when none can be made.
    explicit ScratchDirectory(std::string_view prefix);
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace platform
