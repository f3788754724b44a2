#include "app/CheckData.h"

#include <cstdio>
#include <exception>

#include "_scripts/battle/TowerDefinitions.h"
#include "_scripts/screen/SoundManager.h"
#include "app/GameApp.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Engine.h"
#include "engine/render/Looks.h"
#include "engine/scene/LoadSceneOnNextFrame.h"
#include "engine/scene/SceneLoader.h"
#include "platform/ServiceSettings.h"
#include "platform/backend/BackendSeedFiles.h"

namespace app {

namespace {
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

void checkScenes(const std::filesystem::path& sceneDir, std::vector<std::string>& errors) {
    engine::ComponentRegistry registry;
    registerAllComponents(registry);
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(sceneDir, ec)) {
        if (entry.path().extension() != ".json") continue;
        collect(errors, entry.path(), [&] {
            // A fresh engine per scene, so one scene's surviving objects cannot hide another's faults.
            engine::Engine engine;
            auto scene = engine::SceneLoader(engine, registry).load(entry.path());
            for (auto* c : scene->componentsInOrder())
                if (auto* next = dynamic_cast<engine::LoadSceneOnNextFrame*>(c);
                    next && !std::filesystem::exists(sceneDir / (next->scene() + ".json")))
                    errors.push_back(entry.path().string() + ": object \"" + c->gameObject().name() +
                                     "\" asks for the scene \"" + next->scene() + "\", which has no file");
        });
    }
    if (ec) errors.push_back(sceneDir.string() + ": " + ec.message());
}
void checkSounds(const std::filesystem::path& file, std::vector<std::string>& errors) {
    const std::size_t before = errors.size();
    engine::SoundBank sounds = engine::SoundBank::load(file, errors);
    if (errors.size() != before) return;  // a faulty entry is left out: no second error for it
    for (const std::string& clip : SoundManager::clipNames())
        if (sounds.voice(clip) == nullptr) errors.push_back(file.string() + ": clip \"" + clip + "\" has no design");
}
}  // namespace

std::vector<std::string> findDataErrors(const std::filesystem::path& dataDir) {
    std::vector<std::string> errors;
    engine::Looks::load((dataDir / "looks.json").string(), errors);
    collect(errors, dataDir / "title-data.json", [&] { platform::readTitleDataFile(dataDir / "title-data.json"); });
    collect(errors, dataDir / "backend-statistics.json",
            [&] { platform::readStatisticRulesFile(dataDir / "backend-statistics.json"); });
    collect(errors, dataDir / "towers.json", [&] { TowerDefinitions::load(dataDir / "towers.json"); });
    collect(errors, dataDir / platform::ServiceSettings::fileName,
            [&] { platform::ServiceSettings::load(dataDir / platform::ServiceSettings::fileName); });
    checkSounds(dataDir / "sounds.json", errors);
    checkScenes(dataDir / "scene", errors);
    return errors;
}

int checkData(const std::filesystem::path& dataDir) {
    auto errors = findDataErrors(dataDir);
    for (const auto& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
    if (!errors.empty()) {
        std::fprintf(stderr, "%zu error(s) in the game data\n", errors.size());
        return 1;
    }
    std::printf("game data checked: no errors\n");
    return 0;
}

}  // namespace app
