#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A simple emitter of dots for effects. Particles start at the object's world position, fly out
// in a fixed spread upwards and live in world space; the renderer draws each as a dot of `size`
// in `color`. Runs in real frame time. The spread is a fixed pattern rather than the game's random
// source, so that effects never change the game's random sequence.
class ParticleSystem : public Component {
public:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age = 0.0f;
    };

    float duration = 1.0f;      // seconds of emission per cycle
    bool loop = false;          // start a new cycle when one ends
    float emissionRate = 10.0f; // particles per second while emitting
    int burst = 0;              // particles emitted at once at the start of each cycle
    float lifetime = 1.0f;      // seconds a particle lives
    float speed = 1.0f;         // world units per second
    float size = 0.1f;          // world units
    Color color;
    int maxParticles = 100;     // emission pauses while this many are alive
    bool playOnEnable = true;   // pooled effects start when shown

    void play();
    // Ends the emission; particles already out live their time.
    void stop();
    // Removes every particle now.
    void clear();
    bool isPlaying() const { return playing_; }
    // Emitting, or particles still alive.
    bool isAlive() const { return playing_ || !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }

    void onEnable() override;
    void onDisable() override;
    void update() override;
    void configure(const nlohmann::json& props, SceneBinding& binding) override;

private:
    void startCycle();
    void emit(int count);

    std::vector<Particle> particles_;
    bool playing_ = false;
    float cycleTime_ = 0.0f;
    float pending_ = 0.0f;  // fraction of a particle owed by the emission rate
    unsigned emitted_ = 0;  // drives the spread pattern
};

}  // namespace engine
