/*
 * Checks how Culture turns doubles into text and text into doubles under its separators.
 * Formatting cases are grouped by the kind of format string and share one parameterized test, and
 * parsing cases have another, where nullopt stands for refused text. Most tests use the en-US
 * culture directly. One replaces the process-wide current culture, and puts en-US back before it
 * checks anything, because the static format call reads that shared state.
 */
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "platform/Culture.h"

namespace {

using platform::Culture;

struct FormatCase {
    double value;
    const char* format;
    const char* expected;
};

// Hexadecimal output shows the exact bits, so neighbours such as 0.5 and 0.49999999999999994 can
// be told apart in a failure message.
void PrintTo(const FormatCase& c, std::ostream* out) { *out << c.format << " of " << std::hexfloat << c.value; }

class CultureFormat : public ::testing::TestWithParam<FormatCase> {};

// Rounding looks at the binary value that is really stored, not at the decimal literal. 0.125 is
// stored exactly, so it is a true tie and gives 0.13, while 1.005 is stored slightly below and
// gives 1.00.
TEST_P(CultureFormat, WritesTheExactValueRoundedTiesAwayFromZero) {
    EXPECT_EQ(Culture::enUS().formatNumber(GetParam().value, GetParam().format), GetParam().expected);
}

constexpr double kInf = std::numeric_limits<double>::infinity();

// Grouping has to come after rounding: 999.5 becomes 1000 first and then 1,000. A negative value
// that rounds to zero loses its sign, as -0.4 does. A bare "n" means two decimals.
INSTANTIATE_TEST_SUITE_P(
    Grouped, CultureFormat,
    ::testing::Values(FormatCase{0.0, "n0", "0"}, FormatCase{999.0, "n0", "999"}, FormatCase{1000.0, "n0", "1,000"},
                      FormatCase{1234567.0, "n0", "1,234,567"}, FormatCase{-1234567.5, "n0", "-1,234,568"},
                      FormatCase{999.5, "n0", "1,000"}, FormatCase{0.5, "n0", "1"}, FormatCase{-0.4, "n0", "0"},
                      FormatCase{-0.0, "n0", "0"}, FormatCase{1e21, "n0", "1,000,000,000,000,000,000,000"},
                      FormatCase{0.125, "n2", "0.13"}, FormatCase{0.375, "n2", "0.38"}, FormatCase{-0.125, "n2", "-0.13"},
                      FormatCase{1.005, "n2", "1.00"}, FormatCase{2.675, "n2", "2.67"}, FormatCase{999.995, "n2", "1,000.00"},
                      FormatCase{1234.5678, "N2", "1,234.57"}, FormatCase{0.0, "n2", "0.00"}, FormatCase{-1e-300, "n2", "0.00"},
                      FormatCase{5e-324, "n2", "0.00"}, FormatCase{7.0, "n", "7.00"}));

// These formats write no group separators. 0.49999999999999994 guards against rounding by adding
// 0.5, because that sum is exactly 1.0 in a double and would give 1. 0.25 is a true tie and goes
// up to 0.3, while 0.35 is stored just below and goes down to 0.3.
INSTANTIATE_TEST_SUITE_P(
    Plain, CultureFormat,
    ::testing::Values(FormatCase{2.5, "0", "3"}, FormatCase{3.5, "0", "4"}, FormatCase{-2.5, "0", "-3"},
                      FormatCase{0.49999999999999994, "0", "0"}, FormatCase{123456789.0, "0", "123456789"},
                      FormatCase{1500.5, "f1", "1500.5"}, FormatCase{0.25, "f1", "0.3"}, FormatCase{0.35, "f1", "0.3"},
                      FormatCase{-0.05, "F1", "-0.1"}, FormatCase{12345.678, "F1", "12345.7"}, FormatCase{0.015, "f2", "0.01"},
                      FormatCase{2.5, "f0", "3"}, FormatCase{1.0, "F3", "1.000"}));

// The exponent carries a sign even when it is zero and isn't padded. Rounding can raise it: 9995
// is 9.995E+3, a tie that rounds to 10.00 and must be rewritten as 1.00E+4.
INSTANTIATE_TEST_SUITE_P(
    Scientific, CultureFormat,
    ::testing::Values(FormatCase{1.5e15, "0.00E+0", "1.50E+15"}, FormatCase{123456.0, "0.00E+0", "1.23E+5"},
                      FormatCase{0.0000123456, "0.00E+0", "1.23E-5"}, FormatCase{-0.0025, "0.00E+0", "-2.50E-3"},
                      FormatCase{0.0, "0.00E+0", "0.00E+0"}, FormatCase{1.0, "0.00E+0", "1.00E+0"},
                      FormatCase{1125000000000000.0, "0.00E+0", "1.13E+15"}, FormatCase{1.115, "0.00E+0", "1.11E+0"},
                      FormatCase{9995.0, "0.00E+0", "1.00E+4"}, FormatCase{1.5e308, "0.00E+0", "1.50E+308"},
                      FormatCase{DBL_MAX, "0.00E+0", "1.80E+308"}, FormatCase{5e-324, "0.00E+0", "4.94E-324"}));

// For values that aren't finite the format makes no difference, only the sign of an infinity
// shows.
INSTANTIATE_TEST_SUITE_P(
    NotFinite, CultureFormat,
    ::testing::Values(FormatCase{std::nan(""), "n0", "NaN"}, FormatCase{kInf, "n2", "Infinity"},
                      FormatCase{-kInf, "0.00E+0", "-Infinity"}, FormatCase{-kInf, "0", "-Infinity"}));

TEST(CultureFormat, LargeValuesWriteEveryDigitOfTheirExactValue) {
    for (double value : {1.5e308, DBL_MAX, 123456789012345678901234567890.0}) {
        // DBL_MAX has 309 digits before the decimal point, so 400 characters leave room for the
        // terminating null.
        char expected[400];
        std::snprintf(expected, sizeof expected, "%.0f", value);  // glibc writes the exact integer
        EXPECT_EQ(Culture::enUS().formatNumber(value, "0"), expected);
    }
    std::string grouped = Culture::enUS().formatNumber(1.5e308, "n0");
    // 309 digits make 103 full groups of three, with 102 separators between them.
    EXPECT_EQ(grouped.size(), 309u + 102u);
    EXPECT_EQ(grouped.substr(0, 12), "150,000,000,");
}

// The match is exact: n and f are accepted in either case, but the scientific pattern with a small
// e is refused, and so is a precision of 100.
TEST(CultureFormat, UnknownFormatsAreAProgrammingError) {
    for (const char* format : {"", "x", "0.0", "N100", "n-1", "e2", "0.00e+0"})
        EXPECT_THROW(Culture::enUS().formatNumber(1.0, format), std::invalid_argument) << format;
}

// Swaps the two separators of en-US, so code that ignores the culture and writes a fixed point or
// comma is caught.
platform::Culture germanLike() {
    platform::NumberSymbols symbols;
    symbols.decimalSeparator = ",";
    symbols.groupSeparator = ".";
    return Culture("de-DE", symbols);
}

// The texts are collected first and the current culture is reset before the checks, so later tests
// see en-US again. The last expectation shows that the reset took effect.
TEST(CultureFormat, TheRunningCultureGivesTheSeparators) {
    Culture::setCurrent(germanLike());
    std::string grouped = Culture::format(1234567.891, "n2");
    std::string plain = Culture::format(1234.25, "f1");
    std::string scientific = Culture::format(123456.0, "0.00E+0");
    Culture::setCurrent(Culture::enUS());

    EXPECT_EQ(grouped, "1.234.567,89");
    EXPECT_EQ(plain, "1234,3");
    EXPECT_EQ(scientific, "1,23E+5");
    EXPECT_EQ(Culture::format(1234567.891, "n2"), "1,234,567.89");
}

struct ParseCase {
    const char* text;
    std::optional<double> expected;
};

// The quotes make leading and trailing white space visible, as in the case with a space and a
// newline around 42.
void PrintTo(const ParseCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class CultureParse : public ::testing::TestWithParam<ParseCase> {};

// Group separators are skipped without checking the group sizes, so "1,23" reads as 123 and "1,,2"
// as 12, but a text that starts with one, ",5", is refused. An overflowing "1e400" gives nullopt,
// not infinity.
TEST_P(CultureParse, ReadsNumbersWithGroupSeparators) {
    EXPECT_EQ(Culture::enUS().parseNumber(GetParam().text), GetParam().expected);
}

// The version texts become numbers this way: "1.9" is first rewritten to "1,9", which reads as 19.
INSTANTIATE_TEST_SUITE_P(
    EnUS, CultureParse,
    ::testing::Values(ParseCase{"1,9", 19.0}, ParseCase{"6,8", 68.0}, ParseCase{"1,23", 123.0}, ParseCase{"1,,2", 12.0},
                      ParseCase{"1.10", 1.1}, ParseCase{".5", 0.5}, ParseCase{"5.", 5.0}, ParseCase{"-1,000.25", -1000.25},
                      ParseCase{"+7", 7.0}, ParseCase{" 42\n", 42.0}, ParseCase{"1e3", 1000.0}, ParseCase{"2.5E-1", 0.25},
                      ParseCase{"", std::nullopt}, ParseCase{",5", std::nullopt}, ParseCase{"1.2.3", std::nullopt},
                      ParseCase{"abc", std::nullopt}, ParseCase{"1e", std::nullopt}, ParseCase{"12x", std::nullopt},
                      ParseCase{"1e400", std::nullopt}, ParseCase{"--1", std::nullopt}, ParseCase{"+-1", std::nullopt},
                      ParseCase{"-", std::nullopt}, ParseCase{".", std::nullopt}, ParseCase{"1 000", std::nullopt},
                      ParseCase{"NaN", std::nullopt}));

// The comma is the decimal separator here, so "6,8" is 6.8 where en-US reads 68, and a second
// comma makes the text unreadable just as a second point does in en-US.
TEST(CultureParse, OtherCulturesReadTheirOwnSeparators) {
    Culture german = germanLike();
    EXPECT_EQ(german.parseNumber("6,8"), 6.8);
    EXPECT_EQ(german.parseNumber("1,23"), 1.23);
    EXPECT_EQ(german.parseNumber("1.234,5"), 1234.5);
    EXPECT_EQ(german.parseNumber("1,2,3"), std::nullopt);
}

}  // namespace
