/*
 * Steps an animator through named states and checks its clock. The fixture sets up a looping Idle,
 * an Attack that returns to Idle, and a Die that leads nowhere; the tests then run frames and read
 * the normalized time, which is elapsed time divided by the state's length. The speed field, the
 * state's speed parameter and clip overrides all change how fast that number grows.
 */
#include <stdexcept>

#include "engine/world/Animator.h"
#include "tests/engine/world/WorldTestFixture.h"

using engine::Animator;
using engine::AnimatorState;

namespace {

class AnimatorTest : public WorldTest {
protected:
    void SetUp() override {
        animator = &place("Tower", {}).addComponent<Animator>();
        animator->addParameter("AnimSpeed", 1.0f);
        // The fields are name, clip, length in seconds, loop, speed parameter and next state; an
        // empty string means none.
        animator->addState({"Idle", "tower idle", 2.0f, true, "", ""});
        animator->addState({"Attack", "tower attack", 0.5f, false, "AnimSpeed", "Idle"});
        animator->addState({"Die", "", 1.0f, false, "", ""});
    }
    // Frames of 1/8 s add up exactly in binary floating point.
    void run(int frames) {
        for (int i = 0; i < frames; ++i) engine.runFrame(0.125f);
    }
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, LoopingStateCountsOnAndTheFirstStateIsTheStart) {
    EXPECT_EQ(animator->currentState(), "Idle");
    run(4);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.25f);
    // 16 frames are 2 s, one whole loop. The time is not wrapped, so it goes from 0.25 to 1.25.
    run(16);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 1.25f);
    EXPECT_FLOAT_EQ(animator->stateLength(), 2.0f);
}

TEST_F(AnimatorTest, OneShotStateStopsAtItsEndOrGoesOn) {
    animator->play("Die");
    // 1.5 s against a length of 1 s: with no next state the time is held at exactly 1.
    run(12);
    EXPECT_EQ(animator->currentState(), "Die");
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 1.0f);

    animator->play("Attack");
    run(2);
    EXPECT_EQ(animator->currentState(), "Attack");
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.5f);
    // The 0.5 s are used up on this very frame, and Idle starts at 0 within it.
    run(2);
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.0f);
}

TEST_F(AnimatorTest, PlayRestartsEvenTheCurrentState) {
    run(5);
    animator->play("Idle");
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.0f);
}

TEST_F(AnimatorTest, SpeedAndSpeedParameterScaleTheState) {
    animator->setFloat("AnimSpeed", 2.5f);
    animator->play("Attack");
    // The state's own length follows its parameter, as the projectile timing reads it.
    EXPECT_FLOAT_EQ(animator->stateLength(), 0.2f);
    animator->speed = 0.5f;
    // Two frames are 0.25 s, halved by speed to 0.125 s; over a length of 0.2 s that gives 0.625.
    run(2);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.625f);
    // A parameter at 0 freezes the state without an endless length.
    animator->setFloat("AnimSpeed", 0.0f);
    // The length falls back to the unscaled 0.5, avoiding a division by 0, while the time below
    // stays where it was.
    EXPECT_FLOAT_EQ(animator->stateLength(), 0.5f);
    run(3);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.625f);
}

TEST_F(AnimatorTest, OverriddenClipChangesEveryStateThatPlaysIt) {
    // Keyed by the clip's name, not the state's, so it replaces Attack's own length of 0.5.
    animator->overrideClip("tower attack", 1.5f);
    animator->play("Attack");
    EXPECT_FLOAT_EQ(animator->stateLength(), 1.5f);
    EXPECT_THROW(animator->overrideClip("tower idle", 0.0f), std::invalid_argument);
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsItsTime) {
    run(4);
    animator->setEnabled(false);
    run(4);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.25f);
}

TEST_F(AnimatorTest, UnknownNamesAreErrors) {
    // Using an unknown name is a logic_error, and a bad state definition is an invalid_argument,
    // for a repeated name as for a length of 0.
    EXPECT_THROW(animator->play("Run"), std::logic_error);
    EXPECT_THROW(animator->setFloat("Speed", 1.0f), std::logic_error);
    EXPECT_THROW(animator->getFloat("Speed"), std::logic_error);
    EXPECT_THROW(animator->addState({"Idle", "", 1.0f, true, "", ""}), std::invalid_argument);
    EXPECT_THROW(animator->addState({"Fly", "", 0.0f, true, "", ""}), std::invalid_argument);
    // The refused calls left the animator in its starting state.
    EXPECT_EQ(animator->currentState(), "Idle");
}

}  // namespace
