/*
 * Converts floating-point numbers to 32-bit integers and checks the results at the edges of the
 * range. C++ leaves a cast of NaN or of a value beyond the target range undefined, so the rules
 * must decide such cases before they cast. The tests go from values that fit, through saturation,
 * to a variant with bounds chosen by the caller.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "_scripts/record/NumberRules.h"

namespace {
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

TEST(NumberRules, TruncatesTowardZeroInsideTheRange) {
    EXPECT_EQ(NumberRules::truncToInt(2.9), 2);
    EXPECT_EQ(NumberRules::truncToInt(-2.9), -2);
    EXPECT_EQ(NumberRules::truncToInt(0.99999994f), 0);
    EXPECT_EQ(NumberRules::truncToInt(-0.0), 0);
    // The largest double below 2^31 still fits; the largest float below 2^31 is 2^31 - 128.
    EXPECT_EQ(NumberRules::truncToInt(2147483647.9), kMax);
    EXPECT_EQ(NumberRules::truncToInt(2147483520.0f), 2147483520);
    EXPECT_EQ(NumberRules::truncToInt(-2147483648.0), kMin);
    EXPECT_EQ(NumberRules::truncToInt(-2147483648.0f), kMin);
}

TEST(NumberRules, SaturatesOutsideTheRangeAndGivesZeroForNaN) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(NumberRules::truncToInt(2147483648.0), kMax);
    // As a float, kMax itself rounds up to 2^31, so this is the first float that must saturate.
    EXPECT_EQ(NumberRules::truncToInt(2147483648.0f), kMax);
    EXPECT_EQ(NumberRules::truncToInt(3.36e9f), kMax);
    EXPECT_EQ(NumberRules::truncToInt(-2147483649.0), kMin);
    EXPECT_EQ(NumberRules::truncToInt(inf), kMax);
    EXPECT_EQ(NumberRules::truncToInt(-inf), kMin);
    EXPECT_EQ(NumberRules::truncToInt(static_cast<float>(inf)), kMax);
    EXPECT_EQ(NumberRules::truncToInt(std::nan("")), 0);
    EXPECT_EQ(NumberRules::truncToInt(std::nanf("")), 0);
}

TEST(NumberRules, ClampedTruncationStopsAtItsOwnBounds) {
    constexpr int32_t kEnergyCeiling = 1500000000;
    EXPECT_EQ(NumberRules::truncToIntClamped(2.54e9, 0, kEnergyCeiling), kEnergyCeiling);
    EXPECT_EQ(NumberRules::truncToIntClamped(std::numeric_limits<double>::infinity(), 0, kEnergyCeiling),
              kEnergyCeiling);
    // Inside the bounds the fraction is still cut, not rounded up to the ceiling.
    EXPECT_EQ(NumberRules::truncToIntClamped(1499999999.9, 0, kEnergyCeiling), 1499999999);
    EXPECT_EQ(NumberRules::truncToIntClamped(-7.5, 0, kEnergyCeiling), 0);
    // NaN gives 0 even below a lower bound of 5, so a caller cannot rely on that bound for NaN.
    EXPECT_EQ(NumberRules::truncToIntClamped(std::nan(""), 5, kEnergyCeiling), 0);
}
}  // namespace
