/*
 * Checks how a JSON settings file is loaded: which shapes of value are accepted, and what the
 * thrown fault says about a refused one. The tests write one variant after another to a single
 * temporary file and load it, so a variant is judged by what is on disk at that moment. The first
 * test covers the required title id; the second starts from a complete valid object, spoils,
 * mistypes or removes one setting at a time, and also checks which absent settings are reported.
 */
#include "platform/ServiceSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

TEST(ServiceSettings, TheTitleIdIsFiveUpperCaseHexDigitsAndNeverRepeatedInTheFault) {
    // The process id keeps two test runs on one machine from writing the same file.
    const auto file = std::filesystem::temp_directory_path() / ("vorlanth-services-" + std::to_string(::getpid()) + ".json");
    struct Case {
        const char* text;
        bool valid;
    };
    // The refused texts differ from the good one in a single respect: lower case, four digits, six
    // digits, a G, a number instead of text, no id at all, an unknown extra setting, and text that
    // is not JSON.
    for (Case c : {Case{R"({"backendTitleId": "7C3A1"})", true}, Case{R"({"backendTitleId": "7c3a1"})", false},
                   Case{R"({"backendTitleId": "7C3A"})", false}, Case{R"({"backendTitleId": "7C3A1F"})", false},
                   Case{R"({"backendTitleId": "7G3A1"})", false}, Case{R"({"backendTitleId": 71331})", false},
                   Case{R"({})", false}, Case{R"({"backendTitleId": "7C3A1", "other": 1})", false}, Case{"[", false}}) {
        SCOPED_TRACE(c.text);
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before load reads it. Opening it also truncates what the previous case wrote.
        std::ofstream(file) << c.text;
        if (c.valid) {
            EXPECT_EQ(platform::ServiceSettings::load(file).backendTitleId, "7C3A1");
            continue;
        }
        try {
            platform::ServiceSettings::load(file);
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(file.filename().string()), std::string::npos) << what;
            EXPECT_EQ(what.find("7c3a1"), std::string::npos) << what;
        }
    }
    std::filesystem::remove(file);
}

// Every token, key and id has one shape; a fault names the setting and never repeats the value.
TEST(ServiceSettings, TokensKeysAndIdsAreCheckedByShapeAndNeverRepeated) {
    const auto file = std::filesystem::temp_directory_path() / ("vorlanth-service-keys-" + std::to_string(::getpid()) + ".json");
    // A braced list of pairs that start with a string becomes a JSON object. The nine event tokens
    // must differ from one another, and the mediation key reaches its length of 86 as 80 + 6.
    const nlohmann::ordered_json valid{{"backendTitleId", "7C3A1"},
                                       {"attributionEventWave50", "aaaaa1"},
                                       {"attributionEventWave100", "aaaaa2"},
                                       {"attributionEventWave200", "aaaaa3"},
                                       {"attributionEventWave400", "aaaaa4"},
                                       {"attributionEventTournament", "aaaaa5"},
                                       {"attributionEventFinishedTutorial", "aaaaa6"},
                                       {"attributionEventEvolve", "aaaaa7"},
                                       {"attributionEventWatchRewarded", "aaaaa8"},
                                       {"attributionEventGetCountry", "aaaaa9"},
                                       {"installAttributionDevKey", "AbCdEfGhIjKlMnOpQrSt12"},
                                       {"mediationSdkKey", std::string(80, 'k') + "-_AZ09"},
                                       {"adUnitId", "0123456789abcdef"},
                                       {"ad_platform", "LocalMediation"},
                                       {"consentTestDeviceId", "0123456789ABCDEF0123456789ABCDEF"}};
    // The fault's text, or "" when the file loads.
    const auto fault = [&](const nlohmann::ordered_json& json) -> std::string {
        // What is written here stays on disk after the call, and the checks further down load the
        // same file again.
        std::ofstream(file, std::ios::trunc) << json.dump();
        try {
            platform::ServiceSettings::load(file);
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "";
    };
    struct Case {
        const char* key;
        std::string value;  // spoiled
        const char* fault;
    };
    // Wrong length and wrong character are tried apart: 85 letters and a '+' make the right 86
    // with one bad character, while 87 letters are merely too long. The value "aaaaa1" has a good
    // shape but already belongs to attributionEventWave50. Some expected texts are just the start
    // of the message, which is enough for a substring search.
    const Case cases[] = {
        {"attributionEventWave50", "aaaa1", "attributionEventWave50 must be 6 lower-case letters or digits"},
        {"attributionEventGetCountry", "Aaaaa9", "attributionEventGetCountry must be 6 lower-case letters or digits"},
        {"attributionEventEvolve", "aaaa-7", "attributionEventEvolve must be 6"},
        {"attributionEventWave400", "aaaaa1", "attributionEventWave400 repeats another event's token"},
        {"installAttributionDevKey", "AbCdEfGhIjKlMnOpQrSt1", "installAttributionDevKey must be 22 letters and digits"},
        {"installAttributionDevKey", "AbCdEfGhIjKlMnOpQrSt1-", "installAttributionDevKey must be 22"},
        {"mediationSdkKey", std::string(85, 'k') + "+", "mediationSdkKey must be 86 of letters, digits, '-' and '_'"},
        {"mediationSdkKey", std::string(87, 'k'), "mediationSdkKey must be 86"},
        {"adUnitId", "0123456789ABCDEF", "adUnitId must be 16 lower-case hexadecimal digits"},
        {"adUnitId", "0123456789abcde", "adUnitId must be 16"},
        {"consentTestDeviceId", "0123456789abcdef0123456789abcdef", "consentTestDeviceId must be 32 upper-case"},
        {"ad_platform", "", "ad_platform must be 1 to 40 printable characters"},
        {"ad_platform", "Local\nMediation", "ad_platform must be 1 to 40"},
    };
    for (const Case& c : cases) {
        // The parentheses make a std::string first; without them two plain char pointers would be
        // added, which does not compile.
        SCOPED_TRACE(c.key + (": " + c.value));
        auto json = valid;
        json[c.key] = c.value;
        const std::string what = fault(json);
        EXPECT_NE(what.find(file.filename().string()), std::string::npos) << what;
        EXPECT_NE(what.find(c.fault), std::string::npos) << what;
        // Searching for an empty string finds it at position 0, so the empty ad_platform case has
        // to skip this check.
        if (!c.value.empty()) {
            EXPECT_EQ(what.find(c.value), std::string::npos) << what;
        }
        json[c.key] = 123456;
        EXPECT_NE(fault(json).find(c.key), std::string::npos) << "a number is no text";
        // Absent, it loads empty; the shipped file's check names it.
        json.erase(c.key);
        // An absent setting is no fault, unlike a spoiled one; it shows up in
        // absentServiceSettings instead, as the one name in the list.
        ASSERT_EQ(fault(json), "");
        EXPECT_EQ(platform::ServiceSettings::load(file).absentServiceSettings(), std::vector<std::string>{c.key});
    }
    ASSERT_EQ(fault(valid), "");
    const auto settings = platform::ServiceSettings::load(file);
    EXPECT_TRUE(settings.absentServiceSettings().empty());
    EXPECT_EQ(settings.attributionEventGetCountry, "aaaaa9");
    EXPECT_EQ(settings.adPlatform, "LocalMediation");
    EXPECT_EQ(settings.consentTestDeviceId, "0123456789ABCDEF0123456789ABCDEF");
    std::filesystem::remove(file);
}

}  // namespace
