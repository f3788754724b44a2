#include "engine/scene/SceneFileBinding.h"

#include "engine/scene/SceneLoadError.h"

namespace engine {

SceneFileBinding::SceneFileBinding(std::string fileName, const Scene& building, const Scene& survivors)
    : fileName_(std::move(fileName)), building_(building), survivors_(survivors) {}

void SceneFileBinding::atObject(const std::string& objectName, const std::string& componentType) {
    place_ = "object \"" + objectName + "\"";
    if (!componentType.empty()) place_ += ", component " + componentType;
}

void SceneFileBinding::atPlace(std::string place) { place_ = std::move(place); }

GameObject& SceneFileBinding::object(const std::string& name) {
    // Names are unique across both scenes (the loader refuses a clash), so the order of the
    // look-ups cannot pick the wrong one.
    if (auto* found = building_.find(name)) return *found;
    if (auto* found = survivors_.find(name)) return *found;
    fail("no object named \"" + name + "\"");
}

void SceneFileBinding::fail(const std::string& what) {
    std::string message = "scene file " + fileName_ + ": ";
    if (!place_.empty()) message += place_ + ": ";
    throw SceneLoadError(message + what);
}

}  // namespace engine
