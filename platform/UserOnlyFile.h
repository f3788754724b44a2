#pragma once
#include <filesystem>

namespace platform {

// Everything in the data directory is the player's alone: the preferences hold the install's
// sign-in id, the backend database its custom id. Files are readable and writable by the user only,
// whatever the umask.
inline constexpr auto kUserOnlyFile = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
inline constexpr auto kUserOnlyDirectory = std::filesystem::perms::owner_all;

// Opens `file` with `flags` (O_CREAT among them to create it), as mode 0600 from its creation on;
// a file of the user found wider is narrowed. The descriptor, or -1 with errno set.
int openUserOnly(const std::filesystem::path& file, int flags);

}  // namespace platform
