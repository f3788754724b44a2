/*
 * Checks the game data by running the game's own loaders over a directory and gathering the faults
 * in one list, so a single run can report many of them. findDataErrors goes through the files one
 * after another; collect turns an exception from a loader into an entry of the list, and the later
 * files are still read. The sounds are loaded before the scenes because the scenes' clips and
 * tracks are looked up in them. checkData prints the list and turns it into an exit status.
 */
#include "app/CheckData.h"

#include <charconv>
#include <cstdio>
#include <exception>
#include <optional>
#include <set>

#include "_scripts/battle/CommanderDefinitions.h"
#include "_scripts/battle/PetDefinitions.h"
#include "_scripts/battle/TowerDefinitions.h"
#include "_scripts/online/BannedNames.h"
#include "_scripts/online/ConsentGate.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/online/LeaderboardIconPrices.h"
#include "_scripts/screen/MusicManager.h"
#include "_scripts/screen/SoundManager.h"
#include "app/GameApp.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Engine.h"
#include "engine/render/Looks.h"
#include "engine/scene/SceneLoader.h"
#include "platform/Culture.h"
#include "platform/ServiceSettings.h"
#include "platform/backend/BackendSeedFiles.h"
#include "platform/backend/LocalBackend.h"

namespace app {

namespace {
// Runs one check and turns an exception into one error, so the caller can go on to the next file.
// Errors the check had already added stay in the list. A message "bad entry" from pets.json is
// stored as the path, a colon and "bad entry"; a message that already contains "pets.json" is
// stored unchanged.
template <class Fn>
void collect(std::vector<std::string>& errors, const std::filesystem::path& file, Fn&& check) {
    try {
        check();
    } catch (const std::exception& e) {
        std::string what = e.what();
        // Most loaders name the file themselves; say it once where they do not.
        errors.push_back(what.find(file.filename().string()) == std::string::npos ? file.string() + ": " + what : what);
    }
}

// The sound data, or nothing when it has faults (a faulty entry is left out: no second error for it).
std::optional<engine::SoundBank> checkSounds(const std::filesystem::path& file, std::vector<std::string>& errors) {
    // The list may already hold errors of earlier files, so the sound file is judged by whether
    // the list grew, not by whether it is empty.
    const std::size_t before = errors.size();
    engine::SoundBank sounds = engine::SoundBank::load(file, errors);
    if (errors.size() != before) return std::nullopt;
    return sounds;
}

// Every clip a scene's sound manager plays and every track its music manager lists has a design.
void checkSceneSounds(const engine::Scene& scene, const std::filesystem::path& sceneFile, const engine::SoundBank& sounds,
                      std::vector<std::string>& errors) {
    for (auto* c : scene.componentsInOrder()) {
        if (const auto* effects = dynamic_cast<const SoundManager*>(c))
            for (const std::string& clip : effects->clipNames())
                if (sounds.voice(clip) == nullptr)
                    errors.push_back(sceneFile.string() + ": SoundManager's clip \"" + clip + "\" has no design in sounds.json");
        if (const auto* music = dynamic_cast<const MusicManager*>(c)) {
            // A set, because a track can stand in both lists and should be reported once.
            std::set<std::string> tracks(music->listAllSongs.begin(), music->listAllSongs.end());
            tracks.insert(music->listSongsNotPlayedYet.begin(), music->listSongsNotPlayedYet.end());
            for (const std::string& track : tracks)
                if (sounds.track(track) == nullptr)
                    errors.push_back(sceneFile.string() + ": MusicManager's track \"" + track + "\" is not a track of sounds.json");
        }
    }
}

// The shipped title data must never stop its own build: the versions read as versions and none is
// above the app's (a forced one would stop every start), and the dates and the event type read.
void checkTitleData(const std::filesystem::path& file, const std::string& appVersion, std::vector<std::string>& errors) {
    const auto app = GameManager::parseVersion(appVersion);
    // A version that reads 0 would count every saved game as made by a newer one.
    if (!app || *app <= 0.0) {
        errors.push_back("the app's version \"" + appVersion + "\" does not read as a version");
        // Without a version of the app there is nothing to compare the entries with, so the title
        // data is not read at all.
        return;
    }
    // One collect covers the whole loop: a file that cannot be read gives one error, while faulty
    // entries are added one by one and the loop goes on.
    collect(errors, file, [&] {
        for (const auto& [key, value] : platform::readTitleDataFile(file)) {
            const std::string where = file.string() + ": \"" + key + "\" = \"" + value + "\"";
            if (key == "Z_OnVersionNum" || key == "Z_VersionNumForce" || key == "Z_VersionNumCurrent") {
                const auto version = GameManager::parseVersion(value);
                if (!version) errors.push_back(where + " does not read as a version");
                else if (*version > *app) errors.push_back(where + " is above the app's version " + appVersion);
            } else if (key == platform::LocalBackend::tournamentDayKey) {
                errors.push_back(where + " is computed by the backend from its clock: the file's value is never served");
            } else if (key == "B_EventDateBegin" || key == "B_EventDateEnd") {
                if (!platform::Culture::parseDate(value)) errors.push_back(where + " is not an en-US date");
            } else if (key == "B_EventType") {
                int type = 0;
                const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), type);
                // Reading has to end at the end of the text: "12a" stops at the "a" and is
                // refused. An empty value fails with an error code, and so does "+3", since
                // from_chars takes no plus sign.
                if (ec != std::errc() || end != value.data() + value.size()) errors.push_back(where + " is not a whole number");
            }
        }
    });
}

// Loads each .json file of the directory as a scene. With sounds null the clip and track checks
// are skipped, so a faulty sound file does not cause a string of further errors here.
void checkScenes(const std::filesystem::path& sceneDir, const engine::SoundBank* sounds, std::vector<std::string>& errors) {
    engine::ComponentRegistry registry;
    registerAllComponents(registry);
    // If the directory cannot be opened, the iterator starts at its end, the loop does nothing and
    // the reason is reported below it.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(sceneDir, ec)) {
        if (entry.path().extension() != ".json") continue;
        collect(errors, entry.path(), [&] {
            // A fresh engine per scene, so one scene's surviving objects cannot hide another's faults.
            engine::Engine engine;
            // A scene that fails to load throws out of this check, so its sounds and consent gate
            // are not looked at; the next file still is.
            auto scene = engine::SceneLoader(engine, registry).load(entry.path());
            if (sounds != nullptr) checkSceneSounds(*scene, entry.path(), *sounds, errors);
            for (auto* c : scene->componentsInOrder())
                if (dynamic_cast<ConsentGate*>(c) != nullptr &&
                    !std::filesystem::exists(sceneDir / (std::string(ConsentGate::kGameScene) + ".json")))
                    errors.push_back(entry.path().string() + ": object \"" + c->gameObject().name() +
                                     "\" asks for the scene \"" + ConsentGate::kGameScene + "\", which has no file");
        });
    }
    if (ec) errors.push_back(sceneDir.string() + ": " + ec.message());
}
}  // namespace

// Each loader is called for its exceptions alone and its result dropped, except for the service
// settings and the sounds, whose contents are needed for further checks.
std::vector<std::string> findDataErrors(const std::filesystem::path& dataDir) {
    std::vector<std::string> errors;
    engine::Looks::load((dataDir / "looks.json").string(), errors);
    checkTitleData(dataDir / "title-data.json", engine::kVorlanthVersion, errors);
    collect(errors, dataDir / "banned-names.json", [&] { BannedNames::load(dataDir / "banned-names.json"); });
    collect(errors, dataDir / "backend-statistics.json",
            [&] { platform::readStatisticRulesFile(dataDir / "backend-statistics.json"); });
    collect(errors, dataDir / "towers.json", [&] { TowerDefinitions::load(dataDir / "towers.json"); });
    collect(errors, dataDir / "commanders.json", [&] { CommanderDefinitions::load(dataDir / "commanders.json"); });
    collect(errors, dataDir / "leaderboard-icons.json",
            [&] { LeaderboardIconPrices::load(dataDir / "leaderboard-icons.json"); });
    collect(errors, dataDir / "pets.json", [&] { PetDefinitions::load(dataDir / "pets.json"); });
    collect(errors, dataDir / platform::ServiceSettings::fileName, [&] {
        const auto file = dataDir / platform::ServiceSettings::fileName;
        // Two kinds of fault meet here: a file that does not load is reported by collect, and a
        // file that loads but lacks settings gives one error for each missing key.
        for (const std::string& key : platform::ServiceSettings::load(file).absentServiceSettings())
            errors.push_back(file.string() + ": " + key + " is missing");
    });
    const std::optional<engine::SoundBank> sounds = checkSounds(dataDir / "sounds.json", errors);
    // The pointer refers to the sounds held in this function, which outlive the call.
    checkScenes(dataDir / "scene", sounds ? &*sounds : nullptr, errors);
    return errors;
}

int checkData(const std::filesystem::path& dataDir) {
    auto errors = findDataErrors(dataDir);
    // Errors and their count go to stderr and the success line to stdout, so a script can separate
    // them.
    for (const auto& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
    if (!errors.empty()) {
        std::fprintf(stderr, "%zu error(s) in the game data\n", errors.size());
        return 1;
    }
    std::printf("game data checked: no errors\n");
    return 0;
}

}  // namespace app
