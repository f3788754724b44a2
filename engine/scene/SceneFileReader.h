#pragma once
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// Reads one scene file, the scene's own or an included one, and checks its top level: "objects"
// (a list) and optionally "templates" (an object), nothing else. Throws SceneLoadError naming
// `fileName`.
nlohmann::json readSceneFile(const std::filesystem::path& file, const std::string& fileName);

}  // namespace engine
