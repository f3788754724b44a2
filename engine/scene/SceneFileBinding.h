#pragma once
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneBinding.h"

namespace engine {

// The loader's SceneBinding: resolves names in the scene being built, then among the objects that
// survive from earlier scenes, and turns every failure into a SceneLoadError that names the file and
// the place (object, component) the loader is at.
class SceneFileBinding final : public SceneBinding {
public:
    SceneFileBinding(std::string fileName, const Scene& building, const Scene& survivors);

    // Where the next failure is reported: an object, optionally one of its components.
    void atObject(const std::string& objectName, const std::string& componentType = {});
    // A place without a name of its own, such as "entry 3 of \"objects\"".
    void atPlace(std::string place);
    void atFile() { place_.clear(); }
    // The file the next failure names: the scene's own or one it includes.
    void inFile(std::string fileName) { fileName_ = std::move(fileName); }

    GameObject& object(const std::string& name) override;
    [[noreturn]] void fail(const std::string& what) override;

private:
    std::string fileName_;
    const Scene& building_;
    const Scene& survivors_;
    std::string place_;
};

}  // namespace engine
