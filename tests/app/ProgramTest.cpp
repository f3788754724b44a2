// Runs the real program, as a player or a script would.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Culture.h"
#include "platform/DataDirectory.h"
#include "tests/app/ProgramRun.h"
#include "tests/support/TutorialChain.h"

namespace {

// Runs a shell line and collects what it prints, stdout and stderr together.
CommandResult runCommand(const std::string& line) { return runShell(line + " 2>&1"); }

CommandResult runProgram(const std::string& args) { return runCommand(kProgram + " " + args); }

std::filesystem::path scratch(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("vorlanth-app-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    return dir;
}

void writeFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

std::size_t lineCount(const std::string& text) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')); }

TEST(Program, HeadlessRunPrintsItsSummaryWithRealAndGameTime) {
    auto dir = scratch("headless");
    auto r = runProgram("--headless --seconds 3 --seed 1 --data-dir " + dir.string());
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("frames     180"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("real time  3.0 s"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("wall time"), std::string::npos) << r.output;
    // A new player's game runs faster than the clock: its game time is the longer one.
    auto gameTime = r.output.find("game time  ");
    ASSERT_NE(gameTime, std::string::npos) << r.output;
    EXPECT_GT(std::stod(r.output.substr(gameTime + 11)), 3.0) << r.output;
    std::filesystem::remove_all(dir);
}

TEST(Program, ScreenshotWritesAPngWithoutADisplay) {
    auto dir = scratch("shot");
    auto png = dir / "shot.png";
    auto r = runProgram("--screenshot " + png.string() + " --seconds 1 --data-dir " + dir.string());
    ASSERT_EQ(r.status, 0) << r.output;
    std::ifstream in(png, std::ios::binary);
    std::array<unsigned char, 8> sig{};
    in.read(reinterpret_cast<char*>(sig.data()), sig.size());
    EXPECT_EQ(sig, (std::array<unsigned char, 8>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}));
    std::filesystem::remove_all(dir);
}

// Nothing but the one helpful line (the log's own lines aside): the sound device is not opened for
// a window that cannot be.
TEST(Program, TheWindowWithoutADisplaySaysSoInOneLine) {
    auto dir = scratch("nodisplay");
    auto r = runCommand("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u SDL_AUDIODRIVER " +
                        std::string(VORLANTH_EXE) + " --data-dir " + dir.string());
    EXPECT_EQ(r.status, 1) << r.output;
    std::istringstream lines(r.output);
    std::vector<std::string> notLog;
    for (std::string line; std::getline(lines, line);)
        if (line.find("Z [") == std::string::npos) notLog.push_back(line);
    ASSERT_EQ(notLog.size(), 1u) << r.output;
    EXPECT_NE(notLog[0].find("no display"), std::string::npos) << r.output;
    std::filesystem::remove_all(dir);
}

TEST(Program, UnknownOptionExitsWithTwo) {
    auto r = runProgram("--no-such-option");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.output.find("Usage"), std::string::npos);
}

TEST(Program, ShippedDataChecksClean) {
    auto r = runProgram("--check-data");
    EXPECT_EQ(r.status, 0) << r.output;
}

TEST(Program, ASecondInstanceOnTheSameDataDirectoryStops) {
    auto dir = scratch("locked");
    std::filesystem::create_directories(dir);
    std::string error;
    auto held = platform::DataDirectoryLock::acquire(dir, error);
    ASSERT_TRUE(held) << error;
    auto r = runProgram("--headless --seconds 1 --data-dir " + dir.string());
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("is in use by another instance of the game"), std::string::npos) << r.output;
    EXPECT_FALSE(std::filesystem::exists(dir / "vorlanth.log")) << "the running one's log is left alone";
    held.reset();
    EXPECT_EQ(runProgram("--headless --seconds 1 --data-dir " + dir.string()).status, 0);
    std::filesystem::remove_all(dir);
}

TEST(Program, RecordRoundTripGivesBackTheSameJson) {
    auto dir = scratch("record");
    std::filesystem::create_directories(dir);
    const auto json = dir / "new.json";
    ASSERT_EQ(runCommand(kProgram + " record new > " + json.string()).status, 0);
    auto trip = runProgram("record encode < " + json.string() + " | " + VORLANTH_EXE + " record decode -");
    ASSERT_EQ(trip.status, 0) << trip.output;
    EXPECT_EQ(trip.output, readFile(json));
    EXPECT_NE(trip.output.find("\"GameManagerData\""), std::string::npos);
    std::filesystem::remove_all(dir);
}

// The printed record is the one a new game starts with, and placed in a data directory it loads as
// a new game: the starting tower owned, not yet built, nothing reported unreadable.
TEST(Program, TheNewRecordLoadsAsANewGame) {
    auto dir = scratch("newgame");
    auto fresh = runCommand(kProgram + " record new 2>/dev/null");
    ASSERT_EQ(fresh.status, 0) << fresh.output;
    auto record = nlohmann::json::parse(fresh.output);
    // A new player's: the tutorial is still to come, and it builds the first tower.
    EXPECT_FALSE(record["doneTut"].get<bool>());
    const auto& bee = record["Tower0Data"];
    EXPECT_GT(bee["cards"].get<int>(), 0) << bee;
    EXPECT_EQ(bee["evolveLvl"].get<int>(), 1) << bee;
    EXPECT_GT(bee["baseDps"].get<double>(), 0.0) << bee;
    EXPECT_EQ(bee["onPlaceNum"].get<int>(), 0) << bee;

    // The same printed record is encoded: a second `record new` could read the server's clock a
    // second later and date its record differently.
    writeFile(dir / "new.json", fresh.output);
    auto stored = runCommand(kProgram + " record encode < " + (dir / "new.json").string() + " 2>/dev/null");
    ASSERT_EQ(stored.status, 0) << stored.output;
    writeFile(dir / "prefs.json", nlohmann::json{{"UserData", stored.output.substr(0, stored.output.find('\n'))}}.dump());
    // Without FILE, decode reads the data directory's record, also when standard input is no terminal.
    auto decoded = runCommand(kProgram + " record decode --data-dir " + dir.string() + " < /dev/null");
    EXPECT_EQ(decoded.output, fresh.output);
    auto run = runProgram("--headless --seconds 5 --data-dir " + dir.string());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("wave       1"), std::string::npos) << run.output;
    const std::string log = readFile(dir / "vorlanth.log");
    // The loader prints each remote value at error level on purpose; nothing else may be an error.
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("[error] ZRK193_") != std::string::npos) continue;
        EXPECT_EQ(line.find("[error]"), std::string::npos) << line;
    }
    EXPECT_EQ(log.find("[warning]"), std::string::npos) << log;
    std::filesystem::remove_all(dir);
}

// `record store` makes a record, as JSON or stored, the directory's saved record, and never writes
// over one: a second store, or a store into a directory that holds a record or unreadable
// preferences, changes nothing.
TEST(Program, RecordStoreWritesADeviceCopyOnlyWhereThereIsNone) {
    auto dir = scratch("store");
    const std::string fixture = std::string(VORLANTH_TEST_DATA) + "/records/late-game.json";
    auto stored = runProgram("record store " + fixture + " --data-dir " + (dir / "a").string());
    ASSERT_EQ(stored.status, 0) << stored.output;
    EXPECT_EQ(stored.output, "");
    const std::string prefs = readFile(dir / "a" / "prefs.json");
    auto again = runProgram("record store " + fixture + " --data-dir " + (dir / "a").string());
    EXPECT_EQ(again.status, 1) << again.output;
    EXPECT_NE(again.output.find("already holds a saved record; nothing was written"), std::string::npos) << again.output;
    EXPECT_EQ(readFile(dir / "a" / "prefs.json"), prefs);

    // The stored form stores the same record.
    auto text = runCommand(kProgram + " record encode < " + fixture + " 2>/dev/null");
    writeFile(dir / "stored.txt", text.output);
    ASSERT_EQ(runProgram("record store " + (dir / "stored.txt").string() + " --data-dir " + (dir / "b").string()).status, 0);
    auto a = runCommand(kProgram + " record decode --data-dir " + (dir / "a").string());
    auto b = runCommand(kProgram + " record decode --data-dir " + (dir / "b").string());
    EXPECT_EQ(a.output, b.output);
    EXPECT_NE(a.output.find("\"spellActive1\": 1"), std::string::npos);

    // A directory whose game saved, and one whose preferences cannot be read: both stay as they are.
    writeFile(dir / "c" / "prefs.json", nlohmann::json{{"UserData", text.output.substr(0, text.output.find('\n'))}}.dump());
    writeFile(dir / "d" / "prefs.json", "{ not json");
    EXPECT_EQ(runProgram("record store " + fixture + " --data-dir " + (dir / "d").string()).status, 1);
    EXPECT_EQ(readFile(dir / "d" / "prefs.json"), "{ not json");
    const std::string played = readFile(dir / "c" / "prefs.json");
    EXPECT_EQ(runProgram("record store " + fixture + " --data-dir " + (dir / "c").string()).status, 1);
    EXPECT_EQ(readFile(dir / "c" / "prefs.json"), played);
    std::filesystem::remove_all(dir);
}

// A player back after an hour is paid for it while the game loads: the log and the summary say so.
// 299 s away is not enough. The program's clock is the real one: the 299 s case is tried again when
// the loading's server time (in its log) crossed a second boundary and saw 300.
TEST(Program, AnHourAwayIsPaidAtLoadAndPrintedAnd299SecondsAreNot) {
    auto fresh = runCommand(kProgram + " record new 2>/dev/null");
    ASSERT_EQ(fresh.status, 0) << fresh.output;
    // Runs the new record last played `away` seconds before now; the seconds the server time saw.
    auto runAway = [&](const std::string& name, int away, std::string& summary, std::string& log) {
        auto dir = scratch(name);
        auto record = nlohmann::ordered_json::parse(fresh.output);
        const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
        const auto last = now - std::chrono::seconds(away);
        record["GameManagerData"]["lastPlayTime"] = platform::Culture::formatDate(last);
        writeFile(dir / "old.json", record.dump());
        auto stored = runCommand(kProgram + " record encode < " + (dir / "old.json").string() + " 2>/dev/null");
        EXPECT_EQ(stored.status, 0) << stored.output;
        writeFile(dir / "prefs.json", nlohmann::json{{"UserData", stored.output.substr(0, stored.output.find('\n'))}}.dump());
        auto run = runProgram("--headless --seconds 5 --data-dir " + dir.string());
        EXPECT_EQ(run.status, 0) << run.output;
        summary = run.output;
        log = readFile(dir / "vorlanth.log");
        std::filesystem::remove_all(dir);
        const auto at = log.find("[info] server time ");
        if (at == std::string::npos) return -1;
        const auto text = log.substr(at + 19, log.find(" UTC", at) - at - 19);
        const auto server = platform::Culture::parseDate(text);
        return server ? static_cast<int>((*server - last).count()) : -1;
    };
    std::string summary, log;
    EXPECT_GE(runAway("hour-away", 3600, summary, log), 3600) << log;
    EXPECT_NE(log.find("[info] offline progress: away for 36"), std::string::npos) << log;
    EXPECT_NE(summary.find("offline    away for 36"), std::string::npos) << summary;

    int seen = 0;
    for (int attempt = 0; attempt < 3 && seen != 299; ++attempt) seen = runAway("299-away", 299, summary, log);
    ASSERT_EQ(seen, 299) << log;
    EXPECT_EQ(log.find("offline progress"), std::string::npos) << log;
    EXPECT_EQ(summary.find("offline    away"), std::string::npos) << summary;
}

// With no player the run walks a new player's tutorial, plays on and saves; the next run on the
// same directory is a returning player's.
TEST(Program, AFreshHeadlessRunWalksTheTutorialPlaysOnAndSaves) {
    auto dir = scratch("walk");
    auto first = runProgram("--headless --seconds 600 --seed 1 --data-dir " + dir.string());
    ASSERT_EQ(first.status, 0) << first.output;
    const std::string log = readFile(dir / "vorlanth.log");
    EXPECT_NE(log.find("no player: the run walks the tutorial"), std::string::npos) << log;
    EXPECT_EQ(log.find("the walk of the tutorial stops"), std::string::npos) << log;
    EXPECT_EQ(first.output.find("wave       1\n"), std::string::npos) << "waves advanced: " << first.output;
    auto record = nlohmann::json::parse(runCommand(kProgram + " record decode --data-dir " + dir.string() + " 2>/dev/null < /dev/null").output);
    EXPECT_TRUE(record["doneTut"].get<bool>());
    EXPECT_EQ(record["Tower0Data"]["onPlaceNum"].get<int>(), 3) << "bee";
    EXPECT_EQ(record["Tower2Data"]["onPlaceNum"].get<int>(), 4) << "rabbit";

    auto second = runProgram("--headless --seconds 5 --data-dir " + dir.string());
    ASSERT_EQ(second.status, 0) << second.output;
    const std::string secondLog = readFile(dir / "vorlanth.log");
    EXPECT_NE(secondLog.find("pressed Play for the run"), std::string::npos) << secondLog;
    std::filesystem::remove_all(dir);
}

// An empty device copy holds nothing to keep; the log says what happened to it.
TEST(Program, AnEmptyDeviceCopyStartsANewGameAndTheLogSaysSo) {
    auto dir = scratch("emptycopy");
    writeFile(dir / "prefs.json", R"({"UserData": ""})");
    auto run = runProgram("--headless --seconds 1 --data-dir " + dir.string());
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string log = readFile(dir / "vorlanth.log");
    EXPECT_NE(log.find("the saved record on this device is empty"), std::string::npos) << log;
    EXPECT_NE(log.find("starting a new game in place of the saved record on this device"), std::string::npos) << log;
    EXPECT_EQ(log.find("stays under"), std::string::npos) << log;
    std::filesystem::remove_all(dir);
}

TEST(Program, RecordEncodeCountsTheKeysTheGameWillNotRead) {
    // Standard error alone: the stored text goes nowhere.
    // A wrong-typed key of the container itself is refused outright; inside a part it is only named.
    auto r = runCommand("(printf '{\"optOut\":false,\"GameManagerData\":{\"resGlod\":5,\"resGold\":\"5\"}}' | " +
                        kProgram + " record encode 2>&1 >/dev/null)");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("2 keys the game will not read: GameManagerData.resGlod (unknown), GameManagerData.resGold (a value of the wrong type)"),
              std::string::npos)
        << r.output;
}

// Every way of handing a record subcommand something that is not a record ends in one line that
// says what is wrong and exit status 1, never an abort.
TEST(Program, RecordSubcommandsRefuseBadInputInOneLine) {
    auto dir = scratch("badrecord");
    std::filesystem::create_directories(dir / "adir");
    writeFile(dir / "empty", "");
    writeFile(dir / "garbage", "\x01\x02 not a record \xff");
    const std::vector<std::string> inputs{(dir / "adir").string(), (dir / "missing").string(), (dir / "empty").string(),
                                          (dir / "garbage").string()};
    for (const std::string& input : inputs) {
        // The data directory's record is the input too: a prefs.json that is the bad thing.
        auto home = dir / ("home-" + std::filesystem::path(input).filename().string());
        std::filesystem::create_directories(home);
        if (std::filesystem::is_directory(input)) std::filesystem::create_directories(home / "prefs.json");
        else if (std::filesystem::exists(input)) std::filesystem::copy_file(input, home / "prefs.json");
        const std::string dd = " --data-dir " + home.string();
        std::vector<std::string> commands{"record decode " + input + dd, "record decode" + dd};
        // A missing file cannot be redirected: the shell refuses before the program starts.
        if (std::filesystem::exists(input))
            commands.insert(commands.end(), {"record decode - < " + input + dd, "record encode < " + input + dd});
        // Stored into a directory of its own, which must stay without a record.
        const auto storeHome = dir / ("store-" + std::filesystem::path(input).filename().string());
        commands.push_back("record store " + input + " --data-dir " + storeHome.string());
        for (const std::string& command : commands) {
            auto r = runProgram(command);
            EXPECT_EQ(r.status, 1) << command << "\n" << r.output;
            EXPECT_EQ(lineCount(r.output), 1u) << command << "\n" << r.output;
            EXPECT_EQ(r.output.rfind("vorlanth record: ", 0), 0u) << command << "\n" << r.output;
        }
        EXPECT_FALSE(std::filesystem::exists(storeHome / "prefs.json")) << input;
        if (std::filesystem::exists(input)) {
            auto fresh = runCommand(kProgram + " record new < " + input + dd + " >/dev/null");
            EXPECT_EQ(fresh.status, 0) << input << "\n" << fresh.output;
        }
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
