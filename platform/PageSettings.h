#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace platform {

// The outside pages of data/services.json. Each is empty (the game has no such page: its button
// is hidden), a web address the link opener takes (http:// or https://), or "pages/<file>", a
// page shipped beside the settings, held here as its absolute path.
struct PageSettings {
    std::string guide;
    std::string wiki;
    std::string terms;
    std::string privacy;
    std::string storeDesktop;
    std::string storeAndroid;
    std::string storeIos;

    // The setting of that key, or nullptr when the key is no page.
    std::string* find(std::string_view key);
    // Reads one page setting of `file`; throws std::runtime_error naming the file and the setting.
    void read(std::string_view key, const nlohmann::json& value, const std::filesystem::path& file);
};

}  // namespace platform
