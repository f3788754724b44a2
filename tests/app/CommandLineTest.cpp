/*
 * Runs the command line parser in process on literal argument lists and checks the mode and values
 * it yields, or the exit code and text when it yields no options. One test covers accepted lines
 * and the help text, one the version text, and one a table of rejected lines that must all exit
 * with 2. Each goes through parse, which supplies the program name.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "_scripts/record/GameManager.h"
#include "app/CommandLine.h"
#include "engine/core/Engine.h"

namespace {

app::ParseResult parse(std::vector<const char*> args) {
    // The parser gets the shape of a real argv, where the program name comes first, so parse({})
    // passes one argument and not zero.
    args.insert(args.begin(), "vorlanth");
    return app::parseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, ModesAndValues) {
    auto window = parse({});
    ASSERT_TRUE(window.options);
    EXPECT_EQ(window.options->mode, app::Options::Mode::Window);

    auto headless = parse({"--headless", "--seconds", "600", "--seed", "7", "--data-dir", "/tmp/x", "--backend-dir", "/tmp/s"});
    ASSERT_TRUE(headless.options);
    EXPECT_EQ(headless.options->mode, app::Options::Mode::Headless);
    EXPECT_EQ(headless.options->seconds, 600.0);
    EXPECT_EQ(headless.options->seed, 7u);
    EXPECT_EQ(headless.options->dataDir, "/tmp/x");
    EXPECT_EQ(headless.options->backendDir, "/tmp/s");
    EXPECT_EQ(window.options->backendDir, "");  // the data directory

    // Zero is a valid length and differs from leaving --seconds out, which is an error with
    // --headless.
    auto none = parse({"--headless", "--seconds", "0"});
    ASSERT_TRUE(none.options);
    EXPECT_EQ(none.options->seconds, 0.0);

    // The ending is accepted in upper case too, and the path keeps the spelling it was given.
    auto shot = parse({"--screenshot", "a.PNG", "--seconds", "1.5"});
    ASSERT_TRUE(shot.options);
    EXPECT_EQ(shot.options->mode, app::Options::Mode::Screenshot);
    EXPECT_EQ(shot.options->screenshotPath, "a.PNG");
    EXPECT_EQ(shot.options->seconds, 1.5);

    // recordArgs holds the words after "record" in their order, without "record" itself.
    auto decode = parse({"record", "decode", "saved.txt"});
    ASSERT_TRUE(decode.options);
    EXPECT_EQ(decode.options->mode, app::Options::Mode::Record);
    EXPECT_EQ(decode.options->recordArgs, (std::vector<std::string>{"decode", "saved.txt"}));

    // The backend's clock, UTC, also after the subcommand words.
    using namespace std::chrono;
    // The month comes first and 11:58 PM is 23:58, so the expected instant is 2 March plus 23
    // hours and 58 minutes.
    auto clocked = parse({"--headless", "--seconds", "300", "--backend-clock", "3/2/2025 11:58:00 PM"});
    ASSERT_TRUE(clocked.options);
    EXPECT_EQ(clocked.options->backendClock, sys_days{2025y / March / 2} + hours(23) + minutes(58));
    // Without the option the clock stays unset instead of taking some default time.
    EXPECT_FALSE(headless.options->backendClock);
    auto board = parse({"backend", "leaderboard", "A_Tourn B1", "--backend-clock", "3/3/2025 1:00:00 AM"});
    ASSERT_TRUE(board.options);
    EXPECT_EQ(board.options->mode, app::Options::Mode::Backend);
    EXPECT_EQ(board.options->backendClock, sys_days{2025y / March / 3} + hours(1));

    // Help yields no options yet exits with 0, so absent options alone do not mean a usage error.
    auto help = parse({"--help"});
    EXPECT_FALSE(help.options);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--headless"), std::string::npos);
    EXPECT_NE(help.output.find("--backend-clock"), std::string::npos);
}

// The version the program shows is the one the game stores in records and compares with the
// backend's; records written by 1.0.0 hold 100, so it never goes below that.
TEST(CommandLine, VersionIsTheProgramsOneVersion) {
    auto version = parse({"--version"});
    EXPECT_FALSE(version.options);
    EXPECT_EQ(version.exitCode, 0);
    const std::string appVersion = engine::AppInfo{}.version;
    EXPECT_EQ(version.output, "Vorlanth " + appVersion + "\n");
    EXPECT_GE(GameManager::VersionToDouble(appVersion), 100.0) << appVersion;
}

TEST(CommandLine, UsageErrorsSayWhatIsWrongExitWithTwoAndShowTheUsage) {
    struct Bad {
        std::vector<const char*> args;
        // A fragment that the first output line must contain, not the whole message.
        std::string says;
    };
    // Stops just before the quoted value, so each case appends its own text. 1e999 is beyond a
    // double's range and must be refused just as inf is.
    const std::string secondsRule = "--seconds takes a finite number of seconds, 0 or more, not ";
    // A bare ".png" has the right ending but no name before it, so it gets the same answer as
    // "shot.jpg". "13/2/2025" fails because the month is read first and there is no month 13.
    const std::vector<Bad> bad = {
        {{"--frobnicate"}, "frobnicate"},
        {{"--headless"}, "--headless needs --seconds N"},
        {{"--headless", "--seconds", "abc"}, secondsRule + "\"abc\""},
        {{"--headless", "--seconds", "-5"}, secondsRule + "\"-5\""},
        {{"--headless", "--seconds", "inf"}, secondsRule + "\"inf\""},
        {{"--headless", "--seconds", "nan"}, secondsRule + "\"nan\""},
        {{"--headless", "--seconds", "1e999"}, secondsRule + "\"1e999\""},
        {{"--seconds", "5"}, "--seconds goes with --headless or --screenshot"},
        {{"record", "new", "--seconds", "5"}, "--seconds goes with --headless or --screenshot"},
        {{"--screenshot", "a.png"}, "--screenshot needs --seconds N"},
        {{"--screenshot", "shot.jpg", "--seconds", "1"}, "the name must end in .png"},
        {{"--screenshot", ".png", "--seconds", "1"}, "the name must end in .png"},
        {{"--seed", "x"}, "--seed"},
        {{"--backend-clock", "tomorrow"}, "--backend-clock takes an en-US date and time (UTC)"},
        {{"--backend-clock", "13/2/2025 1:00:00 AM"}, "not \"13/2/2025 1:00:00 AM\""},
        {{"record"}, "A subcommand is required"},  // decode, encode or new
        {{"record", "frob"}, "A subcommand is required"},
    };
    for (const auto& [args, says] : bad) {
        auto r = parse(args);
        // The reason is looked for in the first line only, so an option name that merely appears
        // in the usage text below cannot satisfy the check.
        const std::string firstLine = r.output.substr(0, r.output.find('\n'));
        EXPECT_FALSE(r.options) << args[0];
        EXPECT_EQ(r.exitCode, 2) << args[0];
        EXPECT_NE(firstLine.find(says), std::string::npos) << firstLine;
        EXPECT_LT(firstLine.size(), 120u) << firstLine;
        EXPECT_NE(r.output.find("Usage"), std::string::npos) << args[0];
    }
}

}  // namespace
