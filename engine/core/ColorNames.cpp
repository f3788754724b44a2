/*
 * Reads a color from "#" and hex digits or from a name, giving no value for other text. Both ways
 * end in one 32-bit number, red in the top byte and alpha in the lowest, which fromRgba32 splits.
 */
#include "engine/core/ColorNames.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <string>
#include <utility>

namespace engine {
namespace {

constexpr std::array<std::pair<std::string_view, std::uint32_t>, 25> kNamedColors{{
    {"aqua", 0x00ffffff},     {"black", 0x000000ff},  {"blue", 0x0000ffff},     {"brown", 0xa52a2aff},
    {"cyan", 0x00ffffff},     {"darkblue", 0x00008bff}, {"fuchsia", 0xff00ffff}, {"gray", 0x808080ff},
    {"green", 0x008000ff},    {"grey", 0x808080ff},   {"lightblue", 0xadd8e6ff}, {"lime", 0x00ff00ff},
    {"magenta", 0xff00ffff},  {"maroon", 0x800000ff}, {"navy", 0x000080ff},     {"olive", 0x808000ff},
    {"orange", 0xffa500ff},   {"purple", 0x800080ff}, {"red", 0xff0000ff},      {"silver", 0xc0c0c0ff},
    {"teal", 0x008080ff},     {"white", 0xffffffff},  {"yellow", 0xffff00ff},   {"pink", 0xffc0cbff},
    {"transparent", 0x00000000},
}};

Color fromRgba32(std::uint32_t v) {
    // Each cast keeps the low 8 bits of the shifted value: 0xa52a2aff gives a5, 2a, 2a and ff.
    return Color::fromRgba8(static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
                            static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v));
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<Color> parseColor(std::string_view text) {
    if (!text.empty() && text.front() == '#') {
        std::string_view digits = text.substr(1);
        if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
        std::uint32_t v = 0;
        for (char c : digits) {
            int d = hexDigit(c);
            if (d < 0) return std::nullopt;
            // Each digit moves the earlier ones up four bits, so eight digits just fill the 32.
            v = (v << 4) | static_cast<std::uint32_t>(d);
        }
        // Six digits carry no alpha, so they are shifted up and made opaque: ff8000 becomes
        // ff8000ff.
        if (digits.size() == 6) v = (v << 8) | 0xffu;
        return fromRgba32(v);
    }
    std::string lower(text);
    // tolower needs a value in unsigned char range, hence the parameter type. The table's names
    // are lowercase, so "Red" matches only after this step.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& [name, value] : kNamedColors)
        if (name == lower) return fromRgba32(value);
    return std::nullopt;
}

}  // namespace engine
