#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class AudioSource;
}

// Plays the game's named sound effects on its own audio source, each at its own loudness
// relative to the source's volume. Every sound of the game goes through playSound.
class SoundManager : public engine::Component {
public:
    // The scene holds one; a SoundManager created later replaces an earlier one.
    static SoundManager* Instance;

    // The effects source: the AudioSource on this object.
    engine::AudioSource* audioSource = nullptr;
    // The scene's effects source; nullptr without a SoundManager.
    static engine::AudioSource* source() { return Instance != nullptr ? Instance->audioSource : nullptr; }

    ~SoundManager() override;
    void awake() override;
    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;

    // The clip of each sound, by the sound's clip field (gen_coin, hit_crit, …): scene values,
    // each its field's name until the scene sets it.
    std::map<std::string, std::string, std::less<>> clips;

    SoundManager();

    // Plays the named sound once, unless sounds are switched off. An unknown name plays nothing
    // (one warning per name).
    void playSound(const std::string& soundType);
    // The same from anywhere; nothing without a SoundManager (record tests, tools).
    static void play(const std::string& soundType);
    // The clips of the scene's SoundManager, each once: the sound data must design them all.
    std::vector<std::string> clipNames() const;

private:
    std::set<std::string> warnedNames_;
};

// The sound and music managers need an AudioSource of their own on a top-level object: the intro
// and the battery saver hide the camera, the canvas and the safe area, and a hidden source is
// silent. Fails the scene's load otherwise.
void requireTopLevelAudioSource(const engine::Component& manager, engine::SceneBinding& binding);
