/*
 * Turns pointer events into a press, a drag and a drop for whatever occupies a slot. onPointerDown
 * notes the start point, onDrag starts the drag and moves the occupant, and release restores the
 * sizes before drop picks the landing slot. Two flags work together: doDrag belongs to the slot's
 * gesture, while occupantDragged belongs to the occupant and decides whether a release is a drop.
 */
#include "_scripts/battle/BoardSlot.h"

#include <optional>

#include "_scripts/record/DataManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/world/Camera.h"

namespace {
void setUniformScale(engine::GameObject& object, float scale) { object.transform.scale = {scale, scale, scale}; }
}  // namespace

bool BoardSlot::overInterface(const engine::PointerEvent& ev) const { return engine().isPointerOverUi(ev.position); }

void BoardSlot::onPointerDown(const engine::PointerEvent& ev) {
    if (overInterface(ev)) return;
    setUniformScale(gameObject(), kPressedScale);
    if (engine::GameObject* held = occupant()) {
        setUniformScale(*held, kHeldScale);
        doDrag = false;
        startDragPos = ev.position;
    }
}

void BoardSlot::onDrag(const engine::PointerEvent& ev) {
    if (overInterface(ev)) return;
    engine::GameObject* held = occupant();
    if (held == nullptr || DataManager::Instance == nullptr || !DataManager::Instance->doneTut) return;
    // The limit itself does not count: from a press at (100, 100), a move to (106, 108) is exactly
    // 10 pixels and starts nothing. Once begun, the drag goes on even if the pointer comes back.
    if (!doDrag && (ev.position - startDragPos).length() > kDragThreshold) {
        doDrag = true;
        startOccupantDrag();
    }
    if (!doDrag) return;
    const engine::Camera* camera = engine::Camera::main(engine());
    if (camera == nullptr) return;
    if (std::optional<engine::Vec3> ground = camera->screenToGround(ev.position)) held->setWorldPosition(*ground);
}

// A release over the interface still drops: only the press, the drag and the tap belong to it.
void BoardSlot::onPointerUp(const engine::PointerEvent&) { release(); }

void BoardSlot::releaseWhenButtonUp() {
    // After a normal pointer-up, finishDrop has cleared the occupant's flag, so this does not drop
    // a second time.
    if (occupantDragged() && !engine().input.pointerHeld()) release();
}

void BoardSlot::release() {
    setUniformScale(gameObject(), kRestingScale);
    if (engine::GameObject* held = occupant()) {
        setUniformScale(*held, 1.0f);
        drop();
    }
}

void BoardSlot::drop() {
    if (!occupantDragged()) return;
    // Kept as a reference because dropOnto may change what occupant() returns, and finishDrop must
    // get the object that was dragged.
    engine::GameObject& dropped = *occupant();
    const engine::Vec3 at = dropped.worldPosition();
    BoardSlot* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (BoardSlot* slot : slotsOfMap()) {
        const float d = engine::Vec3::distance(at, slot->gameObject().worldPosition());
        if (nearest == nullptr || d < nearestDistance) {
            nearest = slot;
            nearestDistance = d;
        }
    }
    // Let go far from every slot, or over its own, the occupant goes back exactly onto its slot:
    // ranges and auras measure from where it stands.
    if (nearest == nullptr || nearestDistance > kDropReach || nearest == this)
        dropped.setWorldPosition(gameObject().worldPosition());
    else
        dropOnto(*nearest);
    doDrag = false;
    finishDrop(dropped);
}
