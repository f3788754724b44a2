/*
 * Feeds a SoundMixer short sounds of known values and checks the mixed output, so each expected
 * number is a small sum. There is no device here: playback moves on only when a test calls mix.
 * The braces after a sound hold its source, the source's volume, a scale and whether it loops.
 */
#include <gtest/gtest.h>

#include "engine/audio/SoundMixer.h"

namespace engine {
namespace {

SoundMixer::Samples constant(float value, std::size_t count) {
    return StoredSound::of(std::vector<float>(count, value));
}

TEST(SoundMixer, AddsVoicesByVolumeClipsAndDropsFinishedOnes) {
    SoundMixer mixer;
    mixer.add(constant(0.5f, 4), {1, 0.5f});
    mixer.add(constant(0.2f, 2), {1, 1.0f});
    // The 9.0 filler would show in the results if mix added to the buffer instead of overwriting
    // it.
    std::vector<float> out(3, 9.0f);
    mixer.mix(out.data(), out.size());
    // 0.5 * 0.5 + 0.2 * 1.0 = 0.45 while both sounds last. The second has two samples, so the
    // third output is 0.25 from the first sound alone.
    EXPECT_FLOAT_EQ(out[0], 0.45f);
    EXPECT_FLOAT_EQ(out[1], 0.45f);
    EXPECT_FLOAT_EQ(out[2], 0.25f);
    EXPECT_EQ(mixer.playing(), 1u);
    mixer.mix(out.data(), out.size());
    // One of the first sound's four samples is left. It fills out[0], and the voice is dropped in
    // the same mix.
    EXPECT_FLOAT_EQ(out[0], 0.25f);
    EXPECT_FLOAT_EQ(out[1], 0.0f) << "silence after the end";
    EXPECT_EQ(mixer.playing(), 0u);

    for (int i = 0; i < 4; ++i) mixer.add(constant(0.9f, 2), {1, 1.0f});
    mixer.mix(out.data(), out.size());
    // Four voices of 0.9 add up to 3.6, which is clipped to 1.0.
    EXPECT_FLOAT_EQ(out[0], 1.0f);
}

TEST(SoundMixer, IgnoresSilentSoundsKeepsTheNewestAndClears) {
    SoundMixer mixer;
    // Zero volume, a null sound and a sound without samples are each turned away before they take
    // a voice.
    mixer.add(constant(0.5f, 4), {1, 0.0f});
    mixer.add(nullptr, {1, 1.0f});
    mixer.add(constant(0.5f, 0), {1, 1.0f});
    EXPECT_EQ(mixer.playing(), 0u);
    for (std::size_t i = 0; i < SoundMixer::maxVoices + 5; ++i) mixer.add(constant(0.01f, 4), {1, 1.0f});
    EXPECT_EQ(mixer.playing(), SoundMixer::maxVoices);
    mixer.clear();
    EXPECT_EQ(mixer.playing(), 0u);
}

TEST(SoundMixer, StopEndsOnlyThatSourcesVoicesOneShotsAndLoopsAlike) {
    SoundMixer mixer;
    mixer.add(constant(0.1f, 8), {1});
    mixer.add(constant(0.2f, 8), {1, 1.0f, 1.0f, true});
    mixer.add(constant(0.4f, 8), {2});
    mixer.stop(1);
    std::vector<float> out(2);
    mixer.mix(out.data(), out.size());
    // Either voice of source 1 would raise this to 0.5 or 0.6 if it were still playing.
    EXPECT_FLOAT_EQ(out[0], 0.4f);
    EXPECT_EQ(mixer.playing(), 1u);
}

TEST(SoundMixer, ALoopRepeatsWithoutAGapUntilStopped) {
    SoundMixer mixer;
    auto ramp = StoredSound::of({0.1f, 0.2f, 0.3f});
    mixer.add(ramp, {7, 1.0f, 1.0f, true});
    // Seven samples are two rounds of the three-sample loop and one more, so the next mix has to
    // begin at 0.2.
    std::vector<float> out(7);
    mixer.mix(out.data(), out.size());
    EXPECT_EQ(out, (std::vector<float>{0.1f, 0.2f, 0.3f, 0.1f, 0.2f, 0.3f, 0.1f}));
    mixer.mix(out.data(), 2);
    EXPECT_FLOAT_EQ(out[0], 0.2f) << "the next mix goes on where the last one stopped";
    mixer.stop(7);
    EXPECT_EQ(mixer.playing(), 0u);
}

TEST(SoundMixer, AVoiceFollowsItsSourcesVolumeAndScalesAboveOneBeforeTheFinalClip) {
    SoundMixer mixer;
    mixer.add(constant(0.1f, 8), {1, 0.5f, 3.0f});  // a loud effect on a quiet source
    mixer.add(constant(0.1f, 8), {2, 0.5f, 1.0f});
    std::vector<float> out(1);
    mixer.mix(out.data(), 1);
    // Sample, source volume and scale multiply: 0.1 * 0.5 * 3 = 0.15, and 0.1 * 0.5 * 1 = 0.05.
    EXPECT_FLOAT_EQ(out[0], 0.15f + 0.05f);
    mixer.setSourceVolume(1, 1.0f);
    mixer.mix(out.data(), 1);
    EXPECT_FLOAT_EQ(out[0], 0.3f + 0.05f) << "only source 1's voice got louder";
    mixer.setSourceVolume(2, 1.0f);
    mixer.add(constant(0.9f, 8), {2, 1.0f, 3.0f});
    mixer.mix(out.data(), 1);
    // The unclipped sum is 0.3 + 0.1 + 2.7 = 3.1.
    EXPECT_FLOAT_EQ(out[0], 1.0f) << "the mix stays clipped";
}

TEST(SoundMixer, ABurstOfEffectsTakesRoomFromItsOwnSourceNotTheMusic) {
    SoundMixer mixer;
    mixer.add(constant(0.5f, 64), {1});  // the music
    // These samples are zero but their volume is not, so they take voices without changing the
    // sum. If the oldest voice of all had made room, the output would be 0 instead of 0.5.
    for (std::size_t i = 0; i < SoundMixer::maxVoices + 5; ++i) mixer.add(constant(0.0f, 64), {2});
    EXPECT_EQ(mixer.playing(), SoundMixer::maxVoices);
    std::vector<float> out(1);
    mixer.mix(out.data(), 1);
    EXPECT_FLOAT_EQ(out[0], 0.5f);
}

}  // namespace
}  // namespace engine
