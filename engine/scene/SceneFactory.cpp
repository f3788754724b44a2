/*
 * Gives the engine a callback that turns a scene name into a path and loads that file with a fresh
 * SceneLoader.
 */
#include "engine/scene/SceneFactory.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/SceneLoader.h"

namespace engine {
namespace {
bool isPlainName(const std::string& name) {
    // all_of holds for an empty range, so the empty name needs its own test.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-';
    });
}
}  // namespace

void installSceneFactory(Engine& engine, const ComponentRegistry& registry, std::filesystem::path sceneDir) {
    engine.setSceneFactory([&registry, dir = std::move(sceneDir)](Engine& target, const std::string& name) {
        if (!isPlainName(name)) throw SceneLoadError("scene \"" + name + "\": not a plain scene name");
        return SceneLoader(target, registry).load(dir / (name + ".json"));
    });
}

}  // namespace engine
