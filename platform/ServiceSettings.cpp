#include "platform/ServiceSettings.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace platform {
namespace {
bool isTitleId(const std::string& text) {
    return text.size() == 5 &&
           std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); });
}
}  // namespace

ServiceSettings ServiceSettings::load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    const auto json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object()) throw std::runtime_error(file.string() + ": not a JSON object");
    ServiceSettings settings;
    for (const auto& [key, value] : json.items()) {
        if (settings.pages.find(key) != nullptr) {
            settings.pages.read(key, value, file);
            continue;
        }
        if (key != "backendTitleId") throw std::runtime_error(file.string() + ": unknown key \"" + key + "\"");
        // The value itself is never repeated: a title id stays out of every log.
        if (!value.is_string() || !isTitleId(value.get<std::string>()))
            throw std::runtime_error(file.string() + ": backendTitleId must be five upper-case hexadecimal digits");
        settings.backendTitleId = value.get<std::string>();
    }
    if (settings.backendTitleId.empty()) throw std::runtime_error(file.string() + ": backendTitleId is missing");
    return settings;
}

}  // namespace platform
