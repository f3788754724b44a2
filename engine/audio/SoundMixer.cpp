/*
 * Keeps a list of playing voices, oldest first, and sums them into the device's buffer on request.
 * Each public method takes the same mutex, so a voice is added, changed or removed between two
 * mixes and not during one.
 */
#include "engine/audio/SoundMixer.h"

#include <algorithm>

namespace engine {

void SoundMixer::add(Samples samples, const Start& start) {
    // An empty sound must stay out: looped, it would keep mix wrapping forever without writing a
    // sample. The negated test also drops a NaN volume.
    if (!samples || samples->length() == 0 || !(start.sourceVolume * start.scale > 0.0f)) return;
    std::lock_guard lock(mutex_);
    voices_.push_back({std::move(samples), start});
    // A burst of hits keeps the newest sounds, and takes room from its own source: the effects
    // never cut off the music.
    if (voices_.size() > maxVoices) {
        // The new voice is already in the list, so the search always finds one. If its source has
        // no other voice, the new one itself goes.
        auto oldest = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.start.source == start.source; });
        voices_.erase(oldest);
    }
}

void SoundMixer::stop(std::uint64_t source) {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [source](const Voice& v) { return v.start.source == source; });
}

void SoundMixer::setSourceVolume(std::uint64_t source, float volume) {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_)
        if (v.start.source == source) v.start.sourceVolume = volume;
}

void SoundMixer::clear() {
    std::lock_guard lock(mutex_);
    voices_.clear();
}

std::size_t SoundMixer::playing() {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

void SoundMixer::mix(float* out, std::size_t count) {
    std::fill(out, out + count, 0.0f);
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        const SoundStream& s = *v.samples;
        const float volume = v.start.sourceVolume * v.start.scale;
        std::size_t written = 0;
        while (written < count) {
            // A looping voice wraps straight back to its first sample: no gap between repeats.
            if (v.position >= s.length()) {
                if (!v.start.loop) break;
                v.position = 0;
            }
            // Takes what fits in the buffer or is left of the sound. With 100 samples, position 90
            // and 30 wanted, a loop adds 10, wraps, then adds 20.
            std::size_t n = std::min(count - written, s.length() - v.position);
            s.addTo(out + written, v.position, n, volume);
            v.position += n;
            written += n;
        }
    }
    std::erase_if(voices_, [](const Voice& v) { return !v.start.loop && v.position >= v.samples->length(); });
    for (std::size_t i = 0; i < count; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace engine
