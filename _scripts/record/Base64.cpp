#include "_scripts/record/Base64.h"

#include <array>
#include <cstdint>

namespace encoding {

namespace {
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int, 256> makeValues() {
    std::array<int, 256> values{};
    for (auto& v : values) v = -1;
    for (std::size_t i = 0; i < kAlphabet.size(); ++i) values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
    return values;
}
constexpr std::array<int, 256> kValues = makeValues();

// The value of a character already shifted to its place in a group of four; a character outside
// the alphabet sets a bit above the group's 24.
constexpr std::array<std::uint32_t, 256> makeShifted(int shift) {
    std::array<std::uint32_t, 256> shifted{};
    for (std::size_t c = 0; c < 256; ++c)
        shifted[c] = kValues[c] < 0 ? 1u << 24 : static_cast<std::uint32_t>(kValues[c]) << shift;
    return shifted;
}
constexpr std::array<std::array<std::uint32_t, 256>, 4> kShifted{makeShifted(18), makeShifted(12), makeShifted(6),
                                                                 makeShifted(0)};
}  // namespace

std::string base64Encode(std::string_view bytes) {
    std::string out((bytes.size() + 2) / 3 * 4, '=');
    char* o = out.data();
    const auto byte = [&](std::size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(bytes[i])); };
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3, o += 4) {
        const unsigned group = byte(i) << 16 | byte(i + 1) << 8 | byte(i + 2);
        o[0] = kAlphabet[(group >> 18) & 63];
        o[1] = kAlphabet[(group >> 12) & 63];
        o[2] = kAlphabet[(group >> 6) & 63];
        o[3] = kAlphabet[group & 63];
    }
    if (const std::size_t left = bytes.size() - i; left > 0) {
        const unsigned group = byte(i) << 16 | (left > 1 ? byte(i + 1) << 8 : 0u);
        o[0] = kAlphabet[(group >> 18) & 63];
        o[1] = kAlphabet[(group >> 12) & 63];
        if (left > 1) o[2] = kAlphabet[(group >> 6) & 63];
    }
    return out;
}

namespace {
// One group of four characters the careful way, with padding allowed when it is the last group:
// the bytes it stands for go to `out`; false with the reason in `error`.
bool decodeGroup(std::string_view text, std::size_t i, bool last, char*& out, std::string& error) {
    int padding = 0;
    unsigned group = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        char c = text[i + k];
        // Padding may only close the last group, in its last one or two places.
        if (c == '=' && last && k >= 2 && (k == 3 || text[i + 3] == '=')) {
            ++padding;
            group <<= 6;
            continue;
        }
        int value = padding == 0 ? kValues[static_cast<unsigned char>(c)] : -1;
        if (value < 0) {
            error = "invalid character at position " + std::to_string(i + k);
            return false;
        }
        group = (group << 6) | static_cast<unsigned>(value);
    }
    *out++ = static_cast<char>((group >> 16) & 0xFF);
    if (padding < 2) *out++ = static_cast<char>((group >> 8) & 0xFF);
    if (padding < 1) *out++ = static_cast<char>(group & 0xFF);
    return true;
}
}  // namespace

std::optional<std::string> base64Decode(std::string_view text, std::string& error) {
    if (text.size() % 4 != 0) {
        error = "length " + std::to_string(text.size()) + " is not a multiple of 4";
        return std::nullopt;
    }
    std::string out(text.size() / 4 * 3, '\0');
    char* o = out.data();
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    // Every group but the last holds no padding: four table look-ups and one check.
    const std::size_t lastGroup = text.empty() ? 0 : text.size() - 4;
    for (std::size_t i = 0; i < lastGroup; i += 4) {
        const std::uint32_t group = kShifted[0][in[i]] | kShifted[1][in[i + 1]] | kShifted[2][in[i + 2]] | kShifted[3][in[i + 3]];
        if (group >> 24) {
            decodeGroup(text, i, false, o, error);
            return std::nullopt;
        }
        o[0] = static_cast<char>(group >> 16);
        o[1] = static_cast<char>(group >> 8);
        o[2] = static_cast<char>(group);
        o += 3;
    }
    if (!text.empty() && !decodeGroup(text, lastGroup, true, o, error)) return std::nullopt;
    out.resize(static_cast<std::size_t>(o - out.data()));
    return out;
}

}  // namespace encoding
