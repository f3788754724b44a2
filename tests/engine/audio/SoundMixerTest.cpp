#include <gtest/gtest.h>

#include "engine/audio/SoundMixer.h"

namespace engine {
namespace {

SoundMixer::Samples constant(float value, std::size_t count) {
    return std::make_shared<const std::vector<float>>(count, value);
}

TEST(SoundMixer, AddsVoicesByVolumeClipsAndDropsFinishedOnes) {
    SoundMixer mixer;
    mixer.add(constant(0.5f, 4), 0.5f);
    mixer.add(constant(0.2f, 2), 1.0f);
    std::vector<float> out(3, 9.0f);
    mixer.mix(out.data(), out.size());
    EXPECT_FLOAT_EQ(out[0], 0.45f);
    EXPECT_FLOAT_EQ(out[1], 0.45f);
    EXPECT_FLOAT_EQ(out[2], 0.25f);
    EXPECT_EQ(mixer.playing(), 1u);
    mixer.mix(out.data(), out.size());
    EXPECT_FLOAT_EQ(out[0], 0.25f);
    EXPECT_FLOAT_EQ(out[1], 0.0f) << "silence after the end";
    EXPECT_EQ(mixer.playing(), 0u);

    for (int i = 0; i < 4; ++i) mixer.add(constant(0.9f, 2), 1.0f);
    mixer.mix(out.data(), out.size());
    EXPECT_FLOAT_EQ(out[0], 1.0f);
}

TEST(SoundMixer, IgnoresSilentSoundsKeepsTheNewestAndClears) {
    SoundMixer mixer;
    mixer.add(constant(0.5f, 4), 0.0f);
    mixer.add(nullptr, 1.0f);
    mixer.add(constant(0.5f, 0), 1.0f);
    EXPECT_EQ(mixer.playing(), 0u);
    for (std::size_t i = 0; i < SoundMixer::maxVoices + 5; ++i) mixer.add(constant(0.01f, 4), 1.0f);
    EXPECT_EQ(mixer.playing(), SoundMixer::maxVoices);
    mixer.clear();
    EXPECT_EQ(mixer.playing(), 0u);
}

}  // namespace
}  // namespace engine
