/*
 * Plays "Main" on enable, then adds up frame time until hideTime is reached, and zeroes the sum
 * before hiding so the next showing counts from 0. With hideTime 0 it hides on its first update.
 */
#include "_scripts/battle/PlayMainAnimThenHide.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/PropertyReader.h"
#include "engine/world/Animator.h"

void PlayMainAnimThenHide::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader reader(props, binding, "PlayMainAnimThenHide");
    reader.readComponent("animator", animator);
    reader.read("hideTime", hideTime, engine::PropertyReader::Range::NonNegative);
    reader.finish();
}

void PlayMainAnimThenHide::onEnable() {
    if (animator != nullptr) animator->play("Main");
}

void PlayMainAnimThenHide::update() {
    spawnTimer += engine().time.deltaTime;
    if (spawnTimer < hideTime) return;
    spawnTimer = 0.0f;
    gameObject().setActive(false);
}
