/*
 * Checks what a sound source passes on to the audio backend. The fixture swaps in a recording
 * backend, so a test plays or stops sounds on a source and then reads the lists of played and
 * stopped entries. Sources are told apart by the name of their object.
 */
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/world/AudioSource.h"
#include "tests/engine/world/WorldTestFixture.h"

using engine::AudioSource;

namespace {

class AudioSourceTest : public WorldTest {
protected:
    void SetUp() override {
        auto recording = std::make_unique<engine::RecordingAudio>();
        // Kept because the next line moves ownership to the engine; it stays good only as long as
        // the engine keeps this backend.
        audio = recording.get();
        engine.setAudio(std::move(recording));
        source = &place("SoundManager", {}).addComponent<AudioSource>();
        source->clip = "gen_coin";
        source->volume = 0.8f;
    }
    engine::RecordingAudio* audio = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, PlayAndOneShotsReachTheBackendWithSourceAndVolume) {
    // Set so that the one-shots below can show they ignore it.
    source->loop = true;
    source->play();
    source->playOneShot("enemy_death", 0.5f);
    source->playOneShot("enemy_death", 3.0f);  // not clamped: the source's volume times three
    source->playOneShot("hit_crit", std::numeric_limits<float>::quiet_NaN());
    source->playOneShot("hit_crit", -2.0f);
    // NaN and negative scales still reach the backend, at volume 0, so there are five entries.
    // ASSERT stops the test here, since the lines below index into the list.
    ASSERT_EQ(audio->played.size(), 5u);
    EXPECT_EQ(audio->played[0].source, "SoundManager");
    EXPECT_EQ(audio->played[0].clip, "gen_coin");
    EXPECT_TRUE(audio->played[0].loop);
    EXPECT_FLOAT_EQ(audio->played[0].volume, 0.8f);
    EXPECT_FALSE(audio->played[1].loop) << "a one-shot never loops";
    EXPECT_FLOAT_EQ(audio->played[1].volume, 0.4f);
    EXPECT_FLOAT_EQ(audio->played[2].volume, 2.4f);
    EXPECT_FLOAT_EQ(audio->played[3].volume, 0.0f);
    EXPECT_FLOAT_EQ(audio->played[4].volume, 0.0f);
}

TEST_F(AudioSourceTest, StopDisableAndHideStopThisSourceOnly) {
    auto& other = place("MusicManager", {}).addComponent<AudioSource>();
    source->stop();
    source->setEnabled(false);
    source->setEnabled(true);
    source->gameObject().setActive(false);
    // One entry each for stop(), disabling and hiding; enabling again adds none. No sound had been
    // started, so the stop is passed on regardless.
    EXPECT_EQ(audio->stopped, (std::vector<std::string>{"SoundManager", "SoundManager", "SoundManager"}));
    other.stop();
    EXPECT_EQ(audio->stopped.back(), "MusicManager");
}

TEST_F(AudioSourceTest, SilentSourcesPlayNothing) {
    // Each step silences the source in one way, namely mute, disabled, hidden and no clip, and
    // undoes the step before, so each refusal has a single cause. Showing the source again must
    // not start it either.
    source->mute = true;
    source->play();
    source->mute = false;
    source->setEnabled(false);
    source->playOneShot("gen_chest");
    source->setEnabled(true);
    source->gameObject().setActive(false);
    source->play();
    source->gameObject().setActive(true);
    source->clip.clear();
    source->play();
    EXPECT_TRUE(audio->played.empty());
}

}  // namespace
