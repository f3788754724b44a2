/*
 * Fills one look from its definition and passes its clip lengths to the animator; setLook and
 * awake must both come before start, which reads those lengths and does nothing without the
 * animator that awake finds.
 */
#include "_scripts/battle/TowerCharInfo.h"

#include "engine/core/GameObject.h"
#include "engine/world/Animator.h"
#include "engine/world/OutlineRenderer.h"

void TowerCharInfo::setLook(const TowerLookDefinition& look) {
    towerName = look.towerName;
    towerIcon = look.towerIcon;
    idle = look.idle;
    attack = look.attack;
}

void TowerCharInfo::awake() {
    animator = gameObject().getComponent<engine::Animator>();
    objOutline = gameObject().getComponent<engine::OutlineRenderer>();
    if (animator) animator->addParameter(animSpeedParameter, 1.0f);
}

void TowerCharInfo::start() {
    if (!animator) return;
    animator->overrideClip("tower idle", idle.length);
    animator->overrideClip("tower attack", attack.length);
}
