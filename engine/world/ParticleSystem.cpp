/*
 * Ages, moves and removes particles each frame, then emits new ones from a burst and from a rate.
 * play() opens a cycle, update() carries it to its duration and either opens the next or clears
 * playing_, while particles already out keep moving after that. Both sources go through emit(),
 * which applies the cap on live particles.
 */
#include "engine/core/Math.h"
#include "engine/world/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/PropertyReader.h"

namespace engine {

void ParticleSystem::play() {
    playing_ = true;
    startCycle();
}

void ParticleSystem::stop() { playing_ = false; }

void ParticleSystem::clear() { particles_.clear(); }

void ParticleSystem::onEnable() {
    if (playOnEnable) play();
}

void ParticleSystem::onDisable() {
    stop();
    clear();
}

void ParticleSystem::startCycle() {
    cycleTime_ = 0.0f;
    pending_ = 0.0f;
    emit(burst);
}

void ParticleSystem::emit(int count) {
    // Golden-angle steps spread successive particles evenly around the emitter; they leave at
    // 45 degrees upwards.
    constexpr float goldenAngle = 137.50776f;
    const float flat = speed * 0.70710678f;
    Vec3 origin = gameObject().worldPosition();
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        // The modulo keeps the angle bounded, so float precision does not fade as the count grows.
        float a = static_cast<float>(emitted_++ % 360u) * goldenAngle * degToRad;
        particles_.push_back({origin, {std::cos(a) * flat, flat, std::sin(a) * flat}, 0.0f});
    }
}

void ParticleSystem::update() {
    float dt = engine().time.deltaTime;
    // Runs before emission, so a new particle ends its first frame at the emitter with age 0.
    for (auto& p : particles_) {
        p.age += dt;
        p.position = p.position + p.velocity * dt;
    }
    std::erase_if(particles_, [this](const Particle& p) { return p.age >= lifetime; });
    if (!playing_) return;

    // Counts just the part of the frame inside the cycle: with 0.1 s left, a frame of 0.25 s emits
    // for 0.1 s.
    float emitting = std::min(dt, duration - cycleTime_);
    cycleTime_ += dt;
    pending_ += std::max(emitting, 0.0f) * emissionRate;
    // Whole particles leave, the fraction waits: at rate 10 and frames of 0.016 s, 0.16 is owed
    // per frame, so the seventh frame emits one and keeps 0.12.
    int whole = static_cast<int>(pending_);
    pending_ -= static_cast<float>(whole);
    emit(whole);
    if (cycleTime_ < duration) return;
    if (loop) startCycle();
    else playing_ = false;
}

void ParticleSystem::configure(const nlohmann::json& props, SceneBinding& binding) {
    using Range = PropertyReader::Range;
    PropertyReader in(props, binding);
    in.read("duration", duration, Range::Positive);
    in.read("loop", loop);
    in.read("emissionRate", emissionRate, Range::NonNegative);
    in.read("burst", burst, Range::NonNegative);
    in.read("lifetime", lifetime, Range::Positive);
    in.read("speed", speed, Range::NonNegative);
    in.read("size", size, Range::Positive);
    in.read("color", color);
    in.read("maxParticles", maxParticles, Range::NonNegative);
    in.read("playOnEnable", playOnEnable);
    in.finish();
}

}  // namespace engine
