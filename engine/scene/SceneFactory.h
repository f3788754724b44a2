#pragma once
#include <filesystem>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"

namespace engine {

// Makes Engine::loadScene(name) and loadSceneNow(name) build <sceneDir>/<name>.json. The registry
// is used at every load and must outlive the engine's use of it. A name that is not a plain file
// name (letters, digits, '_', '-') is refused, so a scene name can never reach outside sceneDir.
void installSceneFactory(Engine& engine, const ComponentRegistry& registry, std::filesystem::path sceneDir);

}  // namespace engine
