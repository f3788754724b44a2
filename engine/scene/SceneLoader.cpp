/*
 * Runs a load from file to living scene: read, build the tree, configure, check, wake, then hand
 * over the survivors. The steps share one SceneFileBinding, which reports faults at the place set
 * last.
 */
#include "engine/scene/SceneLoader.h"

#include <nlohmann/json.hpp>

#include "engine/scene/SceneFileBinding.h"
#include "engine/scene/SceneFileReader.h"
#include "engine/scene/SceneTreeBuilder.h"

namespace engine {
namespace {
using nlohmann::json;

// Points the binding at one component, then runs the step. A SceneLoadError already names file and
// place, so it passes unchanged; caught as std::exception it would be prefixed twice.
template <class Step>
void configureStep(const PendingConfigure& pending, SceneFileBinding& binding, Step&& step) {
    binding.inFile(pending.fileLabel);
    binding.atObject(pending.objectName, pending.component->typeName());
    try {
        step();
    } catch (const SceneLoadError&) {
        throw;
    } catch (const json::exception& e) {
        binding.fail(std::string("bad property value: ") + e.what());
    } catch (const std::exception& e) {
        binding.fail(e.what());
    }
}
}  // namespace

std::unique_ptr<Scene> SceneLoader::load(const std::filesystem::path& file) const {
    const std::string fileName = file.string();
    json doc = readSceneFile(file, fileName);

    auto scene = std::make_unique<Scene>(engine_, file.stem().string());
    SceneFileBinding binding(fileName, *scene, engine_.persistentScene());
    SceneTreeBuilder tree(*scene, engine_.persistentScene(), registry_, file.parent_path(), binding);
    tree.build(fileName, std::move(doc));
    for (const auto& pending : tree.pending())
        configureStep(pending, binding, [&] { pending.component->configure(pending.props, binding); });
    // A second pass, so that checkConfigured runs when every component has its values, whatever
    // their order in the file.
    for (const auto& pending : tree.pending())
        configureStep(pending, binding, [&] { pending.component->checkConfigured(binding); });

    scene->bringToLife();
    for (auto* root : tree.survivingRoots()) engine_.dontDestroyOnLoad(*root);
    return scene;
}

}  // namespace engine
