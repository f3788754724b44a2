/*
 * Reads the services file into a ServiceSettings and refuses it at the first fault. load() sends
 * each key to the page settings, to the table of service settings or to the title id, and fails on
 * a key that none of them takes. The table ties each key to its member, its shape check and the
 * wording of its fault, and it drives reading, the duplicate check and the list of absent settings
 * alike. Token uniqueness is checked last, when all keys have been read.
 */
#include "platform/ServiceSettings.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace platform {
namespace {
// Lower case is refused: "1A2B3" passes, "1a2b3" does not.
bool isTitleId(const std::string& text) {
    return text.size() == 5 &&
           std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); });
}

// ---- analytics, attribution, ads and consent ----
bool isTextOf(const std::string& text, std::size_t size, int (*allowed)(int)) {
    // The size counts bytes. The cast makes each byte 0 to 255, so the bytes of a non-ASCII
    // character arrive as 128 or more, which each predicate below refuses.
    return text.size() == size && std::all_of(text.begin(), text.end(), [&](char c) { return allowed(static_cast<unsigned char>(c)) != 0; });
}
// ASCII only, whatever the running locale.
int digit(int c) { return c >= '0' && c <= '9'; }
int lowerOrDigit(int c) { return digit(c) || (c >= 'a' && c <= 'z'); }
int letterOrDigit(int c) { return lowerOrDigit(c) || (c >= 'A' && c <= 'Z'); }
int sdkKeyChar(int c) { return letterOrDigit(c) || c == '-' || c == '_'; }
int lowerHex(int c) { return digit(c) || (c >= 'a' && c <= 'f'); }
int upperHex(int c) { return digit(c) || (c >= 'A' && c <= 'F'); }

// "abc123" passes; "ABC123" fails on its case and "abc12" on its length.
bool isEventToken(const std::string& text) { return isTextOf(text, 6, lowerOrDigit); }
bool isDevKey(const std::string& text) { return isTextOf(text, 22, letterOrDigit); }
bool isSdkKey(const std::string& text) { return isTextOf(text, 86, sdkKeyChar); }
bool isAdUnit(const std::string& text) { return isTextOf(text, 16, lowerHex); }
bool isDeviceId(const std::string& text) { return isTextOf(text, 32, upperHex); }
// The name travels as an analytics parameter: a short printable text.
bool isServiceName(const std::string& text) {
    // Bytes of 0x80 and above fail whether char is signed (they are negative) or unsigned (they
    // are past 0x7E).
    return !text.empty() && text.size() <= 40 && std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

// One row of the table below. The member pointer lets the same loop read or write the setting in
// whichever ServiceSettings it is given.
struct ServiceSetting {
    const char* key;
    std::string ServiceSettings::*field;
    bool (*valid)(const std::string&);
    // Completes the sentence "<key> must be ..." in a fault, so it has to agree with what `valid`
    // accepts.
    const char* shape;
    // Marks the rows whose values must differ from one another.
    bool eventToken;
};

// Builds a token row, so that all tokens share one check and one wording.
constexpr ServiceSetting eventToken(const char* key, std::string ServiceSettings::*field) {
    return {key, field, isEventToken, "6 lower-case letters or digits", true};
}

// A new service setting needs a row here, or load() rejects its key as unknown. The order of the
// rows is also the order of absentServiceSettings().
constexpr std::array kServiceSettings{
    eventToken("attributionEventWave50", &ServiceSettings::attributionEventWave50),
    eventToken("attributionEventWave100", &ServiceSettings::attributionEventWave100),
    eventToken("attributionEventWave200", &ServiceSettings::attributionEventWave200),
    eventToken("attributionEventWave400", &ServiceSettings::attributionEventWave400),
    eventToken("attributionEventTournament", &ServiceSettings::attributionEventTournament),
    eventToken("attributionEventFinishedTutorial", &ServiceSettings::attributionEventFinishedTutorial),
    eventToken("attributionEventEvolve", &ServiceSettings::attributionEventEvolve),
    eventToken("attributionEventWatchRewarded", &ServiceSettings::attributionEventWatchRewarded),
    eventToken("attributionEventGetCountry", &ServiceSettings::attributionEventGetCountry),
    ServiceSetting{"installAttributionDevKey", &ServiceSettings::installAttributionDevKey, isDevKey,
                   "22 letters and digits", false},
    ServiceSetting{"mediationSdkKey", &ServiceSettings::mediationSdkKey, isSdkKey, "86 of letters, digits, '-' and '_'", false},
    ServiceSetting{"adUnitId", &ServiceSettings::adUnitId, isAdUnit, "16 lower-case hexadecimal digits", false},
    ServiceSetting{"ad_platform", &ServiceSettings::adPlatform, isServiceName, "1 to 40 printable characters", false},
    ServiceSetting{"consentTestDeviceId", &ServiceSettings::consentTestDeviceId, isDeviceId,
                   "32 upper-case hexadecimal digits", false},
};

// The result points into the constant table and stays valid for the whole run; nullptr means the
// key is no service setting.
const ServiceSetting* findServiceSetting(const std::string& key) {
    for (const ServiceSetting& setting : kServiceSettings)
        if (key == setting.key) return &setting;
    return nullptr;
}

void readServiceSetting(const ServiceSetting& setting, const nlohmann::json& value, ServiceSettings& settings,
                        const std::filesystem::path& file) {
    // The kind is tested first because get<std::string>() throws its own error on a number or an
    // object. An empty text fails every shape, so a setting the game does without is left out of
    // the file, not given as "".
    if (!value.is_string() || !setting.valid(value.get<std::string>()))
        throw std::runtime_error(file.string() + ": " + setting.key + " must be " + setting.shape);
    settings.*setting.field = value.get<std::string>();
}

// Two events under one token could not be told apart.
void checkDistinctTokens(const ServiceSettings& settings, const std::filesystem::path& file) {
    std::set<std::string> tokens;
    for (const ServiceSetting& setting : kServiceSettings) {
        const std::string& value = settings.*setting.field;
        // Absent tokens are empty and must be skipped, or two of them would count as a repeat. If
        // Wave50 and Wave100 both hold "abc123", the first is inserted and the fault names
        // Wave100, by table order and not by the file's order.
        if (setting.eventToken && !value.empty() && !tokens.insert(value).second)
            throw std::runtime_error(file.string() + ": " + setting.key + " repeats another event's token");
    }
}
// ---- end of analytics, attribution, ads and consent ----
}  // namespace

ServiceSettings ServiceSettings::load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    // With exceptions off, malformed text gives a discarded value, which is no object either, so
    // both cases end in the fault below.
    const auto json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object()) throw std::runtime_error(file.string() + ": not a JSON object");
    ServiceSettings settings;
    for (const auto& [key, value] : json.items()) {
        // find() serves only as the test here; read() looks the member up again and stores the
        // value.
        if (settings.pages.find(key) != nullptr) {
            settings.pages.read(key, value, file);
            continue;
        }
        if (const ServiceSetting* setting = findServiceSetting(key)) {
            readServiceSetting(*setting, value, settings, file);
            continue;
        }
        // A misspelt key therefore stops the load instead of leaving its setting quietly empty.
        if (key != "backendTitleId") throw std::runtime_error(file.string() + ": unknown key \"" + key + "\"");
        // The value itself is never repeated: a title id stays out of every log.
        if (!value.is_string() || !isTitleId(value.get<std::string>()))
            throw std::runtime_error(file.string() + ": backendTitleId must be five upper-case hexadecimal digits");
        settings.backendTitleId = value.get<std::string>();
    }
    // The loop accepts only five digits, so empty here means the key was not in the file. This is
    // the one setting that must be present.
    if (settings.backendTitleId.empty()) throw std::runtime_error(file.string() + ": backendTitleId is missing");
    checkDistinctTokens(settings, file);
    return settings;
}

// Covers the table's settings only: an empty page is a valid choice and is not listed.
std::vector<std::string> ServiceSettings::absentServiceSettings() const {
    std::vector<std::string> absent;
    for (const ServiceSetting& setting : kServiceSettings)
        if ((this->*setting.field).empty()) absent.emplace_back(setting.key);
    return absent;
}

}  // namespace platform
