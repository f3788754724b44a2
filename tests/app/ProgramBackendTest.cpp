// The program against its embedded backend: each install signs in with its own id, installs share
// one backend directory, also at the same time, and a backend that cannot be opened leaves the
// game playing offline.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/MainThreadQueue.h"
#include "platform/backend/LocalBackend.h"
#include "tests/app/ProgramRun.h"

namespace {

CommandResult runProgram(const std::string& args) { return runShell(kProgram + " " + args + " 2>/dev/null"); }

// The summary's player id, or "" when it says offline.
std::string playerOf(const CommandResult& run) {
    std::smatch m;
    return std::regex_search(run.output, m, std::regex("backend    signed in \\(player ([0-9A-F]+)\\)")) ? m[1].str() : "";
}

struct Scratch {
    std::filesystem::path root = std::filesystem::temp_directory_path() / ("vorlanth-app-backend-" + std::to_string(::getpid()));
    Scratch() { std::filesystem::remove_all(root); }
    ~Scratch() { std::filesystem::remove_all(root); }
};

TEST(ProgramBackend, AnInstallFindsItsAccountAgainAndKeepsItsIdsOutOfTheLog) {
    Scratch s;
    const std::string args = "--headless --seconds 2 --data-dir " + (s.root / "A").string();
    const CommandResult first = runProgram(args);
    ASSERT_EQ(first.status, 0) << first.output;
    const std::string player = playerOf(first);
    ASSERT_FALSE(player.empty()) << first.output;
    // A new player joined no tournament: a countdown to the next, or on its day the wave it needs.
    EXPECT_TRUE(std::regex_search(first.output,
                                  std::regex("tournament  status (1 \\(\\d+(d \\d+h|h \\d+m)|2 \\(W\\.100)\\)\n")))
        << first.output;
    EXPECT_EQ(playerOf(runProgram(args)), player);
    EXPECT_TRUE(std::filesystem::exists(s.root / "A" / "backend.sqlite"));

    const auto prefs = nlohmann::json::parse(readFile(s.root / "A" / "prefs.json"));
    const std::string customId = prefs.at("CustomId").get<std::string>();
    const std::string titleId =
        nlohmann::json::parse(readFile(std::filesystem::path(VORLANTH_SHIPPED_DATA) / "services.json")).at("backendTitleId");
    const std::string log = readFile(s.root / "A" / "vorlanth.log");
    EXPECT_NE(log.find(player), std::string::npos);
    EXPECT_EQ(log.find(customId), std::string::npos);
    EXPECT_EQ(log.find(titleId), std::string::npos);
}

TEST(ProgramBackend, TwoInstallsAtOnceOnOneBackendDirectoryAreTwoPlayers) {
    Scratch s;
    auto start = [&](const char* install) {
        return std::async(std::launch::async, [&, install] {
            return runProgram("--headless --seconds 3 --data-dir " + (s.root / install).string() + " --backend-dir " +
                              (s.root / "server").string());
        });
    };
    auto a = start("A");
    auto b = start("B");
    const CommandResult ra = a.get(), rb = b.get();
    ASSERT_EQ(ra.status, 0) << ra.output;
    ASSERT_EQ(rb.status, 0) << rb.output;
    EXPECT_FALSE(playerOf(ra).empty()) << ra.output;
    EXPECT_FALSE(playerOf(rb).empty()) << rb.output;
    EXPECT_NE(playerOf(ra), playerOf(rb));
    EXPECT_TRUE(std::filesystem::exists(s.root / "server" / "backend.sqlite"));
    EXPECT_FALSE(std::filesystem::exists(s.root / "A" / "backend.sqlite"));
}

// A returning player's device: the new record past the tutorial, which a run saves as it plays (a
// new player's record is saved first at the tutorial's end).
void storeReturningPlayer(const std::filesystem::path& dataDir) {
    const CommandResult fresh = runShell(kProgram + " record new 2>/dev/null");
    ASSERT_EQ(fresh.status, 0);
    auto record = nlohmann::ordered_json::parse(fresh.output);
    record["doneTut"] = true;
    std::filesystem::create_directories(dataDir);
    std::ofstream(dataDir / "returning.json") << record.dump();
    const CommandResult stored = runShell(kProgram + " record encode < " + (dataDir / "returning.json").string() + " 2>/dev/null");
    ASSERT_EQ(stored.status, 0);
    std::ofstream(dataDir / "prefs.json") << nlohmann::json{{"UserData", stored.output.substr(0, stored.output.find('\n'))}}.dump();
}

TEST(ProgramBackend, ABackendThatIsNotADatabaseLeavesTheGameOffline) {
    Scratch s;
    storeReturningPlayer(s.root / "A");
    std::filesystem::create_directories(s.root / "server");
    std::ofstream(s.root / "server" / "backend.sqlite") << "not a database, just text that fills a page of it";
    const CommandResult run = runProgram("--headless --seconds 3 --data-dir " + (s.root / "A").string() + " --backend-dir " +
                               (s.root / "server").string());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("backend    offline (ConnectionError)"), std::string::npos) << run.output;
    const auto prefs = nlohmann::json::parse(readFile(s.root / "A" / "prefs.json"));
    EXPECT_TRUE(prefs.contains("TimePlayed")) << "the device copy was saved";
    const std::string log = readFile(s.root / "A" / "vorlanth.log");
    EXPECT_NE(log.find((s.root / "server").string()), std::string::npos) << log;
}

// A run on the backend's clock crosses the midnight that ends a tournament: the record that joined
// on Sunday ranks on Sunday's board, read the day after at the clock's time, and the game's own time
// followed the clock past midnight.
TEST(ProgramBackend, ARunOnTheBackendClockCrossesATournamentsMidnight) {
    Scratch s;
    const std::string data = (s.root / "D").string(), server = (s.root / "S").string();
    const CommandResult fresh = runShell(kProgram + " record new 2>/dev/null");
    ASSERT_EQ(fresh.status, 0);
    auto record = nlohmann::ordered_json::parse(fresh.output);
    record["doneTut"] = true;
    record["GameManagerData"].update({{"achHighestWaveValue", 150},
                                      {"tournLastDate", "3/2/2025 12:00:00 AM"},
                                      {"tournBracket", 1},
                                      {"tournScore", 10080000},
                                      {"tournClaimedReward", false}});
    std::filesystem::create_directories(s.root);
    std::ofstream(s.root / "joined.json") << record.dump();
    ASSERT_EQ(runProgram("record store " + (s.root / "joined.json").string() + " --data-dir " + data).status, 0);

    const CommandResult run = runProgram("--data-dir " + data + " --backend-dir " + server +
                                         " --backend-clock \"3/2/2025 11:58:00 PM\" --headless --seconds 300");
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string player = playerOf(run);
    ASSERT_FALSE(player.empty()) << run.output;
    EXPECT_NE(run.output.find("tournament  status 4 (Claim!)\n"), std::string::npos) << run.output;
    const CommandResult saved = runProgram("record decode --data-dir " + data);
    ASSERT_EQ(saved.status, 0);
    EXPECT_EQ(nlohmann::json::parse(saved.output).at("GameManagerData").at("lastPlayTime").get<std::string>().substr(0, 13),
              "3/3/2025 12:0");

    auto board = [&](const char* at) {
        return runProgram("backend leaderboard \"A_Tourn B1\" --backend-dir " + server + " --backend-clock \"" + at + "\"");
    };
    const CommandResult monday = board("3/3/2025 1:00:00 AM");
    ASSERT_EQ(monday.status, 0);
    EXPECT_NE(monday.output.find("\n1\t-\t10,080,000\t" + player + "\n"), std::string::npos) << monday.output;
    const CommandResult wednesday = board("3/5/2025 1:00:00 AM");
    ASSERT_EQ(wednesday.status, 0);
    EXPECT_EQ(std::count(wednesday.output.begin(), wednesday.output.end(), '\n'), 1) << "only the season line: " << wednesday.output;

    // A new player on the Tuesday counts down to Wednesday's tournament.
    const CommandResult tuesday = runProgram("--data-dir " + (s.root / "new").string() + " --backend-dir " + server +
                                             " --backend-clock \"3/4/2025 1:00:00 AM\" --headless --seconds 60");
    ASSERT_EQ(tuesday.status, 0) << tuesday.output;
    EXPECT_NE(tuesday.output.find("tournament  status 1 (23h 0m)\n"), std::string::npos) << tuesday.output;
}

}  // namespace

// The operator's view reads a ranking without signing in or writing: places in order with name,
// value and id, the season, and no backend file made where there was none.
TEST(ProgramBackend, TheLeaderboardCommandListsARankingAndChangesNothing) {
    Scratch s;
    const std::filesystem::path server = s.root / "S";
    std::string bea, ann;
    {
        engine::MainThreadQueue queue;
        platform::LocalBackend::Options options;
        options.directory = server.string();
        platform::LocalBackend backend(queue, options);
        ann = backend.addPlayer("Ann", {{"Highest Wave", 120}});
        bea = backend.addPlayer("Bea", {{"Highest Wave", 340}});
        backend.addPlayer("", {{"Highest Wave", 75}});
    }
    const std::string before = readFile(server / "backend.sqlite");
    const CommandResult run = runProgram("backend leaderboard \"Highest Wave\" --backend-dir " + server.string());
    ASSERT_EQ(run.status, 0) << run.output;
    std::istringstream lines(run.output);
    std::string line;
    std::vector<std::string> got;
    while (std::getline(lines, line)) got.push_back(line);
    ASSERT_EQ(got.size(), 4u) << run.output;
    EXPECT_EQ(got[0], "Season 1");
    EXPECT_EQ(got[1], "1\tBea\t340\t" + bea);
    EXPECT_EQ(got[2], "2\tAnn\t120\t" + ann);
    EXPECT_EQ(got[3].substr(0, 7), "3\t-\t75\t");
    EXPECT_EQ(readFile(server / "backend.sqlite"), before);

    const CommandResult none = runProgram("backend leaderboard \"Highest Wave\" --backend-dir " + (s.root / "none").string());
    EXPECT_EQ(none.status, 1);
    EXPECT_FALSE(std::filesystem::exists(s.root / "none" / "backend.sqlite"));
}
