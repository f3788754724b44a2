#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Renderer.h"

namespace engine {

// Plays named clips through the engine's audio backend. A muted source, or one that is disabled
// or on a hidden object, plays nothing, and disabling or hiding it stops what it plays (the
// battery saver silences the game by disabling sources). Each source owns its voices: stop()
// ends this source's sounds, one-shots included, and no other source's.
class AudioSource : public Component {
public:
    AudioSource();

    std::string clip;
    float volume = 1.0f;  // 0 to 1; change it with setVolume while sounds play
    bool loop = false;    // play() repeats the clip without a gap until stopped, disabled or hidden
    bool mute = false;

    void play();
    // Plays another clip once at volume × volumeScale; the scale may exceed 1 (a loud effect on
    // a quiet source), so only the mix is clipped. One-shots overlap freely.
    void playOneShot(const std::string& oneShotClip, float volumeScale = 1.0f);
    void stop();
    // Sets the volume; the sounds this source is playing follow it.
    void setVolume(float newVolume);

    void onDisable() override;
    void configure(const nlohmann::json& props, SceneBinding& binding) override;

private:
    AudioOwner owner() const;
    void send(const std::string& name, float scale, bool looping);

    std::uint64_t id_;
};

}  // namespace engine
