#pragma once

namespace engine {

class ComponentRegistry;

// Registers every UI widget under its class name ("Text", "Image", "Button", ...), for scene files.
void registerUiComponents(ComponentRegistry& registry);

}  // namespace engine
