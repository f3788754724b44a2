#include "engine/world/AudioSource.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/PropertyReader.h"

namespace engine {

void AudioSource::play() { send(clip, volume); }

void AudioSource::playOneShot(const std::string& oneShotClip, float volumeScale) { send(oneShotClip, volume * volumeScale); }

void AudioSource::send(const std::string& name, float scaledVolume) {
    if (mute || name.empty() || !isActiveAndEnabled()) return;
    engine().audio().play(name, std::clamp(scaledVolume, 0.0f, 1.0f));
}

void AudioSource::configure(const nlohmann::json& props, SceneBinding& binding) {
    PropertyReader in(props, binding);
    in.read("clip", clip);
    in.read("volume", volume, PropertyReader::Range::UnitInterval);
    in.read("loop", loop);
    in.read("mute", mute);
    in.finish();
}

}  // namespace engine
