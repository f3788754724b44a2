#include "engine/world/ParticleSystem.h"
#include "tests/engine/world/WorldTestFixture.h"

using engine::ParticleSystem;

namespace {

class ParticleSystemTest : public WorldTest {
protected:
    void SetUp() override {
        effect = &place("CritEffect", {2.0f, 1.0f, 0.0f}).addComponent<ParticleSystem>();
        effect->stop();
        effect->duration = 1.0f;
        effect->emissionRate = 8.0f;  // one particle per frame
        effect->lifetime = 0.5f;
    }
    // Frames of 1/8 s add up exactly in binary floating point.
    void run(int frames) {
        for (int i = 0; i < frames; ++i) engine.runFrame(0.125f);
    }
    ParticleSystem* effect = nullptr;
};

TEST_F(ParticleSystemTest, EmitsBurstAndRateForItsDurationThenEnds) {
    effect->burst = 3;
    effect->play();
    ASSERT_EQ(effect->particles().size(), 3u);
    EXPECT_EQ(effect->particles()[0].position, (engine::Vec3{2.0f, 1.0f, 0.0f}));
    run(3);
    // The burst is still alive (0.375 s of 0.5 s) and the rate added three more.
    EXPECT_EQ(effect->particles().size(), 6u);
    EXPECT_GT(effect->particles()[0].position.y, 1.0f);
    run(5);
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_TRUE(effect->isAlive());
    run(4);
    EXPECT_FALSE(effect->isAlive());
}

TEST_F(ParticleSystemTest, LoopingKeepsEmittingUntilStopped) {
    effect->loop = true;
    effect->play();
    run(25);
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_EQ(effect->particles().size(), 4u);
    effect->stop();
    run(1);
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_EQ(effect->particles().size(), 3u);
}

TEST_F(ParticleSystemTest, CapAndHidingBoundTheParticles) {
    effect->maxParticles = 4;
    effect->burst = 10;
    effect->play();
    EXPECT_EQ(effect->particles().size(), 4u);
    effect->gameObject().setActive(false);
    EXPECT_FALSE(effect->isAlive());
    // Shown again, a pooled effect plays from the start.
    effect->gameObject().setActive(true);
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_EQ(effect->particles().size(), 4u);
}

}  // namespace
