#include <algorithm>
#include <optional>
#include <string>

#include "_scripts/record/GameManager.h"
#include "platform/Culture.h"

// The saved highestVersionPlayed holds numbers made here, so the form must never change: every
// '.' after the first is dropped and the first is read as en-US reads a ',' (a group separator),
// which joins the digits and makes "1.10" (110) newer than "1.9" (19). It is always en-US, whatever
// culture the device runs: read as a decimal comma, "1.10" would give 1.1 and a device in such a
// culture would refuse every record saved under en-US.
std::optional<double> GameManager::parseVersion(std::string_view version) {
    const auto first = version.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    version = version.substr(first, version.find_last_not_of(' ') - first + 1);
    const bool digitsAndDots =
        std::all_of(version.begin(), version.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
    if (!digitsAndDots) return std::nullopt;
    std::string digits(version);
    std::erase(digits, '.');
    if (digits.empty()) return std::nullopt;
    return platform::Culture::enUS().parseNumber(digits);
}

double GameManager::VersionToDouble(std::string_view version) { return parseVersion(version).value_or(0.0); }
