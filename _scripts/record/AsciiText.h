#pragma once
#include <string>
#include <string_view>

namespace encoding {

// The saved form is ASCII. Text goes in as UTF-8: every character outside ASCII becomes one '?'
// (one per character, not per byte), and so does every byte that is not part of a valid UTF-8
// sequence. The record's own JSON writer escapes non-ASCII as \u sequences, so its text skips this
// step; it guards texts that reach the saved form some other way.
std::string utf8ToAscii(std::string_view utf8);

// Bytes of the saved form back to text: every byte above 127 becomes '?'. Taken by value, so a
// caller that moves its bytes in gets them back changed, not copied.
std::string asciiToText(std::string bytes);

}  // namespace encoding
