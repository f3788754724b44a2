#pragma once
#include "engine/core/ComponentRegistry.h"

namespace engine {

// The scene library's own component types: LoadSceneOnNextFrame.
void registerSceneComponents(ComponentRegistry& registry);

}  // namespace engine
