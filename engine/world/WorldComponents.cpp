/*
 * Binds each world component type to the name that scene files use for it.
 */
#include "engine/world/WorldComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/world/Animator.h"
#include "engine/world/AudioSource.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"
#include "engine/world/GroundDiscCollider.h"
#include "engine/world/OutlineRenderer.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/SpriteRenderer.h"

namespace engine {

void registerWorldComponents(ComponentRegistry& registry) {
    // The string, not the C++ type name, is what scene files refer to, so changing one breaks the
    // scenes that use it, while a class can be renamed as long as its string stays.
    registry.add<Camera>("Camera");
    registry.add<SpriteRenderer>("SpriteRenderer");
    registry.add<Animator>("Animator");
    registry.add<ParticleSystem>("ParticleSystem");
    registry.add<AudioSource>("AudioSource");
    registry.add<OutlineRenderer>("OutlineRenderer");
    registry.add<GroundDiscCollider>("GroundDiscCollider");
    registry.add<BoxCollider>("BoxCollider");
}

}  // namespace engine
