// The program's own run with the local services: the consent gate, the milestones that reach the
// stand-ins, and the settings that must never reach a file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "platform/ServiceSettings.h"
#include "tests/app/ProgramRun.h"

namespace {

TEST(ProgramServices, AFreshRunAsksForConsentFirstReportsItsMilestonesAndWritesNoSetting) {
    const auto dir = std::filesystem::temp_directory_path() / ("vorlanth-app-services-" + std::to_string(::getpid()));
    // The process id keeps simultaneous test processes apart, but ids are reused, and a leftover
    // directory would make this a returning player's run.
    std::filesystem::remove_all(dir);
    // The run must be long enough to finish the tutorial, since two of the events looked for below
    // report that.
    const auto run = runShell(kProgram + " --headless --seconds 600 --seed 1 --data-dir " + dir.string() + " 2>&1");
    ASSERT_EQ(run.status, 0) << run.output;

    const std::string log = readFile(dir / "vorlanth.log");
    const auto consent = log.find("Consent gathered");
    ASSERT_NE(consent, std::string::npos) << log;
    // Offsets stand for time here: a smaller one means the line was logged earlier.
    EXPECT_LT(consent, log.find("Loading the scene GameScene")) << log;

    const std::string events = readFile(dir / "events.jsonl");
    // These match raw text, so key order, the lack of spaces after colons and the double space in
    // "User  finishes" all count.
    for (const char* line : {R"("service":"install-attribution","event":"start")",
                             R"("service":"analytics","event":"ZRK_finish_tutorial")",
                             R"("service":"attribution","event":"custom","params":{"finish_tutorial":"User  finishes the tutorial"})"})
        EXPECT_NE(events.find(line), std::string::npos) << line << "\n" << events;

    // Every token, key and id of the shipped settings, scanned for in both files.
    const auto settings = nlohmann::json::parse(readFile(std::filesystem::path(VORLANTH_SHIPPED_DATA) / "services.json"));
    // Guards the filter below: if a setting were renamed, its value would silently go unscanned,
    // but the count would fall short of 9 + 2 + 1 + 1 = 13.
    int scanned = 0;
    for (const auto& [key, value] : settings.items()) {
        if (key.starts_with("attributionEvent") || key == "installAttributionDevKey" || key == "mediationSdkKey" ||
            key == "adUnitId" || key == "consentTestDeviceId") {
            ++scanned;
            const std::string secret = value.get<std::string>();
            // The failure message gives the key and not the value, which keeps the setting out of
            // the test's output too.
            EXPECT_EQ(log.find(secret), std::string::npos) << key << " in the log";
            EXPECT_EQ(events.find(secret), std::string::npos) << key << " in the events";
        }
    }
    EXPECT_EQ(scanned, 13) << "nine tokens, two keys, the ad unit and the test device";
    std::filesystem::remove_all(dir);
}

}  // namespace
