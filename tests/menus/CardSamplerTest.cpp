// The counts of many draws follow the laws of the single draws they replace, and a seed gives the
// same counts everywhere.
#include <cmath>
#include <numeric>

#include <gtest/gtest.h>

#include "_scripts/menus/CardSampler.h"
#include "engine/core/Random.h"

namespace {

TEST(CardSampler, TheEdgesOfTheBinomialAreExact) {
    engine::Random random(3);
    EXPECT_EQ(CardSampler::binomial(random, 0, 0.5), 0);
    EXPECT_EQ(CardSampler::binomial(random, 1000, 0.0), 0);
    EXPECT_EQ(CardSampler::binomial(random, 1000, 1.0), 1000);
    for (int k = 0; k < 200; ++k) {
        const std::int64_t x = CardSampler::binomial(random, 40, 0.97);
        ASSERT_GE(x, 0);
        ASSERT_LE(x, 40);
    }
}

// Mean and variance of many samples against n p and n p (1 - p), for both methods and the mirror.
TEST(CardSampler, BinomialSamplesHaveTheLawsMeanAndVariance) {
    struct Case {
        std::int64_t n;
        double p;
    };
    for (const Case c : {Case{50, 0.1}, Case{1000, 0.3}, Case{450000000, 0.02}, Case{1000000, 0.9}, Case{200, 0.5}}) {
        SCOPED_TRACE(std::to_string(c.n) + " trials at " + std::to_string(c.p));
        engine::Random random(11);
        const int samples = 20000;
        double sum = 0.0, squares = 0.0;
        for (int k = 0; k < samples; ++k) {
            const double x = static_cast<double>(CardSampler::binomial(random, c.n, c.p));
            sum += x;
            squares += x * x;
        }
        const double mean = sum / samples, variance = squares / samples - mean * mean;
        const double lawMean = static_cast<double>(c.n) * c.p, lawVariance = lawMean * (1.0 - c.p);
        EXPECT_NEAR(mean, lawMean, 5.0 * std::sqrt(lawVariance / samples));
        EXPECT_NEAR(variance / lawVariance, 1.0, 0.06);
    }
}

TEST(CardSampler, AMultinomialSpreadsEveryDrawByTheWeights) {
    engine::Random random(5);
    const std::array<double, 4> weights{40, 0, 10, 50};
    std::array<double, 4> totals{};
    for (int k = 0; k < 2000; ++k) {
        const std::vector<std::int64_t> counts = CardSampler::multinomial(random, 1000000, weights);
        ASSERT_EQ(std::accumulate(counts.begin(), counts.end(), std::int64_t{0}), 1000000);
        ASSERT_EQ(counts[1], 0);
        for (std::size_t i = 0; i < counts.size(); ++i) totals[i] += static_cast<double>(counts[i]);
    }
    EXPECT_NEAR(totals[0] / 2e9, 0.4, 1e-4);
    EXPECT_NEAR(totals[2] / 2e9, 0.1, 1e-4);
    EXPECT_EQ(CardSampler::multinomial(random, 10, std::array<double, 2>{0, 0}), (std::vector<std::int64_t>{0, 0}));
}

// Pinned: the sampler reads nothing but the engine's generator, whose sequence is fixed.
TEST(CardSampler, ASeedGivesTheSameCounts) {
    engine::Random random(2027);
    std::vector<std::int64_t> counts = CardSampler::multinomial(random, 450000000, std::array<double, 4>{40, 50, 10, 0});
    EXPECT_EQ(counts, (std::vector<std::int64_t>{180010489, 224992788, 44996723, 0}));
}

}  // namespace
