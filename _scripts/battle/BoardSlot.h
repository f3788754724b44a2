#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

// A slot of the board whose occupant (a tower, a commander) the player presses, drags across the
// ground and drops on another slot of the same kind. This holds what every kind of slot shares:
// the press and release looks, the drag threshold, following the pointer on the ground, and the
// drop's frame: the nearest slot, the way back, and the end that always runs once. What a drop on
// another slot does is the kind's own rule.
class BoardSlot : public engine::Component {
public:
    // Slots rest a little small and grow while pressed; a held occupant grows a little more.
    static constexpr float kRestingScale = 0.9f;
    static constexpr float kPressedScale = 1.05f;
    static constexpr float kHeldScale = 1.15f;
    // A drag starts once the pointer is more than this many window pixels from the press.
    static constexpr float kDragThreshold = 10.0f;
    // A drop farther than this from every slot sends the occupant back to its own slot.
    static constexpr float kDropReach = 1.5f;

    void onPointerDown(const engine::PointerEvent& ev) override;
    void onDrag(const engine::PointerEvent& ev) override;
    void onPointerUp(const engine::PointerEvent& ev) override;

protected:
    // The occupant's object; none for an empty slot.
    virtual engine::GameObject* occupant() const = 0;
    // Whether the occupant is being dragged (its own flag, which the rest of the game reads).
    virtual bool occupantDragged() const = 0;
    // The drag has begun: the occupant's flag on, and whatever else its kind does then.
    virtual void startOccupantDrag() = 0;
    // The slots of this kind on the current map, among which the drop looks for the nearest.
    virtual std::vector<BoardSlot*> slotsOfMap() const = 0;
    // The dragged occupant lands on `target`, another slot of this kind (empty or occupied).
    virtual void dropOnto(BoardSlot& target) = 0;
    // The end of every drop: the dropped occupant's flag off, then the kind's refresh.
    virtual void finishDrop(engine::GameObject& dropped) = 0;

    // Every frame: a drag whose button is no longer held (released off the slot, or the window
    // lost it) ends as a release here.
    void releaseWhenButtonUp();
    // Whether the pointer of the event is over the interface: presses, drags and taps there are
    // not the board's.
    bool overInterface(const engine::PointerEvent& ev) const;

private:
    // The slot's and the occupant's resting looks, then the drop when a drag ran.
    void release();
    void drop();

    bool doDrag = false;
    engine::Vec2 startDragPos;
};
