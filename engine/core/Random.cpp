#include "engine/core/Random.h"

#include <algorithm>

namespace engine {

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Exact and portable (std::uniform_int_distribution differs between standard libraries).
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t r;
    do {
        r = gen_();
    } while (r >= limit);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(r % span));
}

float Random::range(float minInclusive, float maxInclusive) {
    // 24 random bits over [0, 2^24] so both ends can come out.
    std::uint64_t r = gen_() % ((1u << 24) + 1);
    float t = static_cast<float>(r) / static_cast<float>(1u << 24);
    // Rounding of the sum can land just past the upper end (range(-3.3f, 0.7f) gave 0.70000005).
    float value = minInclusive + (maxInclusive - minInclusive) * t;
    return std::clamp(value, std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
}

}  // namespace engine
