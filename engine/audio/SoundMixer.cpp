#include "engine/audio/SoundMixer.h"

#include <algorithm>

namespace engine {

void SoundMixer::add(Samples samples, float volume) {
    if (!samples || samples->empty() || !(volume > 0.0f)) return;
    std::lock_guard lock(mutex_);
    voices_.push_back({std::move(samples), volume});
    // A burst of hits keeps the newest sounds.
    if (voices_.size() > maxVoices) voices_.erase(voices_.begin());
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
        const auto& s = *v.samples;
        std::size_t n = std::min(count, s.size() - v.position);
        for (std::size_t i = 0; i < n; ++i) out[i] += s[v.position + i] * v.volume;
        v.position += n;
    }
    std::erase_if(voices_, [](const Voice& v) { return v.position >= v.samples->size(); });
    for (std::size_t i = 0; i < count; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace engine
