#include <string>

#include "_scripts/record/GameManager.h"
#include "platform/Culture.h"

// The saved highestVersionPlayed holds numbers made here, so the form must never change: with a
// culture whose group separator is ',' the ',' is skipped, which makes "1.10" (110) newer than
// "1.9" (19).
double GameManager::VersionToDouble(std::string_view version) {
    std::string text(version);
    const std::size_t firstDot = text.find('.');
    if (firstDot != std::string::npos) {
        std::string rest = text.substr(firstDot + 1);
        std::erase(rest, '.');
        text = text.substr(0, firstDot) + ',' + rest;
    }
    return platform::Culture::current().parseNumber(text).value_or(0.0);
}
