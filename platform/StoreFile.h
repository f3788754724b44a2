#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A file the program keeps its state in and replaces whole. A replacement goes to a temporary file
// of its own beside it (<file>.tmp-XXXXXX, a fresh name each time), is synced, and renamed over the
// file, so a crash leaves either the old file or the new one, never a mix. With a backup, the
// previous file stays as <file>.bak.
//
// A file that exists but cannot be read or parsed is never overwritten: `load` renames it aside to
// <file>.corrupt-<UTC time> and says so in the log. When even that fails, the file is stuck:
// `replace` refuses to touch it (and a stuck backup is left as it is).
class StoreFile {
public:
    enum class Backup { Keep, None };
    enum class Found { Missing, Loaded, SetAside, Stuck };
    // Parses the text of the file; an error text when it is not acceptable.
    using Parser = std::function<std::optional<std::string>(const std::string& text)>;

    // `label` names the file's role in log lines ("preferences"); `mode` is given to every new
    // file from its creation on.
    StoreFile(std::filesystem::path path, std::string label, std::filesystem::perms mode, Backup backup);

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path backupPath() const { return withSuffix(".bak"); }

    // The whole text of a regular file, changing nothing on disk; nullopt with the reason in
    // `error` ("no such file", "not a regular file", ...).
    static std::optional<std::string> readText(const std::filesystem::path& file, std::string& error);
    // Reads `file` (this file or its backup) and hands its text to `parse`.
    Found load(const std::filesystem::path& file, const Parser& parse);
    // Removes the temporary files crashed writes left behind. Only one program may use the data
    // directory at a time (DataDirectoryLock), so no temporary file there is another's live one.
    void removeLeftoverTemp() const;
    // Replaces the file with `text`; false with the reason logged, the old file left whole.
    bool replace(std::string_view text) const;
    bool stuck() const { return stuck_; }

private:
    std::filesystem::path withSuffix(std::string_view suffix) const;
    std::optional<std::filesystem::path> setAside(const std::filesystem::path& file) const;
    void keepBackup() const;

    std::filesystem::path path_;
    std::string label_;
    std::filesystem::perms mode_;
    Backup backup_;
    bool stuck_ = false;        // the file is unusable and still in place
    bool backupStuck_ = false;  // the same for its backup
};

}  // namespace platform
