/*
 * Rounds a value to a whole number and writes its digits into the member buffer, so each call
 * overwrites the text returned before.
 */
#include "_scripts/battle/WholeDigits.h"

#include <charconv>
#include <cmath>

std::string_view WholeDigits::of(double value) {
    const double whole = std::isfinite(value) && value > 0.0 ? std::nearbyint(value) : 0.0;
    const auto [end, ec] = std::to_chars(buffer_.data(), buffer_.data() + buffer_.size(), whole, std::chars_format::fixed, 0);
    if (ec != std::errc()) return "0";
    return {buffer_.data(), static_cast<std::size_t>(end - buffer_.data())};
}
