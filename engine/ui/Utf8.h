#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

// Text typed by players arrives as UTF-8. These helpers count and cut by code point so that a
// limit or a Backspace never splits a character.

// Keeps the well-formed characters of `text`, dropping broken byte sequences and control
// characters (line breaks, tabs, escape codes): a one-line field holds printable text only.
std::string printable(std::string_view text);
std::size_t length(std::string_view text);  // code points of well-formed text
// The first `count` code points of well-formed text.
std::string_view prefix(std::string_view text, std::size_t count);
// Removes the last code point of well-formed text; nothing happens to an empty text.
void popBack(std::string& text);

}  // namespace engine::utf8
