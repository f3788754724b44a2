#include "engine/scene/SceneLoader.h"

#include <cerrno>
#include <system_error>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/JsonFault.h"
#include "engine/scene/SceneFileBinding.h"
#include "engine/scene/SceneTreeBuilder.h"

namespace engine {
namespace {
using nlohmann::json;

[[noreturn]] void failFile(const std::string& fileName, const std::string& what) {
    throw SceneLoadError("scene file " + fileName + ": " + what);
}

json readSceneJson(const std::filesystem::path& file, const std::string& fileName) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) failFile(fileName, "cannot be read: no such file");
    if (!std::filesystem::is_regular_file(file, error)) failFile(fileName, "cannot be read: not a regular file");
    std::ifstream in(file, std::ios::binary);
    if (!in) failFile(fileName, "cannot be read: " + std::generic_category().message(errno));
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) failFile(fileName, "cannot be read: the read failed");
    const std::string content = text.str();
    try {
        return json::parse(content);
    } catch (const json::exception&) {
        failFile(fileName, "invalid JSON at " + describeJsonFault(content));
    }
}

void checkTopLevel(const json& doc, const std::string& fileName) {
    if (!doc.is_object()) failFile(fileName, "expected an object with \"objects\", got " + doc.dump());
    for (const auto& [key, value] : doc.items())
        if (key != "objects" && key != "templates") failFile(fileName, "unknown key \"" + key + "\"");
    if (!doc.contains("objects") || !doc["objects"].is_array()) failFile(fileName, "\"objects\" must be a list");
    if (doc.contains("templates") && !doc["templates"].is_object()) failFile(fileName, "\"templates\" must be an object");
}

void configure(const PendingConfigure& pending, SceneFileBinding& binding) {
    binding.atObject(pending.objectName, pending.component->typeName());
    try {
        pending.component->configure(pending.props, binding);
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
    const json doc = readSceneJson(file, fileName);
    checkTopLevel(doc, fileName);
    static const json kNoTemplates = json::object();
    const json& templates = doc.contains("templates") ? doc["templates"] : kNoTemplates;

    auto scene = std::make_unique<Scene>(engine_, file.stem().string());
    SceneFileBinding binding(fileName, *scene, engine_.persistentScene());
    SceneTreeBuilder tree(*scene, engine_.persistentScene(), registry_, templates, binding);
    tree.build(doc["objects"]);
    for (const auto& pending : tree.pending()) configure(pending, binding);

    scene->bringToLife();
    for (auto* root : tree.survivingRoots()) engine_.dontDestroyOnLoad(*root);
    return scene;
}

}  // namespace engine
