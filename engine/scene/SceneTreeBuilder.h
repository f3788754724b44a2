#pragma once
#include <filesystem>
#include <list>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneFileBinding.h"
#include "engine/scene/TemplateIndex.h"

namespace engine {

// A component made from a scene file, waiting for its values.
struct PendingConfigure {
    Component* component;
    nlohmann::json props;  // the file's entry without its "type"
    std::string objectName;
    std::string fileLabel;  // the file the object stands in, with the files that include it
};

// The first phase of a scene load: every object of the file with its transform, rect and
// components (made through the registry by type name), repeated templates expanded and included
// files built where their include stands. Nothing is configured and nothing is awake yet, so a
// later phase can still refuse the whole scene.
class SceneTreeBuilder {
public:
    // Includes name files below `sceneDir`, the folder of the scene's own file.
    SceneTreeBuilder(Scene& scene, const Scene& survivors, const ComponentRegistry& registry,
                     std::filesystem::path sceneDir, SceneFileBinding& binding);

    // `doc` is the scene's own file, already read and checked (readSceneFile).
    void build(const std::string& fileName, nlohmann::json doc);

    const std::vector<PendingConfigure>& pending() const { return pending_; }
    // Top-level objects marked dontDestroyOnLoad that were built (a copy of one that already
    // survives is never built).
    const std::vector<GameObject*>& survivingRoots() const { return survivingRoots_; }

private:
    void buildList(const nlohmann::json& list, GameObject* parent, const std::string& listName);
    void buildEntry(const nlohmann::json& entry, GameObject* parent, const std::string& place);
    void buildRepeat(const nlohmann::json& spec, GameObject* parent, const std::string& place);
    void buildInclude(const nlohmann::json& spec, GameObject* parent, const std::string& place);
    // Builds the objects of a read file under `parent`; its templates serve its own objects.
    void buildFile(const std::string& fileName, nlohmann::json doc, GameObject* parent);
    const std::string& currentFile() const { return building_.back()->name; }
    void buildObject(const nlohmann::json& desc, GameObject* parent, const std::string& place);
    // False when the object is a copy of one that already survives and is left out.
    bool claimName(const std::string& name, bool dontDestroyOnLoad, GameObject* parent);
    void readTransform(const nlohmann::json& desc, GameObject& object);
    void readRect(const nlohmann::json& rect, GameObject& object);
    void addComponents(const nlohmann::json& list, GameObject& object);

    Scene& scene_;
    const Scene& survivors_;
    const ComponentRegistry& registry_;
    std::filesystem::path sceneDir_;
    SceneFileBinding& binding_;
    struct File {
        std::string name;
        std::string label;  // how messages name it: with the files that include it
        nlohmann::json doc;
    };
    std::list<File> files_;             // every file read so far; a list keeps references stable
    std::vector<const File*> building_;  // the file being built, after those that include it
    std::map<std::string, std::string> objectFiles_;    // object name -> its file
    std::map<std::string, std::string> templateFiles_;  // template name -> its file
    std::vector<std::string> templatesExpanding_;
    // The numbers of the copies being built, the outermost first: a nested copy's strings read both.
    std::vector<CopyNumber> copyNumbers_;
    std::vector<PendingConfigure> pending_;
    std::vector<GameObject*> survivingRoots_;
};

}  // namespace engine
