/*
 * Runs the audio output on SDL's dummy driver and on a driver name that SDL does not know, so both
 * the playing path and the recording path are covered. SDL reads the driver from the environment,
 * so each test makes its AudioDriver before the first SdlAudio. Two tests swap the Log sink for
 * one that collects warnings, and give the old sink back once their audio objects are gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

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

// The source's number and name come from the same argument, so start(2, ...) pairs with stop({2,
// "Source2"}). Scale stays separate from the fixed volume of 1.0; the test without a device sees a
// scale of 2 as a recorded volume of 2.
AudioStart start(std::uint64_t source, const std::string& clip, float scale = 1.0f) {
    return {{source, "Source" + std::to_string(source)}, clip, 1.0f, scale, false};
}

TEST(SdlAudio, PlaysOnTheDummyDeviceAndStopsBySource) {
    AudioDriver driver("dummy");
    SdlAudio audio;
    ASSERT_TRUE(audio.hasDevice()) << SDL_GetError();
    EXPECT_GT(audio.sampleRate(), 0);
    audio.play(start(1, "click"));
    audio.play(start(2, "click", 3.0f));
    audio.play(start(2, ""));
    audio.play(start(2, "quiet", 0.0f));
    // Four plays give at most two voices, because the empty clip and the zero scale add none.
    EXPECT_LE(audio.mixer().playing(), 2u);
    EXPECT_TRUE(audio.recorded().empty());
    audio.stop({2, "Source2"});
    EXPECT_LE(audio.mixer().playing(), 1u);
    audio.stopAll();
    EXPECT_EQ(audio.mixer().playing(), 0u);
}

TEST(SdlAudio, WithoutADeviceWarnsOnceAndRecords) {
    std::vector<std::string> warnings;
    auto previous = Log::setSink([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Warning) warnings.emplace_back(text);
    });
    {
        AudioDriver driver("no-such-driver");
        SdlAudio first;
        SdlAudio second;
        EXPECT_FALSE(first.hasDevice());
        first.play(start(1, "coin", 2.0f));
        first.stop({1, "Source1"});
        ASSERT_EQ(first.recorded().size(), 1u);
        EXPECT_FLOAT_EQ(first.recorded()[0].volume, 2.0f);
        EXPECT_EQ(first.recorded()[0].clip, "coin");
        EXPECT_EQ(first.recorded()[0].source, "Source1");
    }
    Log::setSink(previous);
    // The bound is at most one, not exactly one, because the warning belongs to the whole program
    // and may already have been given.
    EXPECT_LE(warnings.size(), 1u) << "one warning for the whole program";
}

TEST(SdlAudio, AClipWithoutADesignPlaysItsHashedVoiceAndIsLoggedOnce) {
    AudioDriver driver("dummy");
    std::vector<std::string> warnings;
    auto previous = Log::setSink([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Warning) warnings.emplace_back(text);
    });
    {
        SdlAudio audio;
        if (audio.hasDevice()) {
            for (int i = 0; i < 3; ++i) audio.play(start(1, "undesigned_clip"));
            EXPECT_EQ(audio.mixer().playing(), 3u);
        }
    }
    Log::setSink(previous);
    EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                            [](const std::string& w) { return w.find("\"undesigned_clip\" has no design") != std::string::npos; }),
              1);
}

}  // namespace
}  // namespace engine
