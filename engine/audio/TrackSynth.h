#pragma once
#include "engine/audio/SoundBank.h"
#include "engine/audio/SoundStream.h"

namespace engine {

// Music made from a track's design: a bass on every beat, a pad holding the chord and a melody
// of eighth notes drawn from the seed. Every sample is computed from its own time alone, so the
// mixer renders each piece as it plays and the track is never held whole (two minutes of float
// samples would be 21 MB).
class TrackSynth final : public SoundStream {
public:
    TrackSynth(TrackDesign design, int sampleRate);

    std::size_t length() const override { return length_; }
    void addTo(float* out, std::size_t from, std::size_t count, float volume) const override;
    float sampleAt(std::size_t index) const;

private:
    // Hz of a scale step (0 = the key's root) in the given octave.
    float frequency(int step, int octave) const;

    TrackDesign design_;
    float rate_;
    float beatSeconds_;
    std::size_t length_;
};

}  // namespace engine
