#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

// A skill word: shown for spawnLength seconds of frame time, rising a little faster every frame
// and shrinking to 70 %, then hidden, which hands it back to the pool.
//
// A word over an enemy hangs on the enemy's screen anchor and moves with it. It hangs on by
// reference, not as the anchor's child: moving an object to another parent re-sorts the scene's
// update lists, which the hit path cannot pay for every word. So the word stays under
// parentTextSkills all its life, and initObject only has to hide it there.
class SkillsTextTemplate : public engine::Component {
public:
    // Shows the word at `point`: canvas units from the anchor's pivot, or a canvas point when
    // there is no anchor.
    void spawnAt(engine::GameObject* anchor, engine::Vec2 point);
    // Timers, rise and shrink, frame time (real time: also while paused).
    void update() override;
    // Placement after the anchors have moved this frame.
    void lateUpdate() override;
    // Timers back to 0, no anchor, full size, hidden.
    void initObject();
    // What the word hangs on; none for a word that follows nothing.
    engine::GameObject* anchor() const { return anchor_; }

private:
    void place();

    float spawnLength = 1.5f;
    float spawnTime = 0.0f;
    float moveSpeed = 0.05f;
    float moveAmt = 0.0f;
    engine::GameObject* anchor_ = nullptr;
    engine::Vec2 point_;
    float risen_ = 0.0f;  // in the layout units of the word's parent
};
