#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {

// Plays named clips through the engine's audio backend. A muted source, or one that is disabled
// or on a hidden object, plays nothing (the battery saver silences the game by disabling sources).
class AudioSource : public Component {
public:
    std::string clip;
    float volume = 1.0f;  // 0 to 1
    // Whether the clip should repeat. The backends play every clip once today; the flag is kept
    // so the scene's intent is not lost when a backend learns to loop.
    bool loop = false;
    bool mute = false;

    void play();
    // Plays another clip at volume × volumeScale (kept within 0 to 1); one-shots overlap freely.
    void playOneShot(const std::string& oneShotClip, float volumeScale = 1.0f);

    void configure(const nlohmann::json& props, SceneBinding& binding) override;

private:
    void send(const std::string& name, float scaledVolume);
};

}  // namespace engine
