#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace engine {
class Random;
}

// Counts of many equal draws without making each draw: a click on "Max" can ask for hundreds of
// millions of cards. Every sample comes from the engine's generator through its 53-bit unit
// value only, so a seed gives the same counts on every standard library, and each law is the
// exact law of the single draws it replaces.
class CardSampler {
public:
    // Successes in n trials of chance p (0 ... 1).
    static std::int64_t binomial(engine::Random& random, std::int64_t n, double p);
    // n draws spread over outcomes of the given weights (any non-negative numbers, at least one);
    // one count per weight, summing to n (an all-zero list takes nothing and returns zeros).
    static std::vector<std::int64_t> multinomial(engine::Random& random, std::int64_t n, std::span<const double> weights);
};
