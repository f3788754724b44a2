#include "platform/services/LinkOpener.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "engine/core/Log.h"

namespace platform {
namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char wanted, char c) { return std::tolower(static_cast<unsigned char>(c)) == wanted; });
}

bool hasControlCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

// Whether `inner` names something inside the folder `outer` (both absolute and normalised).
bool isInside(const std::filesystem::path& inner, const std::filesystem::path& outer) {
    auto [end, innerAt] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
    return end == outer.end() && innerAt != inner.end();
}

}  // namespace

std::optional<std::string> LinkOpener::webAddressFault(std::string_view address) {
    if (address.empty()) return "there is no address";
    if (address.size() > kMaxAddressBytes) return "the address is longer than 2,048 bytes";
    std::size_t schemeLength = 0;
    if (startsWithNoCase(address, "https://")) schemeLength = 8;
    else if (startsWithNoCase(address, "http://")) schemeLength = 7;
    else return "only http:// and https:// addresses are opened";
    if (address.size() == schemeLength) return "the address names no host";
    // Blanks, control characters and bytes beyond ASCII are never part of an address as it is
    // written for a browser (they are percent-encoded).
    if (std::any_of(address.begin(), address.end(),
                    [](char c) { return static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7F; }))
        return "the address holds blanks, control characters or bytes beyond ASCII";
    return std::nullopt;
}

std::optional<std::string> LinkOpener::pageFault(const std::filesystem::path& page, const std::filesystem::path& folder) {
    std::error_code ec;
    const std::filesystem::path file = std::filesystem::canonical(page, ec);
    if (ec) return "the page does not exist";
    const std::filesystem::path pages = std::filesystem::canonical(folder, ec);
    if (ec || !isInside(file, pages)) return "only the game's own pages are opened from this computer";
    if (!std::filesystem::is_regular_file(file, ec)) return "the page is not a file";
    return std::nullopt;
}

std::optional<std::string> LinkOpener::fault(const std::string& address) const {
    if (!address.starts_with('/')) return webAddressFault(address);
    // A path is one of the shipped pages or nothing.
    if (address.size() > kMaxAddressBytes || hasControlCharacter(address))
        return "the page's path is too long or holds control characters";
    return pageFault(address, shippedPages_);
}

bool LinkOpener::open(const std::string& address, std::string_view source) {
    if (const auto why = fault(address)) {
        // The address itself stays out of the log: it may come from outside and hold anything.
        engine::Log::warning("not opened: " + std::string(source) + ": " + *why);
        return false;
    }
    launch(address);
    return true;
}

void NoWindowLinkOpener::launch(const std::string& address) {
    engine::Log::info("not opened (no window): " + address);
    opened_.push_back(address);
}

}  // namespace platform
