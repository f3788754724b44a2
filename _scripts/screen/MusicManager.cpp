/*
 * Keeps background music running as a loop: playMusic picks a track, PlaySoundWithCallback starts
 * it together with a routine that waits out the clip's length, and AudioFinished leads back to
 * playMusic. The loop's state is the list of tracks left in the current round and co, the id of
 * the pending wait. configure must have filled the lists and awake set the source before a track
 * can sound.
 */
#include "_scripts/screen/MusicManager.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/SoundManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PropertyReader.h"
#include "engine/world/AudioSource.h"

MusicManager* MusicManager::Instance = nullptr;

namespace {

std::vector<std::string> readTrackList(engine::PropertyReader& in, const char* key) {
    const nlohmann::json* list = in.take(key);
    std::vector<std::string> tracks;
    // The loop below dereferences list, so it relies on fail not returning here.
    if (list == nullptr || !list->is_array()) in.fail(key, "must be a list of track names");
    for (const nlohmann::json& name : *list) {
        if (!name.is_string() || name.get<std::string>().empty()) in.fail(key, "holds a track name that is not a text: " + name.dump());
        tracks.push_back(name.get<std::string>());
    }
    if (tracks.size() < MusicManager::kFewestTracks)
        in.fail(key, "must list at least " + std::to_string(MusicManager::kFewestTracks) +
                         " tracks (the intro and the welcome play fixed ones), found " + std::to_string(tracks.size()));
    return tracks;
}

bool shown(const engine::GameObject* object) { return object != nullptr && object->activeInHierarchy(); }

}  // namespace

MusicManager::~MusicManager() {
    // A newer manager may already have taken Instance; only its present holder clears it.
    if (Instance == this) Instance = nullptr;
}

void MusicManager::awake() {
    Instance = this;
    random_.setSeed(engine().random.seed());
    audioSource = gameObject().getComponent<engine::AudioSource>();
    if (audioSource == nullptr) engine::Log::error("MusicManager: its object '" + gameObject().name() + "' has no AudioSource");
}

void MusicManager::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader in(props, binding);
    listAllSongs = readTrackList(in, "listAllSongs");
    listSongsNotPlayedYet = readTrackList(in, "listSongsNotPlayedYet");
    in.finish();
    requireTopLevelAudioSource(*this, binding);
}

// Indexes shift as shuffled tracks are erased: with eight tracks and one gone, seven remain, so
// index 7 is out of range and the drawn track is returned instead. drawn must be a valid index,
// and the reference lasts only until the list changes.
const std::string& MusicManager::fixedTrack(std::size_t index, std::size_t drawn) const {
    if (index < listSongsNotPlayedYet.size()) return listSongsNotPlayedYet[index];
    engine::Log::warning("music: no track at index " + std::to_string(index) + " of the tracks left; the drawn one plays");
    return listSongsNotPlayedYet[drawn];
}

void MusicManager::applyMusicSetting() {
    const GameManager* record = GameManager::Instance;
    if (Instance == nullptr || record == nullptr) return;
    engine::AudioSource* music = Instance->audioSource;
    // A wait already running is left alone: when it ends, playMusic sees the setting off and
    // returns, so the loop stops there. Switching music on again before that replaces the wait.
    if (!record->settingsMusic) {
        if (music != nullptr) {
            music->stop();
            music->setEnabled(false);
        }
        return;
    }
    if (music != nullptr) music->setEnabled(true);
    Instance->playMusic();
}

void MusicManager::playMusic() {
    if (audioSource != nullptr) audioSource->stop();
    const GameManager* record = GameManager::Instance;
    if (record != nullptr && !record->settingsMusic) return;
    if (listSongsNotPlayedYet.empty()) listSongsNotPlayedYet = listAllSongs;
    if (listSongsNotPlayedYet.empty()) return;
    // Drawn every time, also when a fixed track wins.
    const auto drawn = static_cast<std::size_t>(random_.range(0, static_cast<int>(listSongsNotPlayedYet.size())));
    const UIManager* ui = UIManager::Instance;
    const DataManager* data = DataManager::Instance;
    auto finished = [this] { AudioFinished(); };
    if (ui != nullptr && shown(ui->introScene)) {
        PlaySoundWithCallback(fixedTrack(kIntroTrack, drawn), finished);
    } else if (ui != nullptr && data != nullptr && !data->doneTut && ui->tutStep == "welcome") {
        PlaySoundWithCallback(fixedTrack(kWelcomeTrack, drawn), finished);
    } else {
        // Copied, because the erase below would invalidate a reference into the list.
        const std::string track = listSongsNotPlayedYet[drawn];
        listSongsNotPlayedYet.erase(listSongsNotPlayedYet.begin() + static_cast<std::ptrdiff_t>(drawn));
        // The next round may begin with the track just played.
        if (listSongsNotPlayedYet.empty()) listSongsNotPlayedYet = listAllSongs;
        PlaySoundWithCallback(track, finished);
    }
}

void MusicManager::PlaySoundWithCallback(const std::string& clip, AudioCallback callback) {
    // Without this, the cut-off track's wait would also fire and start a second chain of tracks.
    if (co != 0) stopRoutine(std::exchange(co, 0));
    if (audioSource != nullptr) audioSource->playOneShot(clip, kTrackVolumeScale);
    co = startRoutine(DelayedCallback(engine().sounds().clipLength(clip), std::move(callback)));
}

engine::Routine MusicManager::DelayedCallback(float seconds, AudioCallback callback) {
    co_await engine::waitSeconds(seconds);
    // Cleared before the callback, which can reach PlaySoundWithCallback again; a leftover id
    // would make that stop the very routine still running here.
    co = 0;
    callback();
}

void MusicManager::AudioFinished() { playMusic(); }
