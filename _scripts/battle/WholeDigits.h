#pragma once
#include <array>
#include <string_view>

// The plain digits of a whole value, as the "0" format writes them, in a buffer the owner keeps:
// the floating texts format a hit or a kill without asking the heap for memory (1e308 has 309
// digits, far past any string's inline room).
class WholeDigits {
public:
    // The digits of the value rounded to a whole number; "0" for anything below 0.5 or not finite.
    std::string_view of(double value);

private:
    std::array<char, 320> buffer_{};
};
