/*
 * Validates, counts and cuts UTF-8 text by code point. printable() does the full check through
 * sequenceLength(); the other public functions only tell lead bytes from continuation bytes, so
 * they need text that is already well formed.
 */
#include "engine/ui/Utf8.h"

#include <cstdint>

namespace engine::utf8 {
namespace {

bool isContinuation(unsigned char c) { return (c & 0xC0u) == 0x80u; }

// Length of the well-formed sequence at text[i], or 0 when it is broken.
std::size_t sequenceLength(std::string_view text, std::size_t i) {
    auto c = static_cast<unsigned char>(text[i]);
    std::size_t n = c < 0x80u ? 1 : (c & 0xE0u) == 0xC0u ? 2 : (c & 0xF0u) == 0xE0u ? 3 : (c & 0xF8u) == 0xF0u ? 4 : 0;
    // The bounds check must come before the loop below, which reads up to text[i + n - 1].
    if (n == 0 || i + n > text.size()) return 0;
    for (std::size_t k = 1; k < n; ++k)
        if (!isContinuation(static_cast<unsigned char>(text[i + k]))) return 0;
    // The shift leaves the lead byte's payload bits: masks 0x1F, 0x0F and 0x07 for lengths 2, 3
    // and 4. E2 82 AC gives 2, then 0x82, then 0x20AC.
    std::uint32_t cp = n == 1 ? c : c & (0x7Fu >> n);
    for (std::size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
    static constexpr std::uint32_t kMinForLength[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMinForLength[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;  // overlong, surrogate
    return n;
}

bool isControl(std::string_view text, std::size_t i, std::size_t n) {
    auto c = static_cast<unsigned char>(text[i]);
    if (n == 1) return c < 0x20u || c == 0x7Fu;
    // C1 controls U+0080..U+009F are encoded C2 80..C2 9F.
    return n == 2 && c == 0xC2u && static_cast<unsigned char>(text[i + 1]) < 0xA0u;
}

}  // namespace

std::string printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = sequenceLength(text, i);
        if (n == 0) {
            // Skips one byte only, so a good character after a broken lead survives: C3 41 yields
            // "A".
            ++i;
            continue;
        }
        if (!isControl(text, i, n)) out.append(text.substr(i, n));
        i += n;
    }
    return out;
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (char c : text)
        if (!isContinuation(static_cast<unsigned char>(c))) ++count;
    return count;
}

std::string_view prefix(std::string_view text, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isContinuation(static_cast<unsigned char>(text[i]))) continue;
        // Tested on a lead byte before it is counted, so the cut falls between characters. The
        // result is a view into the caller's bytes and lives no longer than they do.
        if (seen == count) return text.substr(0, i);
        ++seen;
    }
    return text;
}

void popBack(std::string& text) {
    while (!text.empty()) {
        bool lead = !isContinuation(static_cast<unsigned char>(text.back()));
        text.pop_back();
        if (lead) return;
    }
}

}  // namespace engine::utf8
