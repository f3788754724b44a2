#include "_scripts/record/AsciiText.h"

#include <cstdint>
#include <cstring>

namespace encoding {

namespace {
// Length of the valid UTF-8 sequence at s[i], or 0 when there is none (a stray continuation byte,
// a truncated or overlong sequence, an encoded surrogate, a value above U+10FFFF).
std::size_t sequenceLength(std::string_view s, std::size_t i) {
    auto b0 = static_cast<unsigned char>(s[i]);
    std::size_t len = b0 >= 0xF8 ? 0 : b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC0 ? 2 : 0;
    if (len == 0 || i + len > s.size()) return 0;
    char32_t cp = b0 & (0x7F >> len);
    for (std::size_t k = 1; k < len; ++k) {
        auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kSmallest[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}
}  // namespace

std::string utf8ToAscii(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        std::size_t len = sequenceLength(utf8, i);
        out += '?';
        i += len == 0 ? 1 : len;
    }
    return out;
}

std::string asciiToText(std::string bytes) {
    // A stored text is ASCII as a rule: 32 bytes are checked at once, and only a block with a high
    // bit set is changed.
    const auto fix = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i)
            if (static_cast<unsigned char>(bytes[i]) > 127) bytes[i] = '?';
    };
    constexpr std::size_t kBlock = 32;
    std::size_t i = 0;
    for (; i + kBlock <= bytes.size(); i += kBlock) {
        std::uint64_t words[kBlock / 8];
        std::memcpy(words, bytes.data() + i, kBlock);
        if ((words[0] | words[1] | words[2] | words[3]) & 0x8080808080808080u) fix(i, i + kBlock);
    }
    fix(i, bytes.size());
    return bytes;
}

}  // namespace encoding
