#pragma once

namespace engine {

class ComponentRegistry;

// Registers the world components under their class names for the scene files.
void registerWorldComponents(ComponentRegistry& registry);

}  // namespace engine
