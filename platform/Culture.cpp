/*
 * Writes and reads numbers with a culture's symbols, and dates in one month/day/year form.
 * Formatting expands the double to its exact decimal digits, rounds that digit string once, and
 * then lays it out as fixed or scientific text; the sign is put on last, when it is known whether
 * the result rounded to zero. Parsing goes the other way: numbers are first rewritten in plain
 * ASCII form and then converted, while dates are read left to right by a small cursor. The running
 * culture is one shared object without a lock.
 */
#include "platform/Culture.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <stdexcept>
#include <utility>

#include <date/date.h>
#include <fmt/format.h>

namespace platform {

namespace {

struct FormatSpec {
    bool scientific = false;
    bool grouped = false;
    int decimals = 0;
};

// Accepts one letter with up to two digits, so decimals range from 0 to 99; "n" gives 2 decimals,
// "n0" gives none and "F1" gives 1 without grouping.
FormatSpec parseFormat(std::string_view format) {
    if (format == "0") return {false, false, 0};
    if (format == "0.00E+0") return {true, false, 2};
    bool known = format.size() >= 1 && format.size() <= 3 && std::string_view("nNfF").find(format[0]) != std::string_view::npos &&
                 std::all_of(format.begin() + 1, format.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!known) throw std::invalid_argument("unknown number format \"" + std::string(format) + "\"");
    int decimals = 2;  // "n" and "f" alone mean two decimals
    if (format.size() > 1) std::from_chars(format.data() + 1, format.data() + format.size(), decimals);
    return {false, format[0] == 'n' || format[0] == 'N', decimals};
}

// Decimal digits with room inline for every number a screen shows: formatting a count or a
// short number form asks the heap for nothing (only expansions past 400 digits go there).
using Digits = fmt::basic_memory_buffer<char, 400>;

std::string_view view(const Digits& digits, std::size_t from = 0) {
    return {digits.data() + from, digits.size() - from};
}

// The exact decimal expansion of a finite, non-negative double: digits with the decimal point
// after `integerDigits` of them. A double is a 53-bit integer times a power of two, so its
// expansion ends after at most 53 - exponent fraction digits (1074 for the smallest subnormal).
struct ExactDecimal {
    Digits digits;
    std::size_t integerDigits = 0;
};

void exactDecimal(double magnitude, ExactDecimal& out) {
    int exponent = 0;
    std::frexp(magnitude, &exponent);
    // frexp gives magnitude = m * 2^exponent with m from 0.5 up to 1. For 12.5 the exponent is 4,
    // so 49 fraction digits are asked for, more than enough; large whole numbers clamp to 0.
    int fractionDigits = magnitude == 0.0 ? 0 : std::clamp(53 - exponent, 0, 1074);
    fmt::format_to(std::back_inserter(out.digits), "{:.{}f}", magnitude, fractionDigits);
    const std::string_view text = view(out.digits);
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos) {
        out.integerDigits = text.size();
        return;
    }
    // Closes the gap left by the point: "12.50" becomes "1250" with integerDigits 2. The ranges
    // overlap, which std::copy allows when moving towards the front.
    std::copy(out.digits.data() + point + 1, out.digits.data() + out.digits.size(), out.digits.data() + point);
    out.digits.resize(out.digits.size() - 1);
    out.integerDigits = point;
}

// Cuts `digits` to `keep` digits, rounding the exact value ties away from zero: the first digit cut
// off decides alone, since the expansion is exact. Returns true when the carry ran out of the top
// (999 -> 1000), in which case `digits` holds the carried result, one digit longer.
bool roundToDigits(Digits& digits, std::size_t keep) {
    const std::size_t had = digits.size();
    // Read before the resize drops it. With fewer digits than keep nothing is cut, and the loop
    // below fills the new places with zeros.
    char firstCut = had > keep ? digits[keep] : '0';
    digits.resize(keep);
    for (std::size_t i = had; i < keep; ++i) digits[i] = '0';
    if (firstCut < '5') return false;
    // Carries leftwards past nines: "1996" cut to 3 digits becomes "200", while "9996" runs
    // through all three and leaves the loop as "000".
    for (std::size_t i = keep; i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    digits.resize(digits.size() + 1);
    std::copy_backward(digits.data(), digits.data() + digits.size() - 1, digits.data() + digits.size());
    digits[0] = '1';
    return true;
}

std::string grouped(std::string_view digits, const std::string& separator) {
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Places a separator where the digits left are a multiple of three: of 7 digits, before
        // the second and the fifth, as in 1,234,567.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return out;
}

bool allZero(std::string_view digits) { return digits.find_first_not_of('0') == std::string_view::npos; }

std::string fixedText(ExactDecimal& exact, const FormatSpec& spec, const NumberSymbols& symbols, bool& isZero) {
    Digits& digits = exact.digits;
    std::size_t integerDigits = exact.integerDigits;
    // A carry adds an integer digit: 9.5 without decimals goes from "9" to "10", and the split
    // between integer and fraction must move with it.
    if (roundToDigits(digits, integerDigits + static_cast<std::size_t>(spec.decimals))) ++integerDigits;
    isZero = allZero(view(digits));
    std::string_view integer(digits.data(), integerDigits);
    std::string out = spec.grouped ? grouped(integer, symbols.groupSeparator) : std::string(integer);
    if (spec.decimals > 0) {
        out += symbols.decimalSeparator;
        out += view(digits, integerDigits);
    }
    return out;
}

std::string scientificText(const ExactDecimal& exact, const FormatSpec& spec, const NumberSymbols& symbols, bool& isZero) {
    const std::size_t first = view(exact.digits).find_first_not_of('0');
    isZero = first == std::string_view::npos;
    Digits significant;
    if (isZero)
        significant.push_back('0');
    else
        significant.append(exact.digits.data() + first, exact.digits.data() + exact.digits.size());
    // Zeros before the first significant digit lower the exponent: 0.0025 is held as "00025..."
    // with one integer digit and first = 3, giving 1 - 1 - 3 = -3.
    int exponent = isZero ? 0 : static_cast<int>(exact.integerDigits) - 1 - static_cast<int>(first);
    std::size_t keep = 1 + static_cast<std::size_t>(spec.decimals);
    if (roundToDigits(significant, keep)) {
        // 9999 rounds to "1000" here; dropping the last zero and raising the exponent from 3 to 4
        // gives 1.00E+4.
        significant.resize(keep);
        ++exponent;
    }
    std::string out(1, significant[0]);
    if (spec.decimals > 0) {
        out += symbols.decimalSeparator;
        out += view(significant, 1);
    }
    out += 'E';
    out += exponent < 0 ? symbols.negativeSign : "+";
    out += std::to_string(exponent < 0 ? -exponent : exponent);
    return out;
}

// Reads the parts of a date text from left to right.
class DateReader {
public:
    explicit DateReader(std::string_view text) : text_(text) {}

    // A number of `minDigits` to `maxDigits` digits.
    std::optional<int> number(std::size_t minDigits, std::size_t maxDigits) {
        // On failure pos_ stays where it was. The digit limit leaves a third digit unread: in
        // "123/" the month takes 12 and the following skip('/') then fails.
        std::size_t count = 0;
        int value = 0;
        while (count < maxDigits && pos_ + count < text_.size() && isDigit(text_[pos_ + count]))
            value = value * 10 + (text_[pos_ + count++] - '0');
        if (count < minDigits) return std::nullopt;
        pos_ += count;
        return value;
    }
    bool skip(char c) {
        if (pos_ >= text_.size() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }
    // "AM" or "PM" in any letter case: false for AM, true for PM.
    std::optional<bool> meridiem() {
        if (text_.size() - pos_ < 2 || (text_[pos_ + 1] != 'M' && text_[pos_ + 1] != 'm')) return std::nullopt;
        char first = text_[pos_];
        if (first != 'A' && first != 'a' && first != 'P' && first != 'p') return std::nullopt;
        pos_ += 2;
        return first == 'P' || first == 'p';
    }
    bool atEnd() const { return pos_ == text_.size(); }

private:
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    std::string_view text_;
    std::size_t pos_ = 0;
};

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool startsWith(std::string_view text, std::size_t pos, const std::string& prefix) {
    // An empty prefix never matches; otherwise an empty group separator would keep the loop in
    // parseNumber() running without moving on.
    return !prefix.empty() && text.substr(pos, prefix.size()) == prefix;
}

Culture& runningCulture() {
    // Starts as a copy of the en-US culture, built on first use. setCurrent() assigns into this
    // same object, so a reference from current() shows the new culture afterwards.
    static Culture culture = Culture::enUS();
    return culture;
}

}  // namespace

Culture::Culture(std::string name, NumberSymbols symbols) : name_(std::move(name)), symbols_(std::move(symbols)) {}

const Culture& Culture::enUS() {
    static const Culture culture("en-US", NumberSymbols{});
    return culture;
}

const Culture& Culture::current() { return runningCulture(); }

void Culture::setCurrent(Culture culture) { runningCulture() = std::move(culture); }

std::string Culture::formatNumber(double value, std::string_view format) const {
    // Parsed first, so an unknown format throws even when the value is NaN or infinite.
    FormatSpec spec = parseFormat(format);
    if (std::isnan(value)) return symbols_.nanSymbol;
    if (std::isinf(value)) return value > 0 ? symbols_.positiveInfinity : symbols_.negativeInfinity;
    ExactDecimal exact;
    exactDecimal(std::fabs(value), exact);
    bool isZero = false;
    std::string text = spec.scientific ? scientificText(exact, spec, symbols_, isZero) : fixedText(exact, spec, symbols_, isZero);
    // signbit is also true for -0.0, and -0.001 in "n2" rounds to zero; isZero keeps both from
    // being written as "-0.00".
    return std::signbit(value) && !isZero ? symbols_.negativeSign + text : text;
}

std::optional<double> Culture::parseNumber(std::string_view text) const {
    text = trimmed(text);
    // Collects the text in the form std::from_chars reads: en-US "-1,234.5" becomes "-1234.5".
    std::string plain;
    std::size_t pos = 0;
    auto digitAt = [&](std::size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
    auto copyDigits = [&] {
        std::size_t count = 0;
        for (; digitAt(pos); ++pos, ++count) plain += text[pos];
        return count;
    };

    if (startsWith(text, pos, symbols_.negativeSign)) {
        plain += '-';
        pos += symbols_.negativeSign.size();
    } else if (pos < text.size() && text[pos] == '+') {
        // Skipped without a copy, since from_chars does not take a leading plus.
        ++pos;
    }
    std::size_t digits = copyDigits();
    // Group sizes are not checked, so "1,2,3" reads as 123. A separator before the first digit is
    // not taken.
    while (digits > 0 && startsWith(text, pos, symbols_.groupSeparator)) {
        pos += symbols_.groupSeparator.size();
        digits += copyDigits();
    }
    if (startsWith(text, pos, symbols_.decimalSeparator)) {
        pos += symbols_.decimalSeparator.size();
        plain += '.';
        digits += copyDigits();
    }
    // Refuses a lone sign or separator, and words such as "nan" that from_chars itself would take.
    if (digits == 0) return std::nullopt;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        plain += 'e';
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) plain += text[pos++];
        if (copyDigits() == 0) return std::nullopt;
    }
    if (pos != text.size()) return std::nullopt;

    double value = 0.0;
    auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // 1e999 is well formed but beyond a double; from_chars reports it through ec.
    if (result.ec != std::errc() || result.ptr != plain.data() + plain.size()) return std::nullopt;
    return value;
}

std::string Culture::formatDate(std::chrono::sys_seconds time) {
    // Rounding down rather than towards zero keeps the clock part non-negative before 1970: one
    // second before the epoch gives 12/31/1969 11:59:59 PM.
    auto day = date::floor<date::days>(time);
    date::year_month_day ymd{day};
    date::hh_mm_ss<std::chrono::seconds> clock{time - day};
    auto hour = clock.hours().count();
    auto hour12 = hour % 12 == 0 ? 12 : hour % 12;
    return fmt::format("{}/{}/{:04} {}:{:02}:{:02} {}", static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                       static_cast<int>(ymd.year()), hour12, clock.minutes().count(), clock.seconds().count(),
                       hour < 12 ? "AM" : "PM");
}

std::optional<std::chrono::sys_seconds> Culture::parseDate(std::string_view text) {
    DateReader in(trimmed(text));
    auto month = in.number(1, 2);
    if (!month || !in.skip('/')) return std::nullopt;
    auto day = in.number(1, 2);
    if (!day || !in.skip('/')) return std::nullopt;
    auto year = in.number(4, 4);
    if (!year || *year < 1) return std::nullopt;
    date::year_month_day ymd{date::year{*year}, date::month{static_cast<unsigned>(*month)}, date::day{static_cast<unsigned>(*day)}};
    // Refuses dates such as 2/30 before the conversion to days, which needs a valid date.
    if (!ymd.ok()) return std::nullopt;
    std::chrono::sys_seconds midnight{date::sys_days{ymd}};
    if (in.atEnd()) return midnight;

    if (!in.skip(' ')) return std::nullopt;
    auto hour = in.number(1, 2);
    if (!hour || !in.skip(':')) return std::nullopt;
    auto minute = in.number(2, 2);
    if (!minute || !in.skip(':')) return std::nullopt;
    auto second = in.number(2, 2);
    if (!second || *minute > 59 || *second > 59) return std::nullopt;
    // The text is trimmed, so a space here must lead to AM or PM. The hour then has to be 1 to 12,
    // and % 12 turns 12 AM into 0 and 12 PM into 12.
    if (in.skip(' ')) {
        auto pm = in.meridiem();
        if (!pm || *hour < 1 || *hour > 12) return std::nullopt;
        *hour = *hour % 12 + (*pm ? 12 : 0);
    } else if (*hour > 23) {
        return std::nullopt;
    }
    if (!in.atEnd()) return std::nullopt;
    return midnight + std::chrono::hours{*hour} + std::chrono::minutes{*minute} + std::chrono::seconds{*second};
}

}  // namespace platform
