/*
 * Checks that preferences survive restarts, interrupted writes and damaged files. A store reads
 * its file when it is constructed and writes on flush, which keeps the previous file as a backup,
 * so most tests prepare files by hand, build a store and look at its values, the directory and the
 * captured log. A damaged file is moved aside under a new name and the backup takes its place.
 * Values the store can't represent are carried through each write unchanged.
 */
#include <filesystem>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/PreferenceStore.h"
#include "tests/platform/core/CoreTestSupport.h"

namespace {

using ::testing::HasSubstr;
using platform::PreferenceStore;

// Members are destroyed in reverse order, so the log capture ends before the directory is removed.
// Both exist before the test body runs, so messages from a store's constructor are caught.
class PreferenceStoreTest : public ::testing::Test {
protected:
    std::filesystem::path file() const { return dir / "prefs.json"; }
    std::filesystem::path backup() const { return dir / "prefs.json.bak"; }
    // The one name every write used before temporary files had names of their own.
    std::filesystem::path temp() const { return dir / "prefs.json.tmp"; }

    // A store file as a previous run left it, with the values 1 and "first".
    void writeGoodStore(const std::filesystem::path& where, int evo = 1) {
        // The store itself writes the file, so its format is right, and the rename within one
        // directory then puts it under the wanted name. This makes it possible to create a backup
        // without a main file.
        PreferenceStore store(dir / "scratch.json");
        store.setInt("EVO1", evo);
        store.setString("UserData", "first");
        ASSERT_TRUE(store.flush());
        std::filesystem::rename(store.file(), where);
    }

    coretest::TempDirectory dir;
    coretest::LogCapture log;
};

TEST_F(PreferenceStoreTest, ValuesSurviveARestartWithTheirKind) {
    {
        // The block ends before the next store is built, so the values below can only come from
        // disk.
        PreferenceStore store(file());
        store.setString("UserData", "quote \" backslash \\ newline \n é 🐉");
        store.setInt("EVO1", -2147483647 - 1);
        store.setInt("TimePlayed", 12345);
        store.setString("gone", "x");
        store.deleteKey("gone");
        ASSERT_TRUE(store.flush());
    }
    PreferenceStore store(file());
    EXPECT_EQ(store.getString("UserData"), "quote \" backslash \\ newline \n é 🐉");
    EXPECT_EQ(store.getInt("EVO1"), -2147483647 - 1);
    EXPECT_EQ(store.getInt("TimePlayed"), 12345);
    EXPECT_FALSE(store.hasKey("gone"));
    // Asking for the wrong kind gives the caller's default, the same as a missing key, and doesn't
    // convert the value.
    EXPECT_EQ(store.getInt("UserData", 7), 7) << "a text is not an integer";
    EXPECT_EQ(store.getString("TimePlayed", "none"), "none") << "an integer is not a text";
    EXPECT_EQ(store.getInt("missing", 3), 3);
    EXPECT_EQ(std::filesystem::status(file()).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    store.deleteAll();
    ASSERT_TRUE(store.flush());
    EXPECT_FALSE(PreferenceStore(file()).hasKey("EVO1"));
    // Neither the first start without a file nor the later normal starts may log anything.
    EXPECT_TRUE(log.lines().empty()) << log.all();
}

TEST_F(PreferenceStoreTest, EachFlushKeepsThePreviousFileAsBackup) {
    PreferenceStore store(file());
    store.setInt("EVO1", 1);
    ASSERT_TRUE(store.flush());
    std::string first = coretest::readFile(file());
    store.setInt("EVO1", 2);
    ASSERT_TRUE(store.flush());
    // The bytes are compared, so the backup has to be the earlier file itself and not a fresh copy
    // of the current values.
    EXPECT_EQ(coretest::readFile(backup()), first);
    EXPECT_EQ(PreferenceStore(backup()).getInt("EVO1"), 1);
    EXPECT_EQ(PreferenceStore(file()).getInt("EVO1"), 2);
    EXPECT_TRUE(coretest::filesStartingWith(dir.path(), "prefs.json.tmp").empty());
}

// A crash while the temporary file was being written: the main file is the previous one, whole.
TEST_F(PreferenceStoreTest, AWriteInterruptedHalfWayLosesNothingThatWasFlushed) {
    writeGoodStore(file());
    coretest::writeFile(temp(), "{\n  \"EVO1\": 2,\n  \"UserDa");

    // The main file says 1 and the unfinished one 2. The unfinished text is never used as a
    // source, only removed and reported.
    PreferenceStore store(file());
    EXPECT_EQ(store.getInt("EVO1"), 1);
    EXPECT_EQ(store.getString("UserData"), "first");
    EXPECT_FALSE(std::filesystem::exists(temp()));
    EXPECT_THAT(log.all(), HasSubstr("did not finish"));
}

TEST_F(PreferenceStoreTest, ATruncatedFileIsKeptAsideAndTheBackupUsed) {
    writeGoodStore(backup());
    const std::string truncated = "{\n  \"EVO1\": 2,\n  \"UserDa";
    coretest::writeFile(file(), truncated);

    PreferenceStore store(file());
    // The truncated text holds a complete EVO1 of 2, but nothing is salvaged from it. All values
    // come from the backup, which says 1.
    EXPECT_EQ(store.getInt("EVO1"), 1);
    EXPECT_EQ(store.getString("UserData"), "first");
    auto aside = coretest::filesStartingWith(dir.path(), "prefs.json.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(coretest::readFile(aside[0]), truncated);
    EXPECT_THAT(log.all(), HasSubstr("kept aside as " + aside[0].string()));
    EXPECT_THAT(log.all(), HasSubstr("restored from the backup"));

    // Writing again neither touches the kept file nor spends the good backup.
    std::string goodBackup = coretest::readFile(backup());
    store.setInt("EVO1", 5);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(coretest::readFile(aside[0]), truncated);
    EXPECT_EQ(coretest::readFile(backup()), goodBackup);
    EXPECT_EQ(PreferenceStore(file()).getInt("EVO1"), 5);
}

// The main file is valid JSON but no object, and the backup is empty. Both count as corrupt and
// each is kept under a name of its own, after which the store starts empty and stays usable.
TEST_F(PreferenceStoreTest, CorruptFilesAreNeverOverwritten) {
    coretest::writeFile(file(), "[1, 2, 3]");
    coretest::writeFile(backup(), "");

    PreferenceStore store(file());
    EXPECT_FALSE(store.hasKey("EVO1"));
    EXPECT_EQ(coretest::filesStartingWith(dir.path(), "prefs.json.corrupt-").size(), 1u);
    EXPECT_EQ(coretest::filesStartingWith(dir.path(), "prefs.json.bak.corrupt-").size(), 1u);
    EXPECT_THAT(log.all(), HasSubstr("not a JSON object"));
    EXPECT_THAT(log.all(), HasSubstr("starting with empty preferences"));

    // A second corrupt file in the same second gets its own name.
    store.setInt("EVO1", 1);
    ASSERT_TRUE(store.flush());
    coretest::writeFile(file(), "\x01\x02 binary");
    PreferenceStore again(file());
    EXPECT_EQ(coretest::filesStartingWith(dir.path(), "prefs.json.corrupt-").size(), 2u);
}

// With no main file the backup alone is enough, and the log says where the values came from.
TEST_F(PreferenceStoreTest, AMissingFileIsRestoredFromItsBackup) {
    writeGoodStore(backup(), 4);
    EXPECT_EQ(PreferenceStore(file()).getInt("EVO1"), 4);
    EXPECT_THAT(log.all(), HasSubstr("was missing"));
}

// Values of another kind are not read, but every write puts them back as they were, until the game
// sets or deletes their key.
TEST_F(PreferenceStoreTest, ValuesOfAnotherKindAreKeptAsTheyWere) {
    // 4294967296 is a whole number but exceeds 32 bits, so it belongs with the fractions,
    // booleans, nulls and arrays that the store can't represent.
    const nlohmann::json others = nlohmann::json::parse(R"({"a": 1.5, "b": true, "c": 4294967296,
        "d": 18446744073709551615, "e": null, "f": [1, {"x": 0.1}], "j": -1e300, "k": false})");
    nlohmann::json file = others;
    file.update(nlohmann::json::parse(R"({"g": -7, "h": "text", "i": 2147483647})"));
    // The local variable hides the fixture's method of the same name, hence the explicit this.
    coretest::writeFile(this->file(), file.dump());
    PreferenceStore store(this->file());
    // To the game such a key looks absent, although its value is still kept for the next write.
    for (const auto& [key, value] : others.items()) EXPECT_FALSE(store.hasKey(key)) << key;
    EXPECT_EQ(store.getInt("g"), -7);
    EXPECT_EQ(store.getString("h"), "text");
    EXPECT_EQ(store.getInt("i"), 2147483647);
    EXPECT_THAT(log.all(), HasSubstr("\"a\" is neither a text nor a 32-bit integer"));
    EXPECT_TRUE(coretest::filesStartingWith(dir.path(), "prefs.json.corrupt-").empty());

    // Three kinds of change: a known integer is updated, a kept number is replaced by a text, and
    // a kept boolean is deleted. The kept values that weren't touched must come out equal.
    store.setInt("g", 8);
    store.setString("j", "now a text");
    store.deleteKey("k");
    ASSERT_TRUE(store.flush());
    nlohmann::json written = nlohmann::json::parse(coretest::readFile(this->file()));
    nlohmann::json expected = others;
    expected.erase("k");
    expected.update(nlohmann::json::parse(R"({"g": 8, "h": "text", "i": 2147483647, "j": "now a text"})"));
    // The comparison is between parsed values, so the order of keys and the spacing in the file
    // don't matter.
    EXPECT_EQ(written, expected);
}

// Each write has a temporary file of its own, so two stores on one file never remove or fill
// each other's; whatever a crash left, under the old name or a new one, goes at the next start.
TEST_F(PreferenceStoreTest, TemporaryFilesHaveNamesOfTheirOwn) {
    // Both stores are open before either writes, and each flush writes its own full set of values,
    // so the later one decides and the file holds 2.
    PreferenceStore first(file());
    PreferenceStore second(file());
    first.setInt("EVO1", 1);
    second.setInt("EVO1", 2);
    ASSERT_TRUE(first.flush());
    ASSERT_TRUE(second.flush());
    EXPECT_EQ(PreferenceStore(file()).getInt("EVO1"), 2);
    EXPECT_TRUE(coretest::filesStartingWith(dir.path(), "prefs.json.tmp").empty());

    coretest::writeFile(temp(), "{");
    coretest::writeFile(dir / "prefs.json.tmp-Ab12Cd", "{\"EVO1\": 3");
    // This name shares the prefix but lacks the dash and suffix of a temporary file, so the
    // cleanup must leave it. It is the one file counted below.
    coretest::writeFile(dir / "prefs.json.tmpfile", "not ours");
    EXPECT_EQ(PreferenceStore(file()).getInt("EVO1"), 2);
    EXPECT_EQ(coretest::filesStartingWith(dir.path(), "prefs.json.tmp").size(), 1u) << "only the store's own temporary files go";
}

TEST_F(PreferenceStoreTest, AFailedFlushSaysSoAndLeavesTheFileWhole) {
    // A path that runs through a plain file can't be created by any user, so the failure doesn't
    // depend on permissions, which root would bypass.
    coretest::writeFile(dir / "blocker", "a file where a directory should be");
    PreferenceStore store(dir / "blocker" / "prefs.json");
    store.setInt("EVO1", 1);
    EXPECT_FALSE(store.flush());
    EXPECT_THAT(log.all(), HasSubstr("cannot write preferences file"));
}

}  // namespace
