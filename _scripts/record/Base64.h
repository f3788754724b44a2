#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace encoding {

// Standard Base64 (A-Z a-z 0-9 + /) with '=' padding and no line breaks.
std::string base64Encode(std::string_view bytes);
// nullopt, with the reason in `error`, for a length that is not a multiple of four, a character
// outside the alphabet, or padding anywhere but at the end.
std::optional<std::string> base64Decode(std::string_view text, std::string& error);

}  // namespace encoding
