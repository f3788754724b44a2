#include "engine/audio/TrackSynth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr float kTwoPi = 6.28318530717958647692f;
constexpr std::array<int, 7> kMajor{0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinor{0, 2, 3, 5, 7, 8, 10};
constexpr int kBeatsPerChord = 4;
constexpr float kFadeSeconds = 2.0f;  // in at the start, out at the end: no click either way
constexpr float kPeak = 0.35f;        // under the effects, which the player must hear

// splitmix64: the melody's note for a step, the same on every machine.
std::uint64_t mix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

}  // namespace

TrackSynth::TrackSynth(TrackDesign design, int sampleRate)
    : design_(std::move(design)),
      rate_(static_cast<float>(sampleRate)),
      beatSeconds_(60.0f / design_.tempo),
      length_(static_cast<std::size_t>(std::max(1.0f, std::nearbyint(design_.seconds * rate_)))) {
    if (design_.chords.empty()) design_.chords.push_back(1);
}

float TrackSynth::frequency(int step, int octave) const {
    const auto& scale = design_.minor ? kMinor : kMajor;
    const int semitone = scale[static_cast<std::size_t>(step % 7)] + 12 * (step / 7);
    const int midi = 12 * (octave + 1) + design_.keyRoot + semitone;
    return 440.0f * std::exp2(static_cast<float>(midi - 69) / 12.0f);
}

float TrackSynth::sampleAt(std::size_t index) const {
    const float t = static_cast<float>(index) / rate_;
    const float beats = t / beatSeconds_;
    const auto beat = static_cast<std::size_t>(beats);
    const float inBeat = beats - static_cast<float>(beat);
    const std::size_t chordIndex = (beat / kBeatsPerChord) % design_.chords.size();
    const int root = design_.chords[chordIndex] - 1;  // scale step of the chord's root
    const float inChord = (beats - static_cast<float>(beat / kBeatsPerChord * kBeatsPerChord)) / kBeatsPerChord;

    // Bass: the chord's root, struck on each beat and dying away.
    const float bass = std::sin(kTwoPi * frequency(root, 2) * t) * std::exp(-4.0f * inBeat);
    // Pad: the three chord tones, swelling and settling over the chord.
    const float padEnvelope = std::min(1.0f, inChord * 8.0f) * std::min(1.0f, (1.0f - inChord) * 8.0f);
    float pad = 0.0f;
    for (int tone = 0; tone < 3; ++tone) pad += std::sin(kTwoPi * frequency(root + 2 * tone, 4) * t);
    pad *= padEnvelope / 3.0f;
    // Melody: an eighth note a half beat, a chord tone or a step beside one, now and then a rest.
    const auto eighth = static_cast<std::uint64_t>(beats * 2.0f);
    const float inEighth = beats * 2.0f - static_cast<float>(eighth);
    const std::uint64_t draw = mix(design_.seed ^ (eighth * 0x632be59bd9b4e019ull));
    float melody = 0.0f;
    if (draw % 4 != 0) {
        const int step = root + static_cast<int>((draw >> 8) % 5);
        const float phase = frequency(step, 5) * t;
        const float triangle = 1.0f - 4.0f * std::fabs(phase - std::floor(phase) - 0.5f);
        melody = triangle * std::min(1.0f, inEighth * 40.0f) * std::exp(-3.0f * inEighth);
    }

    const float remaining = static_cast<float>(length_ - std::min(index, length_)) / rate_;
    const float fade = std::min({1.0f, t / kFadeSeconds, remaining / kFadeSeconds});
    return kPeak * fade * (0.45f * bass + 0.3f * pad + 0.25f * melody);
}

void TrackSynth::addTo(float* out, std::size_t from, std::size_t count, float volume) const {
    for (std::size_t i = 0; i < count; ++i) out[i] += sampleAt(from + i) * volume;
}

}  // namespace engine
