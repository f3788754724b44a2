// Every scene of the game's data builds with the engine's own component types, with every
// reference bound.
#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/scene/LoadSceneOnNextFrame.h"
#include "engine/scene/SceneComponents.h"
#include "engine/scene/SceneFactory.h"
#include "engine/scene/SceneLoadError.h"
#include "engine/ui/UiComponents.h"
#include "engine/world/WorldComponents.h"

namespace {

// Loads the scenes one by one through the same factory and registry. A scene that fails to load is
// recorded and the loop goes on, so a single run reports all the broken ones.
TEST(EveryScene, BuildsAndNamesOnlyScenesThatExist) {
    const std::filesystem::path dir = VORLANTH_DATA_DIR "/scene";
    std::vector<std::filesystem::path> files;
    // Does not go into subfolders, so a file kept there is read only if a scene includes it.
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified; sorting makes the order of loads and failures repeatable.
    std::sort(files.begin(), files.end());
    if (files.empty()) GTEST_SKIP() << "no scene files in " << dir;

    engine::ComponentRegistry registry;
    engine::registerSceneComponents(registry);
    engine::registerUiComponents(registry);
    engine::registerWorldComponents(registry);
    for (const auto& file : files) {
        SCOPED_TRACE(file.string());
        engine::Engine eng;  // each scene on its own, as a fresh start would load it
        // Has to come before loadSceneNow, which relies on it to build a scene from its name.
        engine::installSceneFactory(eng, registry, dir);
        try {
            eng.loadSceneNow(file.stem().string());
        } catch (const engine::SceneLoadError& e) {
            ADD_FAILURE() << e.what();
            continue;
        }
        for (auto* c : eng.activeScene().componentsInOrder()) {
            // A scene change by name is not followed during the load, so a wrong name would go
            // unnoticed. Only the existence of the target is checked here; the target is loaded on
            // its own turn.
            if (auto* next = dynamic_cast<engine::LoadSceneOnNextFrame*>(c)) {
                EXPECT_TRUE(std::filesystem::exists(dir / (next->scene() + ".json"))) << "asks for " << next->scene();
            }
        }
    }
}

}  // namespace
