#pragma once
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneFileBinding.h"

namespace engine {

// A component made from a scene file, waiting for its values.
struct PendingConfigure {
    Component* component;
    nlohmann::json props;  // the file's entry without its "type"
    std::string objectName;
};

// The first phase of a scene load: every object of the file with its transform, rect and
// components (made through the registry by type name), repeated templates expanded. Nothing is
// configured and nothing is awake yet, so a later phase can still refuse the whole scene.
class SceneTreeBuilder {
public:
    SceneTreeBuilder(Scene& scene, const Scene& survivors, const ComponentRegistry& registry,
                     const nlohmann::json& templates, SceneFileBinding& binding);

    void build(const nlohmann::json& objects);

    const std::vector<PendingConfigure>& pending() const { return pending_; }
    // Top-level objects marked dontDestroyOnLoad that were built (a copy of one that already
    // survives is never built).
    const std::vector<GameObject*>& survivingRoots() const { return survivingRoots_; }

private:
    void buildList(const nlohmann::json& list, GameObject* parent, const std::string& listName);
    void buildEntry(const nlohmann::json& entry, GameObject* parent, const std::string& place);
    void buildRepeat(const nlohmann::json& spec, GameObject* parent, const std::string& place);
    void buildObject(const nlohmann::json& desc, GameObject* parent, const std::string& place);
    // False when the object is a copy of one that already survives and is left out.
    bool claimName(const std::string& name, bool dontDestroyOnLoad, GameObject* parent);
    void readTransform(const nlohmann::json& desc, GameObject& object);
    void readRect(const nlohmann::json& rect, GameObject& object);
    void addComponents(const nlohmann::json& list, GameObject& object);

    Scene& scene_;
    const Scene& survivors_;
    const ComponentRegistry& registry_;
    const nlohmann::json& templates_;
    SceneFileBinding& binding_;
    std::set<std::string> namesInFile_;
    std::vector<std::string> templatesExpanding_;
    std::vector<PendingConfigure> pending_;
    std::vector<GameObject*> survivingRoots_;
};

}  // namespace engine
