#include "_scripts/battle/FloatingWord.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

void FloatingWord::spawnAt(engine::GameObject* anchor, engine::Vec2 point) {
    initObject();
    anchor_ = anchor;
    point_ = point;
    // Placed now: a word shown in this frame's hits ages first in a later step, but is drawn in this frame.
    place();
    gameObject().setActive(true);
}

void FloatingWord::age(float s) {
    moveAmt += moveSpeed * s;
    risen_ += moveAmt;
    gameObject().rect.scale = 1.0f - spawnTime / 5.0f;
    spawnTime += s;
    if (spawnTime >= spawnLength) initObject();
}

// Where a word stands only matters to the eye: without a renderer that draws, it keeps its place.
void FloatingWord::lateUpdate() {
    if (engine().rendererDraws()) place();
}

void FloatingWord::initObject() {
    spawnTime = 0.0f;
    moveAmt = 0.0f;
    risen_ = 0.0f;
    anchor_ = nullptr;
    gameObject().rect.scale = 1.0f;
    gameObject().setActive(false);
}

void FloatingWord::place() {
    engine::Vec2 at = point_;
    if (anchor_ != nullptr) {
        const engine::Rect r = engine::Canvas::rectOf(*anchor_);
        at.x += r.x + anchor_->rect.pivot.x * r.w;
        at.y += r.y + anchor_->rect.pivot.y * r.h;
    }
    engine::GameObject& self = gameObject();
    self.rect.anchoredPosition = engine::Canvas::anchoredPositionAt(self, at);
    // The rise is in the word's own layout units; the canvas is y-down, so rising is a smaller y.
    self.rect.anchoredPosition.y -= risen_;
}
