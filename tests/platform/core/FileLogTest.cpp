/*
 * Checks the log file of a run and the choice and creation of the data directory. FileLog takes
 * over the engine's log sink while it lives, so lines sent through engine::Log reach its file, and
 * its end must hand the sink back. The tests therefore close each log in its own block before they
 * read files or look at the restored sink.
 */
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>

#include <date/date.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "platform/DataDirectory.h"
#include "platform/FileLog.h"
#include "tests/platform/core/CoreTestSupport.h"

namespace {

using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using platform::FileLog;

// 54123 milliseconds are 54 seconds and 123 milliseconds, so the line shows 54.123 with all three
// decimals.
TEST(FileLog, LinesCarryTheUtcTimeAndLevel) {
    auto time = date::sys_days{date::year{2026} / 12 / 20} + std::chrono::hours{6} + std::chrono::minutes{44} +
                std::chrono::milliseconds{54123};
    EXPECT_EQ(FileLog::formatLine(time, engine::LogLevel::Warning, "saved data"), "2026-12-20T06:44:54.123Z [warning] saved data\n");
}

// The data folder doesn't exist yet, so the first log has to create it. Starting the second log
// moves the first one's file to vorlanth.log.1.
TEST(FileLog, WritesTheFileAndKeepsThePreviousRun) {
    coretest::TempDirectory dir;
    auto data = dir / "data";
    {
        FileLog first(data, FileLog::Echo::None);
        ASSERT_TRUE(first.writesFile());
        engine::Log::info("first run");
    }
    {
        FileLog second(data, FileLog::Echo::None);
        engine::Log::error("second run");
        engine::Log::warning("still second");
    }
    std::string current = coretest::readFile(data / "vorlanth.log");
    // The expression must match the whole file, so a leftover line of the first run would fail it.
    // The twelve characters stand for a time such as 06:44:54.123.
    EXPECT_THAT(current, MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9:.]{12}Z \\[error\\] second run\n"
                                      "[^\n]+ \\[warning\\] still second\n"));
    EXPECT_THAT(coretest::readFile(data / "vorlanth.log.1"), HasSubstr("[info] first run\n"));
}

// The capture is installed first and the file log on top of it, so ending the file log must bring
// the capture back. The exact comparison also shows that the file log itself sent nothing to the
// earlier sink.
TEST(FileLog, RestoresThePreviousSink) {
    coretest::TempDirectory dir;
    coretest::LogCapture capture;
    { FileLog log(dir.path(), FileLog::Echo::None); }
    engine::Log::info("after");
    EXPECT_EQ(capture.all(), "info: after\n");
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // The old value is copied at once, because the pointer from getenv may not stay valid
        // after the variable changes.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive this object. String literals do.
    const char* name_;
    std::optional<std::string> old_;
};

// Each XDG value sits in its own block, so its old value is back before the next is set. An
// explicit folder wins, a relative one is taken from the working directory, and an XDG value that
// isn't absolute is ignored in favour of HOME.
TEST(DataDirectory, OverrideThenXdgThenHome) {
    ScopedEnv home("HOME", "/home/player");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/xdg/data");
        EXPECT_EQ(platform::DataDirectory::locate("/games/save"), "/games/save");
        EXPECT_EQ(platform::DataDirectory::locate("relative"), std::filesystem::current_path() / "relative");
        EXPECT_EQ(platform::DataDirectory::locate(""), "/xdg/data/vorlanth");
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", "not/absolute");
        EXPECT_EQ(platform::DataDirectory::locate(""), "/home/player/.local/share/vorlanth");
    }
    ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
    EXPECT_EQ(platform::DataDirectory::locate(""), "/home/player/.local/share/vorlanth");
}

// Missing parents are created along the way, so a/b works with neither present. A plain file at
// the target must give false and a message.
TEST(DataDirectory, CreatedOnDemandWithAClearError) {
    coretest::TempDirectory dir;
    std::string error;
    EXPECT_TRUE(platform::DataDirectory::create(dir / "a" / "b", error)) << error;
    EXPECT_TRUE(std::filesystem::is_directory(dir / "a" / "b"));
    coretest::writeFile(dir / "file", "");
    EXPECT_FALSE(platform::DataDirectory::create(dir / "file", error));
    EXPECT_THAT(error, HasSubstr("cannot create the data directory"));
}

}  // namespace
