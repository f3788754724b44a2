#include "_scripts/battle/TowerPlacement.h"

#include "engine/core/GameObject.h"
#include "engine/world/SpriteRenderer.h"

void TowerPlacement::awake() { spriteRenderer = gameObject().getComponent<engine::SpriteRenderer>(); }
