#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/SoundStream.h"

namespace engine {

// Mixes playing sounds for the audio device. The game thread adds sounds; the device's thread
// pulls mixed samples. They share only the voice list, under a mutex that a mix holds for the
// few microseconds it takes.
//
// Every voice belongs to the audio source that played it, so a source stops or turns down its
// own voices and nobody else's. A voice's volume is its source's volume times its own scale,
// which may be above 1 (a loud effect on a quiet source); only the final mix is clipped.
class SoundMixer {
public:
    using Samples = std::shared_ptr<const SoundStream>;
    static constexpr std::size_t maxVoices = 24;

    struct Start {
        std::uint64_t source = 0;
        float sourceVolume = 1.0f;
        float scale = 1.0f;
        bool loop = false;
    };

    // Game thread.
    void add(Samples samples, const Start& start);
    void stop(std::uint64_t source);
    void setSourceVolume(std::uint64_t source, float volume);
    void clear();
    std::size_t playing();

    // Device thread: fills `out` with the mix (silence when nothing plays), clipped to -1..1.
    void mix(float* out, std::size_t count);

private:
    struct Voice {
        Samples samples;
        Start start;
        std::size_t position = 0;
    };
    std::mutex mutex_;
    std::vector<Voice> voices_;
};

}  // namespace engine
