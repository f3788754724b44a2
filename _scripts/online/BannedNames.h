#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The display names the backend profile never shows: data/banned-names.json, exactly 29 unique
// lower-case ASCII words. A name is refused only when its lower-case form is one of them whole.
class BannedNames {
public:
    static constexpr std::size_t kWordCount = 29;

    // Throws std::runtime_error naming the file and the entry at any fault.
    static std::vector<std::string> load(const std::filesystem::path& file);
    // The shipped file, data/banned-names.json.
    static std::filesystem::path shippedFile();
    // Against the shipped words, read once; a file that cannot be read bans nothing (and says so
    // in the log; --check-data refuses it).
    static bool isBanned(std::string_view name);
    // ASCII letters only, whatever the device's culture: other bytes stay as they are.
    static std::string lowerAscii(std::string_view text);
};
