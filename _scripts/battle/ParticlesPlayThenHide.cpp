/*
 * Ties a timed routine to being shown: onEnable plays the particles and starts the wait, and the
 * end of the wait hides the object.
 */
#include "_scripts/battle/ParticlesPlayThenHide.h"

#include "engine/core/GameObject.h"
#include "engine/core/PropertyReader.h"
#include "engine/world/ParticleSystem.h"

void ParticlesPlayThenHide::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader reader(props, binding, "ParticlesPlayThenHide");
    reader.read("hideTime", hideTime, engine::PropertyReader::Range::NonNegative);
    reader.finish();
}

void ParticlesPlayThenHide::onEnable() {
    // Looked up until found; an object without particles still hides on time.
    if (_particleSystem == nullptr) _particleSystem = gameObject().getComponent<engine::ParticleSystem>();
    if (_particleSystem != nullptr) _particleSystem->play();
    startRoutine(playThenHide());
}

void ParticlesPlayThenHide::onDisable() { stopAllRoutines(); }

engine::Routine ParticlesPlayThenHide::playThenHide() {
    co_await engine::waitSeconds(hideTime);
    if (_particleSystem != nullptr) _particleSystem->stop();
    // Kept last, since hiding leads to onDisable, which stops this routine.
    gameObject().setActive(false);
}
