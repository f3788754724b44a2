// The data directory as a whole: one program at a time, and everything in it the user's alone.
#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/DataDirectory.h"
#include "platform/FileLog.h"
#include "platform/PreferenceStore.h"
#include "platform/SecureStore.h"
#include "platform/backend/SqliteDatabase.h"
#include "platform/services/EventLog.h"
#include "tests/platform/core/CoreTestSupport.h"

namespace {

using ::testing::HasSubstr;
using platform::DataDirectory;
using platform::DataDirectoryLock;

// Keeps only the permission bits, without the file type. A file that can't be examined gives 0,
// which matches none of the expected modes, so a missing file fails the check.
mode_t modeOf(const std::filesystem::path& file) {
    struct stat info {};
    return ::stat(file.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// Both attempts come from the same process, so the lock has to conflict between two holders within
// one process as well as between programs. The refused attempt must also name the directory in its
// error.
TEST(DataDirectory, OneProgramAtATime) {
    coretest::TempDirectory dir;
    std::string error;
    auto first = DataDirectoryLock::acquire(dir.path(), error);
    ASSERT_TRUE(first) << error;
    EXPECT_FALSE(DataDirectoryLock::acquire(dir.path(), error));
    EXPECT_THAT(error, HasSubstr("the data directory " + dir.path().string() + " is in use by another instance"));
    // Destroying the holder releases the lock, and the next attempt must then succeed even though
    // the directory has been used before.
    first.reset();
    EXPECT_TRUE(DataDirectoryLock::acquire(dir.path(), error)) << error;
}

// However permissive (or strict) the umask, the directory is 0700 and each file in it 0600: the
// preferences hold the sign-in id and the backend database the custom id.
TEST(DataDirectory, EverythingInItIsTheUsersAloneWhateverTheUmask) {
    // 0 removes no permission, so a file opened with broad defaults would stay readable to others.
    // 0277 also removes the owner's write bit: a directory asked for as 0700 would come out as
    // 0500 unless its mode is set explicitly afterwards.
    for (mode_t mask : {mode_t{0}, mode_t{022}, mode_t{0277}}) {
        // Made before the umask changes, so the mask under test affects only what the platform
        // code creates.
        coretest::TempDirectory parent;
        const auto dir = parent / "vorlanth";
        // The umask belongs to the whole process, so the old one is kept and put back before the
        // expectations below.
        const mode_t previousMask = ::umask(mask);
        std::string error;
        ASSERT_TRUE(DataDirectory::create(dir, error)) << error;
        {
            auto lock = DataDirectoryLock::acquire(dir, error);
            // While this lives the engine log goes to vorlanth.log, which is how the line below
            // ends up in the directory.
            platform::FileLog log(dir, platform::FileLog::Echo::None);
            engine::Log::info("a line");
            platform::PreferenceStore prefs(dir / "prefs.json");
            prefs.setInt("EVO1", 1);
            ASSERT_TRUE(prefs.flush());
            prefs.setInt("EVO1", 2);
            ASSERT_TRUE(prefs.flush());  // and a backup
            platform::SecureStore secrets(dir / "secure.json");
            ASSERT_TRUE(secrets.set("AppleWebToken", "t"));
            platform::EventLog events(dir / "events.jsonl");
            events.append("analytics", "start", {});
            platform::SqliteDatabase db((dir / "backend.sqlite").string());
            db.execute("CREATE TABLE t (x INTEGER)");
            // SQLite creates the journal itself once a page is about to change, so the insert is
            // needed, and the mode has to be read before the commit ends the transaction.
            db.execute("BEGIN IMMEDIATE");
            db.execute("INSERT INTO t VALUES (1)");
            // The journal exists while the transaction is open.
            EXPECT_EQ(modeOf(dir / "backend.sqlite-journal"), 0600u) << "umask " << mask;
            db.execute("COMMIT");
        }
        // Opened while the mask is still in force, so both the fresh log and the renamed one are
        // covered by the check of modes.
        platform::FileLog again(dir, platform::FileLog::Echo::None);  // the previous log becomes .1
        ::umask(previousMask);

        EXPECT_EQ(modeOf(dir), 0700u) << "umask " << mask;
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            names.push_back(entry.path().filename().string());
            EXPECT_EQ(modeOf(entry.path()), 0600u) << entry.path() << ", umask " << mask;
        }
        // The loop above accepts whatever it finds. This makes sure that the files in question
        // were really there to be checked.
        EXPECT_THAT(names, ::testing::IsSupersetOf({"vorlanth.lock", "vorlanth.log", "vorlanth.log.1", "prefs.json",
                                                    "prefs.json.bak", "secure.json", "events.jsonl", "backend.sqlite"}));
    }
}

// Group read and execute on top of the owner's rights make 0750. An existing directory is accepted
// as it is and not narrowed to 0700, so a mode chosen by the user survives.
TEST(DataDirectory, AnExistingDirectoryKeepsItsMode) {
    coretest::TempDirectory dir;
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                                 std::filesystem::perms::group_exec);
    std::string error;
    ASSERT_TRUE(DataDirectory::create(dir.path(), error)) << error;
    EXPECT_EQ(modeOf(dir.path()), 0750u);
    coretest::writeFile(dir / "file", "x");
    EXPECT_FALSE(DataDirectory::create(dir / "file", error));
    EXPECT_THAT(error, HasSubstr("a file is in the way"));
}

// A name without a folder part, such as `--backend-dir S`, is made in the working directory.
TEST(DataDirectory, ARelativeNameIsMadeInTheWorkingDirectory) {
    coretest::TempDirectory dir;
    const std::filesystem::path before = std::filesystem::current_path();
    // The working directory is shared by the whole process. It is put back before the expectations
    // and before the temporary directory is removed, and the result is kept in a variable until
    // then.
    std::filesystem::current_path(dir.path());
    std::string error;
    const bool made = DataDirectory::create("S", error);
    std::filesystem::current_path(before);
    EXPECT_TRUE(made) << error;
    EXPECT_EQ(modeOf(dir / "S"), 0700u);
}

}  // namespace
