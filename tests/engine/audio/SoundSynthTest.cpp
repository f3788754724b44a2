/*
 * Synthesizes clips from their names alone and checks the samples: length, loudness, quiet ends
 * and repeatability. The parameterized test runs the same checks for each listed name, and the
 * last test compares names and sample rates.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/SoundSynth.h"

namespace engine {
namespace {

constexpr int kRate = 44100;

// Looks at the half-open range from..to, cut to the vector's size. An empty range gives 0.
float peak(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    float p = 0.0f;
    for (std::size_t i = from; i < to && i < samples.size(); ++i) p = std::max(p, std::fabs(samples[i]));
    return p;
}

class SynthClips : public ::testing::TestWithParam<const char*> {};

TEST_P(SynthClips, AreAudibleShortAndStartAndEndSilent) {
    auto samples = SoundSynth::synthesize(GetParam(), kRate);
    float seconds = static_cast<float>(samples.size()) / kRate;
    EXPECT_GE(seconds, SoundSynth::minSeconds - 1e-3f);
    EXPECT_LE(seconds, SoundSynth::maxSeconds + 1e-3f);
    // One sample of tolerance covers the rounding of the length to whole samples.
    EXPECT_NEAR(seconds, SoundSynth::voiceFor(GetParam()).seconds, 1.0f / kRate);
    EXPECT_GT(peak(samples, 0, samples.size()), 0.05f);
    EXPECT_LE(peak(samples, 0, samples.size()), 1.0f);
    EXPECT_LT(std::fabs(samples.front()), 0.01f);
    // Twenty samples are about 0.45 ms at this rate. A clip that ended at a higher level would
    // stop with a click.
    EXPECT_LT(peak(samples, samples.size() - 20, samples.size()), 0.01f);
    EXPECT_EQ(samples, SoundSynth::synthesize(GetParam(), kRate)) << "the same name always sounds the same";
}

// Enough names to meet every wave shape.
INSTANTIATE_TEST_SUITE_P(Names, SynthClips,
                         ::testing::Values("click", "towerShot", "enemyDie", "coin", "levelUp", "a", "wave_start",
                                           "boss", "error", "gem", "spell_fire", "x"));

TEST(SoundSynth, DifferentNamesMakeDifferentSoundsAndTheLengthFollowsTheRate) {
    EXPECT_NE(SoundSynth::synthesize("click", kRate), SoundSynth::synthesize("coin", kRate));
    auto at22k = SoundSynth::synthesize("click", 22050);
    auto at44k = SoundSynth::synthesize("click", kRate);
    // Twice the rate gives twice the samples for the same duration; the tolerance allows for
    // rounding.
    EXPECT_NEAR(static_cast<double>(at44k.size()) / static_cast<double>(at22k.size()), 2.0, 0.01);
}

}  // namespace
}  // namespace engine
