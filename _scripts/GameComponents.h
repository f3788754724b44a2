#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers every component type of the game under the name the scene files use.
void registerGameComponents(engine::ComponentRegistry& registry);
