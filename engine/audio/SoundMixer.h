#pragma once
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

// Mixes playing sounds for the audio device. The game thread adds sounds; the device's thread
// pulls mixed samples. They share only the voice list, under a mutex that a mix holds for the
// few microseconds it takes.
class SoundMixer {
public:
    using Samples = std::shared_ptr<const std::vector<float>>;
    static constexpr std::size_t maxVoices = 24;

    // Game thread.
    void add(Samples samples, float volume);
    void clear();
    std::size_t playing();

    // Device thread: fills `out` with the mix (silence when nothing plays), clipped to -1..1.
    void mix(float* out, std::size_t count);

private:
    struct Voice {
        Samples samples;
        float volume;
        std::size_t position = 0;
    };
    std::mutex mutex_;
    std::vector<Voice> voices_;
};

}  // namespace engine
