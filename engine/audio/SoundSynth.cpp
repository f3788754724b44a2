/*
 * Builds an effect's samples from a voice, which is either given or derived from the clip name's
 * hash. The same hash seeds the noise when only a name is given, so equal names and rates repeat
 * the same sound.
 */
#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kTwoPi = 6.28318530717958647692f;
constexpr float kPeak = 0.5f;           // leaves room for a few sounds at once
constexpr float kAttackSeconds = 0.005f;

// A fraction 0..1 from `bits` bits of the hash starting at `shift`.
float fraction(std::uint64_t h, int shift, int bits) {
    // With 12 bits the mask is 4095, so both 0 and 1 can be reached. bits must be from 1 to 63.
    std::uint64_t mask = (1ull << bits) - 1;
    return static_cast<float>((h >> shift) & mask) / static_cast<float>(mask);
}

}  // namespace

std::uint64_t SoundSynth::nameHash(const std::string& text) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

SoundSynth::Voice SoundSynth::voiceFor(const std::string& clip) {
    std::uint64_t h = nameHash(clip);
    Voice v;
    // Wave, pitch, glide and length each draw on separate bits of the hash, so one does not fix
    // another. The glide lands between -0.75 and 0.75 octaves.
    v.wave = static_cast<Wave>((h >> 60) % 5);
    // Two octaves up from A3: low enough not to shriek, high enough for small speakers.
    v.frequency = 220.0f * std::exp2(fraction(h, 0, 12) * 2.0f);
    v.glide = (fraction(h, 12, 10) - 0.5f) * 1.5f;
    v.seconds = minSeconds + fraction(h, 22, 12) * (maxSeconds - minSeconds);
    return v;
}

std::vector<float> SoundSynth::synthesize(const std::string& clip, int sampleRate) {
    return synthesize(voiceFor(clip), nameHash(clip), sampleRate);
}

std::vector<float> SoundSynth::synthesize(const Voice& voice, std::uint64_t noiseSeed, int sampleRate) {
    const float rate = static_cast<float>(sampleRate);
    const std::size_t count = static_cast<std::size_t>(std::max(1.0f, std::nearbyint(voice.seconds * rate)));
    std::vector<float> samples(count);
    // The xorshift below would stay at zero forever if it started there, so the lowest bit is
    // forced on.
    std::uint64_t noise = noiseSeed | 1u;
    float phase = 0.0f;  // in turns
    for (std::size_t i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / rate;
        float progress = static_cast<float>(i) / static_cast<float>(count);
        const bool second = voice.secondFrequency > 0.0f && t >= voice.secondAt;
        // Adding up the phase keeps the wave continuous while the pitch glides or jumps to the
        // second note. The glide runs over the whole sound: 220 Hz with a glide of 1 nears 440 Hz
        // at the end.
        phase += (second ? voice.secondFrequency : voice.frequency) * std::exp2(voice.glide * progress) / rate;
        phase -= std::floor(phase);
        float wave = 0.0f;
        switch (voice.wave) {
            case Wave::Sine: wave = std::sin(kTwoPi * phase); break;
            case Wave::Square: wave = phase < 0.5f ? 0.6f : -0.6f; break;
            case Wave::Triangle: wave = 1.0f - 4.0f * std::fabs(phase - 0.5f); break;
            case Wave::Saw: wave = (2.0f * phase - 1.0f) * 0.7f; break;
            case Wave::Noise:
                noise ^= noise << 13;
                noise ^= noise >> 7;
                noise ^= noise << 17;
                // The top 24 bits give 0 to just under 2 after the division, hence -1 to just
                // under 1.
                wave = static_cast<float>(noise >> 40) / static_cast<float>(1ull << 23) - 1.0f;
                break;
        }
        // A quick rise against clicks, then a fall that reaches silence exactly at the end.
        float attack = std::min(1.0f, t / kAttackSeconds);
        float remaining = 1.0f - progress;
        samples[i] = kPeak * wave * attack * remaining * remaining;
    }
    return samples;
}

}  // namespace engine
