/*
 * Turns the JSON value of a page key into the text the matching member holds. read() looks the
 * member up with find(), then branches on the value: empty, a web address or a shipped page.
 * LinkOpener judges the last two, and a member is assigned only after its check passes, so a throw
 * leaves the earlier value in place.
 */
#include "platform/PageSettings.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/services/LinkOpener.h"

namespace platform {
namespace {
constexpr std::string_view kShippedPrefix = "pages/";
}

// The pointer leads into this object, so it must not outlive it.
std::string* PageSettings::find(std::string_view key) {
    if (key == "guide") return &guide;
    if (key == "wiki") return &wiki;
    if (key == "terms") return &terms;
    if (key == "privacy") return &privacy;
    if (key == "storeDesktop") return &storeDesktop;
    if (key == "storeAndroid") return &storeAndroid;
    if (key == "storeIos") return &storeIos;
    return nullptr;
}

void PageSettings::read(std::string_view key, const nlohmann::json& value, const std::filesystem::path& file) {
    std::string* setting = find(key);
    const std::string where = file.string() + ": \"" + std::string(key) + "\"";
    if (setting == nullptr) throw std::runtime_error(where + " is not a page setting");
    if (!value.is_string()) throw std::runtime_error(where + " must be a text");
    const std::string text = value.get<std::string>();
    if (text.empty()) {
        setting->clear();
        return;
    }
    if (!text.starts_with(kShippedPrefix)) {
        if (const auto why = LinkOpener::webAddressFault(text))
            throw std::runtime_error(where + " must be empty, an http:// or https:// address, or pages/<file>: " + *why);
        *setting = text;
        return;
    }
    const std::filesystem::path folder = file.parent_path() / "pages";
    // Dot segments are folded before the check: "pages/a/../b.html" reaches pageFault() as an
    // absolute path ending in "pages/b.html".
    const std::filesystem::path page = std::filesystem::absolute(file.parent_path() / text).lexically_normal();
    if (const auto why = LinkOpener::pageFault(page, folder))
        throw std::runtime_error(where + ": " + text + ": " + *why);
    *setting = page.string();
}

}  // namespace platform
