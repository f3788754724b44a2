#pragma once
#include <filesystem>
#include <memory>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneLoadError.h"

namespace engine {

// Builds a scene from its JSON file (format in docs/scene-format.md) in three phases: the whole
// tree with every component, then each component's values (references resolved by name), then
// Scene::bringToLife. Objects marked dontDestroyOnLoad then move to the engine's persistent scene.
// Any fault throws SceneLoadError before the engine has seen a thing of the new scene.
class SceneLoader {
public:
    SceneLoader(Engine& engine, const ComponentRegistry& registry) : engine_(engine), registry_(registry) {}

    // The scene is named after the file's stem ("GameScene" for data/scene/GameScene.json).
    std::unique_ptr<Scene> load(const std::filesystem::path& file) const;

private:
    Engine& engine_;
    const ComponentRegistry& registry_;
};

}  // namespace engine
