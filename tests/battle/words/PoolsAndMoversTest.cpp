// The pool getter's rule, the lives of the movers that hand their elements back, and the enemies'
// anchors in the real scene.
#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "_scripts/battle/DmgTextTemplate.h"
#include "_scripts/battle/Enemy.h"
#include "_scripts/battle/EnemyUiFollower.h"
#include "_scripts/battle/GoldTextTemplate.h"
#include "_scripts/battle/ObjectPoolManager.h"
#include "_scripts/battle/PlayMainAnimThenHide.h"
#include "_scripts/battle/SkillsTextTemplate.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/world/Animator.h"
#include "tests/support/BattleHarness.h"
#include "tests/support/DrawingRenderer.h"

namespace {

// Drives the words' and effects' movers by hand in a bare scene, calling update, lateUpdate or
// fixedUpdate directly instead of running the engine's loop. Elements start hidden, because being
// hidden is what marks a pool element as free, and a mover ends its life by hiding its own object
// again. Movers that live in frame time need the test to set eng.time.deltaTime first, while those
// that live in physics steps are counted in Time::fixedDeltaTime. The enemies' anchors are checked
// apart from this fixture, in the loaded battle scene.
class Movers : public ::testing::Test {
protected:
    // The words' placement is for the eye: it runs in drawn frames.
    Movers() { eng.setRenderer(std::make_unique<DrawingRenderer>()); }
    // The scene owns the object, so the reference stays usable for the whole test. The rect is
    // switched on here because the word movers are judged by its position and scale.
    engine::GameObject& hidden(const char* name) {
        engine::GameObject& object = eng.activeScene().createObject(name);
        object.hasRect = true;
        object.setActive(false);
        return object;
    }
    engine::Engine eng;
};

TEST_F(Movers, theGetterServesTheFirstHiddenElementAndNeverGrowsThePool) {
    std::vector<engine::GameObject*> pool{&hidden("a"), &hidden("b"), &hidden("c")};
    for (engine::GameObject* expected : pool) {
        engine::GameObject* served = ObjectPoolManager::getSceneObject(pool);
        EXPECT_EQ(served, expected);
        // Showing the element is what takes it out of the pool: the getter chooses by visibility,
        // so the next request moves on to the following element.
        served->setActive(true);
    }
    EXPECT_EQ(ObjectPoolManager::getSceneObject(pool), nullptr) << "a fourth request of a pool of three";
    EXPECT_EQ(pool.size(), 3u);
    pool[1]->setActive(false);
    EXPECT_EQ(ObjectPoolManager::getSceneObject(pool), pool[1]) << "the first one that hid";
}

TEST_F(Movers, aSkillWordLivesOneAndAHalfSecondsOfFrameTimeRisingAndShrinkingTo70Percent) {
    auto& word = hidden("word").addComponent<SkillsTextTemplate>();
    word.spawnAt(nullptr, {500.0f, 500.0f});
    eng.time.deltaTime = 1.0f / 60.0f;
    int frames = 0;
    float lowest = word.gameObject().rect.anchoredPosition.y;
    // The cap of 200 frames ends the test if the word never hides; a proper life is 90 frames at
    // 60 per second.
    for (; word.gameObject().activeSelf() && frames < 200; ++frames) {
        EXPECT_GT(word.gameObject().rect.scale, 0.69f);
        word.update();
        word.lateUpdate();
        // The frame that hides the word leaves the loop before it is counted and before the height
        // check, as a word back in the pool need not have risen.
        if (!word.gameObject().activeSelf()) break;
        EXPECT_LT(word.gameObject().rect.anchoredPosition.y, lowest) << "rising every frame";
        lowest = word.gameObject().rect.anchoredPosition.y;
    }
    // The hiding frame is added back here, so 89 counted frames make 90 / 60 = 1.5 s. The
    // tolerance of just over one frame absorbs the rounding of the summed frame times.
    EXPECT_NEAR((frames + 1) / 60.0f, 1.5f, 1.01f / 60.0f);
    EXPECT_FLOAT_EQ(word.gameObject().rect.scale, 1.0f) << "back in the pool at full size";
}

TEST_F(Movers, aDamageNumberLivesThreeQuartersOfASecondOfPhysicsStepsShrinkingTo85Percent) {
    auto& number = hidden("number").addComponent<DmgTextTemplate>();
    number.spawnAt(nullptr, {500.0f, 500.0f});
    int steps = 0;
    float smallest = 1.0f;
    while (number.gameObject().activeSelf() && steps < 100) {
        // Read before the step, because the step that hides the number also puts its scale back to
        // 1. The last value kept is therefore the smallest size that was really shown.
        smallest = number.gameObject().rect.scale;
        number.fixedUpdate();
        ++steps;
    }
    EXPECT_NEAR(steps * engine::Time::fixedDeltaTime, 0.75f, 1.01f * engine::Time::fixedDeltaTime);
    // 1 - 0.72 / 5 is 0.856, which lies within 0.01 of 0.85.
    EXPECT_NEAR(smallest, 0.85f, 0.01f) << "the last step shows 1 - 0.72 / 5";
    EXPECT_FLOAT_EQ(number.gameObject().rect.scale, 1.0f) << "back in the pool at full size";
}

TEST_F(Movers, anAnimatedEffectPlaysItsMainStateAndHidesAfterItsTime) {
    engine::GameObject& effect = hidden("effect");
    auto& animator = effect.addComponent<engine::Animator>();
    engine::AnimatorState main;
    main.name = "Main";
    animator.addState(main);
    auto& mover = effect.addComponent<PlayMainAnimThenHide>();
    // Both fields are set while the effect is still hidden, so they are in place for its first
    // showing.
    mover.animator = &animator;
    mover.hideTime = 0.5f;
    for (int round = 0; round < 2; ++round) {
        effect.setActive(true);
        // No update has run yet, so showing the object must be enough to start the state.
        EXPECT_EQ(animator.currentState(), "Main");
        eng.time.deltaTime = 0.1f;
        int frames = 0;
        while (effect.activeSelf() && frames < 20) {
            mover.update();
            ++frames;
        }
        // 0.5 s at 0.1 s a frame is five updates. Time left over from the first round would make
        // the second one shorter.
        EXPECT_EQ(frames, 5) << "round " << round << ": the timer starts again each showing";
    }
}

TEST_F(Movers, aRewardTextLivesOneSecondOfPhysicsStepsRisingWithoutShrinking) {
    auto& text = hidden("text").addComponent<GoldTextTemplate>();
    text.spawnAt({0.0f, 0.0f, 0.0f});
    const float start = text.gameObject().rect.anchoredPosition.y;
    int steps = 0;
    while (text.gameObject().activeSelf() && steps < 100) {
        text.fixedUpdate();
        ++steps;
        EXPECT_FLOAT_EQ(text.gameObject().rect.scale, 1.0f);
    }
    EXPECT_NEAR(steps * engine::Time::fixedDeltaTime, 1.0f, 1.01f * engine::Time::fixedDeltaTime);
    // Screen heights grow downwards, so a rise of more than 20 units gives a smaller y.
    EXPECT_LT(text.gameObject().rect.anchoredPosition.y, start - 20.0f);
}

TEST(EnemyAnchors, EveryEnemyOfTheSceneTakesAnAnchorOfItsOwnOnItsFirstFrame) {
    BattleHarness h;
    h.loadBattle();
    h.frame();
    std::set<engine::GameObject*> anchors;
    int enemies = 0;
    for (engine::GameObject* object : h.object("Enemies").children()) {
        const Enemy& e = *object->getComponent<Enemy>();
        ++enemies;
        ASSERT_NE(e.enemyUiFollower, nullptr) << object->name();
        EXPECT_TRUE(e.enemyUiFollower->activeSelf());
        EXPECT_EQ(e.enemyUiFollower->getComponent<EnemyUiFollower>()->thisEnemy, &e);
        anchors.insert(e.enemyUiFollower);
    }
    // The set drops duplicates: two enemies sharing one anchor would leave it smaller than the
    // count.
    EXPECT_EQ(anchors.size(), static_cast<std::size_t>(enemies));
}

}  // namespace
