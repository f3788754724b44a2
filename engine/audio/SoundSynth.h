#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Makes the short sound of an effect clip. Designed clips come from data/sounds.json; for any
// other name the name alone decides pitch, wave shape, pitch glide and length (0.05 to 0.4 s), so
// a clip always sounds the same and different clips sound different.
class SoundSynth {
public:
    enum class Wave { Sine, Square, Triangle, Saw, Noise };
    struct Voice {
        Wave wave;
        float frequency;     // Hz at the start
        float glide;         // octaves up (or down) over the sound
        float seconds;       // length
        float secondFrequency = 0.0f;  // Hz of a second note, 0 for none
        float secondAt = 0.0f;         // seconds in when the second note starts
    };

    static constexpr float minSeconds = 0.05f;
    static constexpr float maxSeconds = 0.4f;

    // The voice a name's hash makes, for a clip without a design.
    static Voice voiceFor(const std::string& clip);
    // FNV-1a of the name: stable across runs and machines, unlike std::hash.
    static std::uint64_t nameHash(const std::string& text);
    // Mono samples in -1..1 at `sampleRate`, rising and fading so that they start and end silent.
    static std::vector<float> synthesize(const std::string& clip, int sampleRate);
    static std::vector<float> synthesize(const Voice& voice, std::uint64_t noiseSeed, int sampleRate);
};

}  // namespace engine
