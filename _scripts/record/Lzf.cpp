#include "_scripts/record/Lzf.h"

#include <algorithm>
#include <cerrno>
#include <limits>
#include <memory>
#include <stdexcept>

#include <lzf.h>

#include "platform/JsonRecord.h"

namespace encoding {

namespace {
constexpr std::size_t kLzfMaxInput = std::numeric_limits<unsigned int>::max() / 2;
}

std::string lzfCompress(std::string_view bytes) {
    if (bytes.empty()) return {};
    if (bytes.size() > kLzfMaxInput) throw std::length_error("text too large for LZF");
    // Incompressible input grows by at most one control byte per 32 literals; this leaves room
    // for that, so the compressor never runs out of space.
    std::string out(bytes.size() + bytes.size() / 16 + 64, '\0');
    unsigned int written = lzf_compress(bytes.data(), static_cast<unsigned int>(bytes.size()), out.data(),
                                        static_cast<unsigned int>(out.size()));
    if (written == 0) throw std::logic_error("LZF output buffer too small");
    out.resize(written);
    return out;
}

std::optional<std::string> lzfDecompress(std::string_view compressed, std::string& error, std::size_t maxSize) {
    if (compressed.empty()) return std::string();
    if (compressed.size() > kLzfMaxInput) {
        error = "compressed data too large";
        return std::nullopt;
    }
    maxSize = std::min(maxSize, kLzfMaxInput);
    std::size_t capacity = std::min(std::max<std::size_t>(compressed.size() * 8, 4096), maxSize);
    for (;;) {
        // Left uninitialised: liblzf writes what it reports, and only that is kept.
        std::unique_ptr<char[]> out(new char[capacity]);
        errno = 0;
        unsigned int written = lzf_decompress(compressed.data(), static_cast<unsigned int>(compressed.size()),
                                              out.get(), static_cast<unsigned int>(capacity));
        if (written != 0) {
            // With room after the text the record reader parses it where it lies, without a copy.
            std::string text;
            text.reserve(written + platform::kRecordReadAhead);
            text.assign(out.get(), written);
            return text;
        }
        // liblzf answers 0 both for a buffer that is too small (E2BIG) and for corrupt data
        // (EINVAL): only the first is worth another try.
        if (errno != E2BIG) {
            error = "corrupt compressed data";
            return std::nullopt;
        }
        if (capacity >= maxSize) {
            error = "decompressed data larger than " + std::to_string(maxSize) + " bytes";
            return std::nullopt;
        }
        capacity = std::min(capacity * 2, maxSize);
    }
}

}  // namespace encoding
