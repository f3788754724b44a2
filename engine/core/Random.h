#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The game's one random source. Integer ranges exclude the upper bound; real ranges include both
// ends. Tests set the seed.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : gen_(seed), seed_(seed) {}
    void setSeed(std::uint64_t seed) {
        gen_.seed(seed);
        seed_ = seed;
    }
    // The last seed set: a part with its own generator seeds it from the run's.
    std::uint64_t seed() const { return seed_; }
    // [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int range(int minInclusive, int maxExclusive);
    // [minInclusive, maxInclusive]
    float range(float minInclusive, float maxInclusive);
    // [0, 1]
    float value() { return range(0.0f, 1.0f); }
    // [0, 1) with the 53 bits of a double: for samplers that need more than a float's 24.
    double unit() { return static_cast<double>(gen_() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 gen_;
    std::uint64_t seed_;
};

}  // namespace engine
