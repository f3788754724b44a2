#pragma once
#include <cfloat>
#include <cstdint>
#include <initializer_list>

// Our reward and health formulas are written in a fixed mix of float and double; an x87 build that
// keeps float expressions in extended precision would give other numbers than every other machine.
static_assert(FLT_EVAL_METHOD == 0, "float expressions must round to float at each step");

// The one way our rules take "the integer part" of a float or double. A plain cast is undefined
// behaviour for NaN, the infinities and anything beyond the int range, so every such value gets a
// written answer instead (see docs/numbers.md):
//   - a finite value inside the range is truncated toward zero (2.9 -> 2, -2.9 -> -2);
//   - a value above the range, +inf included, gives the largest int; below it, -inf included, the
//     smallest int (a pack or a counter saturates, it never wraps into a negative amount);
//   - NaN gives 0 (nothing is paid or counted for a value that has no meaning).
class NumberRules {
public:
    static int32_t truncToInt(float value);
    static int32_t truncToInt(double value);

    // truncToInt of value after clamping it to [lowest, highest]; NaN still gives 0. For amounts
    // that have their own ceiling below the int range (energy stops at 1,500,000,000).
    static int32_t truncToIntClamped(double value, int32_t lowest, int32_t highest);

    // value + amount summed in 64 bits and clamped to the int range: a counter that grows past the
    // largest int stays there instead of wrapping into a negative count.
    static int32_t addSaturated(int32_t value, int64_t amount);

    // A bonus factor (1 + level x step), always in single precision: written inline, `1 + 0.1 * n`
    // would silently be a double expression and give other results.
    static float factor(int level, float step);
    // value x f1 x f2 x ...: each float factor widened on its own and multiplied into the double,
    // left to right. Multiplying the factors together in float first gives other results.
    static double times(double value, std::initializer_list<float> factors);
};
