#pragma once
#include "engine/core/Component.h"

namespace engine {
class Animator;
}

// A pooled effect drawn by an animation: each time it is shown it plays its "Main" state, and
// hideTime seconds of real time later it hides, which hands it back to its pool.
class PlayMainAnimThenHide : public engine::Component {
public:
    engine::Animator* animator = nullptr;
    float hideTime = 1.0f;

    // `animator` names the object whose Animator plays (usually the effect itself).
    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;
    void onEnable() override;
    // Frame time: also while paused.
    void update() override;

private:
    float spawnTimer = 0.0f;
};
