#pragma once
#include <vector>

#include "_scripts/battle/BoardSlot.h"

class Commander;
namespace engine {
class SpriteRenderer;
}

// One commander slot of a map. Commander slots are numbered from 11 in the order of the map's list
// (the tower manager numbers them when the scene is built). The player presses, drags and drops
// its commander (BoardSlot), taps it to select the commander or, when empty, to pick one from the
// commanders' list, and double-taps it for the commander's details.
class CommanderPlacement : public BoardSlot {
public:
    int placeNum = 0;
    engine::SpriteRenderer* spriteRenderer = nullptr;
    Commander* thisCommander = nullptr;  // the commander on the slot, or none; agrees with its onPlaceNum

    // A second tap within this many seconds opens the commander's details.
    static constexpr float kDoubleTapSeconds = 0.3f;

    void awake() override;
    // The drop of a commander whose button was let go elsewhere, and the double-tap timer.
    void update() override;
    void onPointerClick(const engine::PointerEvent& ev) override;

    // Puts `commander` on this slot: its number and position, the occupied look.
    void seat(Commander& commander);
    // Holds nothing and shows the empty look.
    void empty();

protected:
    engine::GameObject* occupant() const override;
    bool occupantDragged() const override;
    void startOccupantDrag() override;
    std::vector<BoardSlot*> slotsOfMap() const override;
    void dropOnto(BoardSlot& target) override;
    void finishDrop(engine::GameObject& dropped) override;

private:
    float doubleTapTimer = 0.0f;
};
