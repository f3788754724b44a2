/*
 * Loads and replaces one file so that a whole version of it survives a failed write. load() reads
 * the text, hands it to the caller's parser and moves a file that fails aside under a new name; if
 * even that fails, a flag makes later writes leave the file alone. replace() fills and syncs a
 * temporary file in the same directory, keeps a backup if asked, then renames the temporary file
 * over the old one and syncs the directory.
 */
#include "platform/StoreFile.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <utility>

#include <date/date.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "platform/DataDirectory.h"

namespace platform {

namespace {

// Reads errno, so it must be called before anything else can change it.
std::string systemError(std::string_view what) { return std::string(what) + ": " + std::strerror(errno); }

// A file descriptor that closes itself.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor number twice, by then perhaps another file's.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Reports the result the destructor has to drop. The number is cleared first, so the
    // destructor does not close it again.
    bool close() { return ::close(std::exchange(fd_, -1)) == 0; }

private:
    int fd_;
};

// The whole text of a file, or the reason it cannot be read.
struct FileText {
    bool exists = false;
    std::string text;
    std::string error;
};

FileText readWhole(const std::filesystem::path& file) {
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        // Only this case counts as missing. Other failures set `exists`, so load() treats the file
        // as unusable, not as a first run.
        if (errno == ENOENT) return {};
        return {true, {}, systemError("cannot open")};
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) return {true, {}, systemError("cannot stat")};
    // A directory can be opened for reading too, so the kind is checked on the open descriptor.
    if (!S_ISREG(info.st_mode)) return {true, {}, "not a regular file"};
    FileText result{true, {}, {}};
    char buffer[8192];
    for (;;) {
        ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n == 0) return result;
        if (n < 0) {
            if (errno == EINTR) continue;
            return {true, {}, systemError("cannot read")};
        }
        result.text.append(buffer, static_cast<std::size_t>(n));
    }
}

bool writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // write() may take only part: if 4096 of 10000 bytes go out, the next round starts at the
        // remaining 5904.
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The rename is only durable once the directory entry is on disk too.
void syncDirectory(const std::filesystem::path& directory) {
    // A bare file name has an empty parent path, which stands for the current directory. A failure
    // is only logged, since the new file is already in place.
    Descriptor fd(::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0 || ::fsync(fd.get()) != 0)
        engine::Log::warning(systemError("cannot sync directory " + directory.string() + " after a write"));
}

// Fine to one second only, so two names can collide; setAside() handles that.
std::string utcStamp() {
    return date::format("%Y%m%dT%H%M%SZ", date::floor<std::chrono::seconds>(std::chrono::system_clock::now()));
}

}  // namespace

StoreFile::StoreFile(std::filesystem::path path, std::string label, std::filesystem::perms mode, Backup backup)
    : path_(std::move(path)), label_(std::move(label)), mode_(mode), backup_(backup) {}

// Appends to the file name itself, so "a.json" with ".tmp" gives "a.json.tmp" in the same
// directory, where a rename stays within one file system.
std::filesystem::path StoreFile::withSuffix(std::string_view suffix) const {
    std::filesystem::path p = path_;
    p += suffix;
    return p;
}

// Unlike load(), this leaves an unreadable file where it is and sets no flag.
std::optional<std::string> StoreFile::readText(const std::filesystem::path& file, std::string& error) {
    FileText read = readWhole(file);
    if (!read.exists) error = "no such file";
    else if (!read.error.empty()) error = read.error;
    else return std::move(read.text);
    return std::nullopt;
}

StoreFile::Found StoreFile::load(const std::filesystem::path& file, const Parser& parse) {
    FileText read = readWhole(file);
    if (!read.exists) return Found::Missing;
    // A read error skips the parser; an existing but empty file does reach it.
    std::string problem = read.error;
    if (problem.empty()) {
        if (auto parseError = parse(read.text)) problem = *parseError;
        else return Found::Loaded;
    }
    if (auto aside = setAside(file)) {
        engine::Log::error(label_ + " file " + file.string() + " is unusable (" + problem + "); kept aside as " + aside->string());
        return Found::SetAside;
    }
    engine::Log::error(label_ + " file " + file.string() + " is unusable (" + problem +
                       ") and cannot be moved aside; it will not be overwritten");
    // stuck_ makes replace() refuse to write, and backupStuck_ makes keepBackup() leave the backup
    // alone. Any path other than path_ is taken to be the backup.
    if (file == path_) stuck_ = true;
    else backupStuck_ = true;
    return Found::Stuck;
}

std::optional<std::filesystem::path> StoreFile::setAside(const std::filesystem::path& file) const {
    std::filesystem::path base = file;
    base += ".corrupt-" + utcStamp();
    std::filesystem::path aside = base;
    // rename() would replace a file of that name, so a free one is sought: the plain stamp, then
    // "-2", "-3" and so on. symlink_status also counts a dangling link as taken.
    for (int n = 2; std::filesystem::symlink_status(aside).type() != std::filesystem::file_type::not_found; ++n) {
        aside = base;
        aside += "-" + std::to_string(n);
    }
    if (::rename(file.c_str(), aside.c_str()) != 0) {
        engine::Log::error(systemError("cannot rename " + file.string() + " to " + aside.string()));
        return std::nullopt;
    }
    return aside;
}

void StoreFile::removeLeftoverTemp() const {
    // "<file>.tmp" is the name older versions used for every write.
    const std::string plain = path_.filename().string() + ".tmp";
    std::filesystem::path directory = path_.parent_path().empty() ? "." : path_.parent_path();
    std::error_code ec;
    // If the directory does not exist yet, `ec` is set and the loop runs zero times.
    for (const auto& entry : std::filesystem::directory_iterator(directory, ec)) {
        const std::string name = entry.path().filename().string();
        // For "a.json" this matches "a.json.tmp" and "a.json.tmp-Xy12ab", but not "a.json.tmpl".
        if (name != plain && name.rfind(plain + "-", 0) != 0) continue;
        if (::unlink(entry.path().c_str()) == 0)
            engine::Log::info("removed " + entry.path().string() + ", left by a write that did not finish");
    }
}

void StoreFile::keepBackup() const {
    // The unlink further down would otherwise destroy the unusable backup that load() could not
    // move aside.
    if (backupStuck_) {
        engine::Log::warning("keeping no backup of " + path_.string() + ": the unusable backup stays as it is");
        return;
    }
    std::error_code ec;
    if (!std::filesystem::exists(path_, ec)) return;
    std::filesystem::path backup = backupPath();
    // A hard link keeps the previous file without a moment in which no whole file exists.
    ::unlink(backup.c_str());
    // Both names now lead to the old contents. The rename in replace() then gives path_ the new
    // file and leaves the old one under the backup name. Where hard links are not possible, a copy
    // is made.
    if (::link(path_.c_str(), backup.c_str()) == 0) return;
    if (!std::filesystem::copy_file(path_, backup, std::filesystem::copy_options::overwrite_existing, ec))
        engine::Log::warning("cannot keep a backup of " + path_.string() + ": " + ec.message());
}

bool StoreFile::replace(std::string_view text) const {
    auto fail = [&](const std::string& reason) {
        engine::Log::error("cannot write " + label_ + " file " + path_.string() + ": " + reason);
        return false;
    };
    // Set when load() found the file unusable and could not move it; renaming over it would lose
    // its contents.
    if (stuck_) return fail("the unusable file there is kept as it is");

    std::filesystem::path directory = path_.parent_path();
    if (std::string error; !directory.empty() && !DataDirectory::create(directory, error)) return fail(error);

    // A fresh file of its own: it never inherits another file's permissions, and no other write
    // (another store object on the same file) can remove or fill it.
    std::string tempName = withSuffix(".tmp-XXXXXX").string();
    Descriptor fd(::mkostemp(tempName.data(), O_CLOEXEC));
    // Taken after mkostemp, which writes the real name over the X's.
    const std::filesystem::path temp = tempName;
    if (fd.get() < 0) return fail(systemError("cannot create a temporary file beside " + path_.string()));
    auto mode = static_cast<mode_t>(mode_);
    // The reason is built before this runs, so the unlink cannot change the errno it reports.
    auto abandon = [&](const std::string& reason) {
        ::unlink(temp.c_str());
        return fail(reason);
    };
    // fchmod sets the exact mode; the umask does not apply to it.
    if (::fchmod(fd.get(), mode) != 0) return abandon(systemError("cannot set permissions"));
    if (!writeAll(fd.get(), text)) return abandon(systemError("cannot write"));
    // Must precede the rename, or a crash could leave the final name on contents that never
    // reached the disk.
    if (::fsync(fd.get()) != 0) return abandon(systemError("cannot sync"));
    // Closing can still report a write error, so it is checked while the old file is in place.
    if (!fd.close()) return abandon(systemError("cannot close"));

    // Only once the new file is complete: an earlier failure leaves the existing backup untouched.
    if (backup_ == Backup::Keep) keepBackup();
    // Readers see either the old file or the new one, never a part.
    if (::rename(temp.c_str(), path_.c_str()) != 0) return abandon(systemError("cannot rename " + temp.string()));
    syncDirectory(directory);
    return true;
}

}  // namespace platform
