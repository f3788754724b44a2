#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Makes a short sound for a clip name while the game ships no sound files. The name alone
// decides pitch, wave shape, pitch glide and length (0.05 to 0.4 s), so a clip always sounds
// the same and different clips sound different.
class SoundSynth {
public:
    enum class Wave { Sine, Square, Triangle, Saw, Noise };
    struct Voice {
        Wave wave;
        float frequency;     // Hz at the start
        float glide;         // octaves up (or down) over the sound
        float seconds;       // length
    };

    static constexpr float minSeconds = 0.05f;
    static constexpr float maxSeconds = 0.4f;

    static Voice voiceFor(const std::string& clip);
    // Mono samples in -1..1 at `sampleRate`, rising and fading so that they start and end silent.
    static std::vector<float> synthesize(const std::string& clip, int sampleRate);
    static std::vector<float> synthesize(const Voice& voice, std::uint64_t noiseSeed, int sampleRate);
};

}  // namespace engine
