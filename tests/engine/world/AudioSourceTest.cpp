#include <memory>

#include "engine/world/AudioSource.h"
#include "tests/engine/world/WorldTestFixture.h"

using engine::AudioSource;

namespace {

class AudioSourceTest : public WorldTest {
protected:
    void SetUp() override {
        auto recording = std::make_unique<engine::RecordingAudio>();
        audio = recording.get();
        engine.setAudio(std::move(recording));
        source = &place("SoundManager", {}).addComponent<AudioSource>();
        source->clip = "gen_coin";
        source->volume = 0.8f;
    }
    engine::RecordingAudio* audio = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, PlayAndOneShotsReachTheBackendWithTheirVolume) {
    source->play();
    source->playOneShot("enemy_death", 0.5f);
    source->playOneShot("hit_crit", 3.0f);  // kept within full volume
    ASSERT_EQ(audio->played.size(), 3u);
    EXPECT_EQ(audio->played[0].clip, "gen_coin");
    EXPECT_FLOAT_EQ(audio->played[0].volume, 0.8f);
    EXPECT_EQ(audio->played[1].clip, "enemy_death");
    EXPECT_FLOAT_EQ(audio->played[1].volume, 0.4f);
    EXPECT_FLOAT_EQ(audio->played[2].volume, 1.0f);
}

TEST_F(AudioSourceTest, SilentSourcesPlayNothing) {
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
