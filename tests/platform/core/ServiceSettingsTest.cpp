#include "platform/ServiceSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include <nlohmann/json.hpp>

namespace {

std::filesystem::path scratchFile(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("vorlanth-" + name + "-" + std::to_string(::getpid()) + ".json");
}

// A whole, valid settings file, which each case spoils in one place.
nlohmann::ordered_json validSettings() {
    return {{"backendTitleId", "7C3A1"},
            {"storeDesktop", ""},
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
}

// The fault's text, or "" when the file loads; it names the file wherever it fails.
std::string loadFault(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::trunc) << text;
    try {
        platform::ServiceSettings::load(file);
    } catch (const std::runtime_error& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find(file.filename().string()), std::string::npos) << what;
        return what;
    }
    return "";
}

TEST(ServiceSettings, TheTitleIdIsFiveUpperCaseHexDigitsAndNeverRepeatedInTheFault) {
    const auto file = scratchFile("services");
    for (const char* id : {"7c3a1", "7C3A", "7C3A1F", "7G3A1"}) {
        SCOPED_TRACE(id);
        auto json = validSettings();
        json["backendTitleId"] = id;
        const std::string fault = loadFault(file, json.dump());
        EXPECT_NE(fault.find("backendTitleId"), std::string::npos) << fault;
        EXPECT_EQ(fault.find(id), std::string::npos) << fault;
    }
    auto json = validSettings();
    json["backendTitleId"] = 71331;
    EXPECT_NE(loadFault(file, json.dump()), "");
    json.erase("backendTitleId");
    EXPECT_NE(loadFault(file, json.dump()).find("backendTitleId is missing"), std::string::npos);
    json = validSettings();
    json["other"] = 1;
    EXPECT_NE(loadFault(file, json.dump()).find("unknown key \"other\""), std::string::npos);
    EXPECT_NE(loadFault(file, "["), "");
    EXPECT_EQ(loadFault(file, validSettings().dump()), "");
    EXPECT_EQ(platform::ServiceSettings::load(file).backendTitleId, "7C3A1");
    std::filesystem::remove(file);
}

TEST(ServiceSettings, TheStorePageIsATextAndMayBeEmpty) {
    const auto file = scratchFile("store");
    auto json = validSettings();
    json["storeDesktop"] = "https://example.org/game";
    ASSERT_EQ(loadFault(file, json.dump()), "");
    EXPECT_EQ(platform::ServiceSettings::load(file).storeDesktop, "https://example.org/game");
    json.erase("storeDesktop");
    ASSERT_EQ(loadFault(file, json.dump()), "");
    EXPECT_EQ(platform::ServiceSettings::load(file).storeDesktop, "");
    json["storeDesktop"] = 5;
    EXPECT_NE(loadFault(file, json.dump()), "");
    std::filesystem::remove(file);
}

// Every token, key and id has one shape; a fault names the setting and never repeats the value.
TEST(ServiceSettings, TokensKeysAndIdsAreCheckedByShapeAndNeverRepeated) {
    const auto file = scratchFile("service-keys");
    struct Case {
        const char* key;
        std::string value;  // spoiled
        const char* fault;
    };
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
        SCOPED_TRACE(c.key + (": " + c.value));
        auto json = validSettings();
        json[c.key] = c.value;
        const std::string fault = loadFault(file, json.dump());
        EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
        if (!c.value.empty()) {
            EXPECT_EQ(fault.find(c.value), std::string::npos) << fault;
        }
        json[c.key] = 123456;
        EXPECT_NE(loadFault(file, json.dump()).find(c.key), std::string::npos) << "a number is no text";
        json.erase(c.key);
        EXPECT_NE(loadFault(file, json.dump()).find(std::string(c.key) + " is missing"), std::string::npos);
    }
    ASSERT_EQ(loadFault(file, validSettings().dump()), "");
    const auto settings = platform::ServiceSettings::load(file);
    EXPECT_EQ(settings.attributionEventGetCountry, "aaaaa9");
    EXPECT_EQ(settings.adPlatform, "LocalMediation");
    EXPECT_EQ(settings.consentTestDeviceId, "0123456789ABCDEF0123456789ABCDEF");
    std::filesystem::remove(file);
}

}  // namespace
