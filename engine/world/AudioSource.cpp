/*
 * Sends play, stop and volume requests to the engine's audio backend, each tagged with this
 * source's owner record. Both play calls go through send(), which decides whether anything sounds
 * at all; the source itself keeps no record of what is playing.
 */
#include "engine/world/AudioSource.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/PropertyReader.h"

namespace engine {
namespace {

std::uint64_t nextSourceId() {
    // Ids start at 1 and rise by one; the atomic counter keeps them distinct even if sources are
    // created on several threads.
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

// A volume or scale the backend can trust: finite and not negative, with no upper clamp.
float audible(float value) { return std::isfinite(value) ? std::max(value, 0.0f) : 0.0f; }

}  // namespace

AudioSource::AudioSource() : id_(nextSourceId()) {}

AudioOwner AudioSource::owner() const { return {id_, gameObject().name()}; }

void AudioSource::play() { send(clip, 1.0f, loop); }

void AudioSource::playOneShot(const std::string& oneShotClip, float volumeScale) { send(oneShotClip, volumeScale, false); }

void AudioSource::send(const std::string& name, float scale, bool looping) {
    if (mute || name.empty() || !isActiveAndEnabled()) return;
    // volume is a public field, so it is limited again here, while scale has no upper limit: 0.5
    // with a scale of 3 goes out as 0.5 and 3.
    engine().audio().play({owner(), name, std::clamp(audible(volume), 0.0f, 1.0f), audible(scale), looping});
}

void AudioSource::stop() { engine().audio().stop(owner()); }

void AudioSource::setVolume(float newVolume) {
    volume = std::clamp(audible(newVolume), 0.0f, 1.0f);
    engine().audio().setSourceVolume(owner(), volume);
}

void AudioSource::onDisable() { stop(); }

void AudioSource::configure(const nlohmann::json& props, SceneBinding& binding) {
    PropertyReader in(props, binding);
    in.read("clip", clip);
    in.read("volume", volume, PropertyReader::Range::UnitInterval);
    in.read("loop", loop);
    in.read("mute", mute);
    in.finish();
}

}  // namespace engine
