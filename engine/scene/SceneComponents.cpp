/*
 * Ties the type name used in scene files to its component class.
 */
#include "engine/scene/SceneComponents.h"

#include "engine/scene/LoadSceneOnNextFrame.h"

namespace engine {

void registerSceneComponents(ComponentRegistry& registry) { registry.add<LoadSceneOnNextFrame>("LoadSceneOnNextFrame"); }

}  // namespace engine
