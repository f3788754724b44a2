/*
 * Answers questions about the device from small system files, the environment and the key-value
 * store. Battery and region are read afresh on each call and fall back to a default when a source
 * is missing, while the two ids are made on first request and then read back from the store.
 */
#include "platform/services/DesktopDeviceFacts.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/services/RandomId.h"

namespace platform {
namespace {

// A file that is missing or unreadable gives an empty string, which the battery code relies on.
std::string firstLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

std::string localeFromEnvironment() {
    for (const char* name : {"LC_ALL", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return value;
    }
    return {};
}

}  // namespace

BatteryState DesktopDeviceFacts::battery() const {
    std::error_code error;
    std::vector<std::filesystem::path> batteries;
    // With the error code passed in, a missing folder gives an empty range instead of an
    // exception, and the default state is returned.
    for (const auto& entry : std::filesystem::directory_iterator(options_.powerSupplyDir, error)) {
        if (firstLine(entry.path() / "type") == "Battery") batteries.push_back(entry.path());
    }
    if (batteries.empty()) return {};
    // Directory order is unspecified; sorting makes the same battery win each time when there are
    // several.
    std::sort(batteries.begin(), batteries.end());
    const auto& battery = batteries.front();
    BatteryState state;
    try {
        // stoi throws on empty or non-numeric text, which leads to the unknown level below. "87"
        // gives 0.87, and "103" is clamped to 1.0.
        int percent = std::stoi(firstLine(battery / "capacity"));
        state.level = static_cast<float>(std::clamp(percent, 0, 100)) / 100.0f;
    } catch (const std::exception&) {
        state.level = -1.0f;
    }
    std::string status = firstLine(battery / "status");
    state.charging = status == "Charging" || status == "Full";
    return state;
}

std::string DesktopDeviceFacts::regionCode(const std::string& locale) {
    auto underscore = locale.find('_');
    if (underscore == std::string::npos) return "US";
    auto end = locale.find_first_of(".@", underscore);
    // For "de_AT.UTF-8" the underscore is at 2 and the dot at 5, so 5 - 2 - 1 = 2 characters are
    // taken: "AT".
    std::string code = locale.substr(underscore + 1, end == std::string::npos ? std::string::npos : end - underscore - 1);
    return code.empty() ? "US" : code;
}

std::string DesktopDeviceFacts::regionDisplayName() const {
    std::string code = regionCode(options_.locale.empty() ? localeFromEnvironment() : options_.locale);
    std::ifstream in(options_.regionNamesFile);
    // Parsing without exceptions: a missing or malformed file gives a discarded value, and the
    // bare code is returned.
    auto list = nlohmann::json::parse(in, nullptr, false);
    if (list.is_discarded() || !list.contains("3166-1")) return code;
    for (const auto& region : list["3166-1"]) {
        if (region.value("alpha_2", "") != code) continue;
        return region.value("common_name", region.value("name", code));
    }
    return code;
}

std::string DesktopDeviceFacts::installId(const char* key, bool upperCase) {
    std::string id = store_.read(key);
    if (id.empty()) {
        id = randomHexId(16, upperCase ? HexCase::Upper : HexCase::Lower);
        // Stored before it is returned, so the next call reads the same id.
        store_.write(key, id);
    }
    return id;
}

std::string DesktopDeviceFacts::deviceId() { return installId(deviceIdKey, false); }

std::string DesktopDeviceFacts::customId() { return installId(customIdKey, true); }

}  // namespace platform
