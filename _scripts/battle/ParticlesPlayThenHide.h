#pragma once
#include "engine/core/Component.h"

namespace engine {
class ParticleSystem;
}

// A pooled effect: each time it is shown it plays its particles, and hideTime seconds of real time
// later it stops them and hides, which hands it back to its pool.
class ParticlesPlayThenHide : public engine::Component {
public:
    float hideTime = 1.0f;

    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;
    void onEnable() override;
    // A pool element hidden early must not be hidden again by its previous showing.
    void onDisable() override;

private:
    engine::Routine playThenHide();

    engine::ParticleSystem* _particleSystem = nullptr;
};
