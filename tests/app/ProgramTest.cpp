// Runs the real program, as a player or a script would.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct Run {
    int status;
    std::string output;
};

// Runs a shell line and collects what it prints, stdout and stderr together.
Run runCommand(const std::string& line) {
    Run r{-1, {}};
    FILE* p = popen((line + " 2>&1").c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    while (std::fgets(buf.data(), buf.size(), p)) r.output += buf.data();
    int raw = pclose(p);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

Run runProgram(const std::string& args) {
    return runCommand(std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ") + VORLANTH_EXE + " " + args);
}

std::filesystem::path scratch(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("vorlanth-app-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    return dir;
}

TEST(Program, HeadlessRunPrintsItsSummary) {
    auto dir = scratch("headless");
    auto r = runProgram("--headless --seconds 3 --seed 1 --data-dir " + dir.string());
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("frames     180"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("wall time"), std::string::npos) << r.output;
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

TEST(Program, TheWindowWithoutADisplaySaysSoInsteadOfRunningUnseen) {
    auto dir = scratch("nodisplay");
    auto r = runCommand("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy " +
                        std::string(VORLANTH_EXE) + " --data-dir " + dir.string());
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("no display"), std::string::npos) << r.output;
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

}  // namespace

namespace {

TEST(Program, RecordRoundTripGivesBackTheSameJson) {
    auto dir = scratch("record");
    std::string dd = " --data-dir " + dir.string();
    auto fresh = runProgram("record new" + dd);
    ASSERT_EQ(fresh.status, 0) << fresh.output;
    auto trip = runProgram("record new" + dd + " | " + VORLANTH_EXE + " record encode" + dd + " | " + VORLANTH_EXE +
                           " record decode" + dd);
    ASSERT_EQ(trip.status, 0) << trip.output;
    EXPECT_EQ(trip.output, fresh.output);
    EXPECT_NE(fresh.output.find("\"GameManagerData\""), std::string::npos);
    std::filesystem::remove_all(dir);
}

TEST(Program, UnreadableStoredRecordNamesTheFailedStep) {
    auto r = runProgram("record decode - < /dev/null; printf 'not base64!' | " + std::string(VORLANTH_EXE) + " record decode -");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.output.find("Base64"), std::string::npos) << r.output;
}

}  // namespace
