#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace encoding {

// The raw LZF stream of liblzf: no header, no length prefix, so any standard LZF decompressor
// reads what we write and we read what it writes.
std::string lzfCompress(std::string_view bytes);

// The largest text a saved record may decompress to. A real record is a few hundred kilobytes;
// the cap keeps a forged stream from making us allocate without end.
inline constexpr std::size_t kLzfMaxDecompressedSize = 64u * 1024u * 1024u;

// Decompresses into a buffer that grows while liblzf reports it too small, up to `maxSize`.
// nullopt, with the reason in `error`, for corrupt input and for output beyond `maxSize`.
std::optional<std::string> lzfDecompress(std::string_view compressed, std::string& error,
                                         std::size_t maxSize = kLzfMaxDecompressedSize);

}  // namespace encoding
