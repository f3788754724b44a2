#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

// A word that floats up from a point for a while, shrinking by a fifth of its age in seconds, then hides, which
// hands it back to its pool. The skill words and the damage numbers are such words; they differ
// in their lengths and speeds and in the clock they age by.
//
// A word over an enemy hangs on the enemy's screen anchor and moves with it. It hangs on by
// reference, not as the anchor's child: moving an object to another parent re-sorts the scene's
// update lists, which the hit path cannot pay for every word. So the word stays under its pool's
// parent all its life, and initObject only has to hide it there.
class FloatingWord : public engine::Component {
public:
    // Shows the word at `point`: canvas units from the anchor's pivot, or a canvas point when
    // there is no anchor.
    void spawnAt(engine::GameObject* anchor, engine::Vec2 point);
    // Placement after the anchors have moved this frame, when the frame is drawn.
    void lateUpdate() override;
    // Timers back to 0, no anchor, full size, hidden.
    void initObject();
    // What the word hangs on; none for a word that follows nothing.
    engine::GameObject* anchor() const { return anchor_; }

protected:
    FloatingWord(float spawnLength, float moveSpeed) : spawnLength(spawnLength), moveSpeed(moveSpeed) {}
    // One step of s seconds of the word's clock: it rises faster and faster, shrinks, and hides at
    // the end of its life.
    void age(float s);

private:
    void place();

    float spawnLength;
    float spawnTime = 0.0f;
    float moveSpeed;
    float moveAmt = 0.0f;
    engine::GameObject* anchor_ = nullptr;
    engine::Vec2 point_;
    float risen_ = 0.0f;  // in the layout units of the word's parent
};
