#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioSource;
}

// Plays the background music on its own audio source: a shuffle in which no track repeats
// until every track has played, except that the intro and the tutorial's welcome step each
// play a fixed track. One end-of-track wait runs at a time; it leads to the next track.
class MusicManager : public engine::Component {
public:
    using AudioCallback = std::function<void()>;
    // The fixed tracks: indexes into the tracks not yet played.
    static constexpr std::size_t kIntroTrack = 7;
    static constexpr std::size_t kWelcomeTrack = 5;
    static constexpr std::size_t kFewestTracks = 8;
    static constexpr float kTrackVolumeScale = 0.75f;

    // The scene holds one; a MusicManager created later replaces an earlier one.
    static MusicManager* Instance;

    engine::AudioSource* audioSource = nullptr;  // the AudioSource on this object
    // The scene's music source; nullptr without a MusicManager.
    static engine::AudioSource* source() { return Instance != nullptr ? Instance->audioSource : nullptr; }
    std::vector<std::string> listAllSongs;
    std::vector<std::string> listSongsNotPlayedYet;
    int co = 0;  // the running end-of-track wait's routine id, 0 for none

    ~MusicManager() override;
    void awake() override;
    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;

    // Stops the music and, when music is on, starts the next track.
    void playMusic();
    // The music source follows the record's music choice: off, stopped and disabled; on, enabled
    // with the next track. Nothing without a MusicManager.
    static void applyMusicSetting();
    // Plays the clip once and calls back once its length has passed; replaces any earlier wait.
    void PlaySoundWithCallback(const std::string& clip, AudioCallback callback);
    // Waits `seconds` of real time, then calls back.
    engine::Routine DelayedCallback(float seconds, AudioCallback callback);
    // Every track's end: the next one.
    void AudioFinished();

private:
    // The track at a fixed index, or the drawn one (with a warning) when the list is shorter.
    const std::string& fixedTrack(std::size_t index, std::size_t drawn) const;

    // Its own generator, so the battle's random sequence does not depend on the music.
    engine::Random random_;
};
