/*
 * Conversions and sums settle out-of-range values by comparison before narrowing to int, and the
 * bonus helpers fix the precision in which factors are formed and applied. Both truncToInt
 * overloads share one template, so float and double follow the same rules.
 */
#include "_scripts/record/NumberRules.h"

#include <cmath>
#include <limits>

namespace {
// Both bounds are exact in float and double: -2^31 is the smallest int, 2^31 is one past the largest.
template <class F>
int32_t truncChecked(F value) {
    constexpr F kTwoTo31 = F(2147483648.0);
    // NaN must go first: it fails both comparisons below and would reach the cast.
    if (std::isnan(value)) return 0;
    if (value >= kTwoTo31) return std::numeric_limits<int32_t>::max();
    if (value <= -kTwoTo31) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}
}  // namespace

int32_t NumberRules::truncToInt(float value) { return truncChecked(value); }

int32_t NumberRules::truncToInt(double value) { return truncChecked(value); }

int32_t NumberRules::truncToIntClamped(double value, int32_t lowest, int32_t highest) {
    if (std::isnan(value)) return 0;
    if (value > highest) return highest;
    if (value < lowest) return lowest;
    return static_cast<int32_t>(value);
}

int32_t NumberRules::addSaturated(int32_t value, int64_t amount) {
    // Saturate before adding: value + amount itself could pass the 64-bit range.
    constexpr int64_t kLowest = std::numeric_limits<int32_t>::min(), kHighest = std::numeric_limits<int32_t>::max();
    // The subtraction runs in 64 bits and cannot overflow. With value 2147483000 the room left is
    // 647, so an amount of 1000 returns the largest int.
    if (amount >= kHighest - value) return static_cast<int32_t>(kHighest);
    if (amount <= kLowest - value) return static_cast<int32_t>(kLowest);
    return static_cast<int32_t>(value + amount);
}

float NumberRules::factor(int level, float step) { return 1.0f + static_cast<float>(level) * step; }

double NumberRules::times(double value, std::initializer_list<float> factors) {
    for (float f : factors) value *= static_cast<double>(f);
    return value;
}
