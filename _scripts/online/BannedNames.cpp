/*
 * Decides whether a display name is on the shipped word list. The first call of isBanned reads the
 * list through load and keeps it for the rest of the run; each call then compares the lower-cased
 * name with it. load accepts a list only as a whole, so one faulty entry rejects the file.
 */
#include "_scripts/online/BannedNames.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "platform/DataDirectory.h"

namespace {
// Accepts the bytes 0x21 to 0x7E except A to Z, so digits and punctuation pass, while blanks and
// control characters fail. Bytes from 0x80 up fail either way: as negative values where char is
// signed, by the upper bound where it is not.
bool isLowerAsciiWord(const std::string& word) {
    return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c > 0x20 && c < 0x7F && !(c >= 'A' && c <= 'Z'); });
}
}  // namespace

std::vector<std::string> BannedNames::load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    // With exceptions turned off, a syntax error gives a discarded value, which is not an array
    // and so ends in the check below.
    const auto json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_array()) throw std::runtime_error(file.string() + ": not a JSON list of words");
    std::vector<std::string> words;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < json.size(); ++i) {
        // Messages count entries from 1, so index 0 is reported as entry 1.
        const std::string where = file.string() + ": entry " + std::to_string(i + 1);
        if (!json[i].is_string() || !isLowerAsciiWord(json[i].get<std::string>()))
            throw std::runtime_error(where + " is not a lower-case ASCII word");
        const std::string word = json[i].get<std::string>();
        if (!seen.insert(word).second) throw std::runtime_error(where + " repeats an earlier word");
        words.push_back(word);
    }
    if (words.size() != kWordCount)
        throw std::runtime_error(file.string() + ": " + std::to_string(words.size()) + " words; it needs exactly " +
                                 std::to_string(kWordCount));
    return words;
}

std::filesystem::path BannedNames::shippedFile() { return platform::DataDirectory::shipped() / "banned-names.json"; }

std::string BannedNames::lowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

bool BannedNames::isBanned(std::string_view name) {
    // Initialised once, on the first call. The exception is caught inside the lambda because one
    // that escaped would leave the static uninitialised, and every later call would read the file
    // again.
    static const std::vector<std::string> words = [] {
        try {
            return load(shippedFile());
        } catch (const std::exception& e) {
            engine::Log::error(std::string("no display name is filtered: ") + e.what());
            return std::vector<std::string>{};
        }
    }();
    // With a listed word "abc", the name "ABC" is banned and "abcd" is not.
    const std::string lower = lowerAscii(name);
    return std::find(words.begin(), words.end(), lower) != words.end();
}
