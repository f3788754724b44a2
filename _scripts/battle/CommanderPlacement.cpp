#include "_scripts/battle/CommanderPlacement.h"

#include "engine/core/GameObject.h"
#include "engine/world/SpriteRenderer.h"

void CommanderPlacement::awake() { spriteRenderer = gameObject().getComponent<engine::SpriteRenderer>(); }

