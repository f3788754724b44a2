#include "_scripts/GameComponents.h"

#include "engine/core/ComponentRegistry.h"

void registerGameComponents(engine::ComponentRegistry& /*registry*/) {}
