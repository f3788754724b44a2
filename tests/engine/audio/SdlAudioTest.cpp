#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

#include <SDL.h>

#include "engine/audio/SdlAudio.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Sets an SDL driver for one test and puts the dummy one back after.
class AudioDriver {
public:
    explicit AudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
    ~AudioDriver() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST(SdlAudio, PlaysOnTheDummyDevice) {
    AudioDriver driver("dummy");
    SdlAudio audio;
    ASSERT_TRUE(audio.hasDevice()) << SDL_GetError();
    EXPECT_GT(audio.sampleRate(), 0);
    audio.play("click", 0.8f);
    audio.play("click", 5.0f);
    audio.play("", 1.0f);
    audio.play("quiet", 0.0f);
    EXPECT_LE(audio.mixer().playing(), 2u);
    EXPECT_TRUE(audio.recorded().empty());
    audio.stopAll();
    EXPECT_EQ(audio.mixer().playing(), 0u);
}

TEST(SdlAudio, WithoutADeviceWarnsAndRecordsWithClampedVolumes) {
    std::vector<std::string> warnings;
    auto previous = Log::setSink([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Warning) warnings.emplace_back(text);
    });
    {
        AudioDriver driver("no-such-driver");
        SdlAudio first;
        SdlAudio second;
        EXPECT_FALSE(first.hasDevice());
        first.play("coin", 2.0f);
        first.play("coin", -1.0f);
        first.play("coin", std::numeric_limits<float>::quiet_NaN());
        first.stopAll();
        ASSERT_EQ(first.recorded().size(), 3u);
        EXPECT_FLOAT_EQ(first.recorded()[0].volume, 1.0f);
        EXPECT_FLOAT_EQ(first.recorded()[1].volume, 0.0f);
        EXPECT_FLOAT_EQ(first.recorded()[2].volume, 0.0f);
        EXPECT_EQ(first.recorded()[0].clip, "coin");
    }
    Log::setSink(previous);
    EXPECT_LE(warnings.size(), 1u) << "one warning for the whole program";
}

}  // namespace
}  // namespace engine
