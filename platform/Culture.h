#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The symbols a culture writes numbers with. Digits are always grouped by three.
struct NumberSymbols {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    std::string negativeSign = "-";
    std::string nanSymbol = "NaN";
    std::string positiveInfinity = "Infinity";
    std::string negativeInfinity = "-Infinity";
};

// Number and date texts as the game shows and stores them.
//
// Numbers are written with a format name:
//   "n0", "n2", … "nN"  grouped, N decimals          12345.678 -> "12,345.68"
//   "f0", "f1", … "fN"  no grouping, N decimals      12345.678 -> "12345.7"   ("F1" alike)
//   "0"                 a whole number, no grouping   12345.678 -> "12346"
//   "0.00E+0"           three significant digits and a signed exponent: 1.50E+15, 2.50E-3
// Every format rounds the exact binary value of the double, ties away from zero: 0.125 is exact and
// gives "0.13" in "n2", 1.005 lies just below 1.005 and gives "1.00". A result that rounds to zero
// has no sign. NaN and the infinities are written with the culture's symbols. Any other format name
// is a programming error and throws std::invalid_argument.
//
// Dates are the en-US general form "M/d/yyyy h:mm:ss tt" (12/20/2026 6:44:54 AM) of a UTC time
// point, whatever the culture: the game stores and exchanges dates only in that form.
class Culture {
public:
    Culture(std::string name, NumberSymbols symbols);

    static const Culture& enUS();
    // The culture numbers are written with when no culture is named. Set it at start-up, on the
    // main thread, before anything formats.
    static const Culture& current();
    static void setCurrent(Culture culture);

    // `value` in `format` with the running culture.
    static std::string format(double value, std::string_view format) { return current().formatNumber(value, format); }

    std::string formatNumber(double value, std::string_view format) const;
    // A number in this culture's form: optional blanks and sign, digits with group separators
    // (after the first digit and before the decimal separator), decimals, an exponent ("1e5").
    // nullopt for anything else, and for values beyond the double range.
    std::optional<double> parseNumber(std::string_view text) const;

    static std::string formatDate(std::chrono::sys_seconds time);
    // Also takes the date alone (midnight), the 24-hour form without AM/PM, lower-case am/pm, and
    // surrounding blanks. nullopt for malformed text, impossible dates or times, and trailing text.
    static std::optional<std::chrono::sys_seconds> parseDate(std::string_view text);

    const std::string& name() const { return name_; }
    const NumberSymbols& symbols() const { return symbols_; }

private:
    std::string name_;
    NumberSymbols symbols_;
};

}  // namespace platform
