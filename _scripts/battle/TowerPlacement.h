#pragma once
#include <vector>

#include "_scripts/battle/BoardSlot.h"

class Tower;
namespace engine {
class SpriteRenderer;
}

// One tower slot of a map. Slot numbers start at 1 and run in the order of the map's slot list.
// The player presses, drags and drops its tower (BoardSlot), taps it to select the tower or, when
// empty, to build one, and double-taps it for the tower's details.
class TowerPlacement : public BoardSlot {
public:
    int placeNum = 0;
    engine::SpriteRenderer* spriteRenderer = nullptr;
    // Shown while the slot's tower has a skill ready to fire.
    engine::GameObject* skillReadyCircle = nullptr;
    Tower* thisTower = nullptr;  // the tower on the slot, or none; agrees with the towers' onPlaceNum

    // A second tap within this many seconds opens the tower's details.
    static constexpr float kDoubleTapSeconds = 0.3f;

    void awake() override;
    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;
    // The drop of a tower whose button was let go elsewhere, the skill-ready ring and the
    // double-tap timer.
    void update() override;
    void onPointerClick(const engine::PointerEvent& ev) override;

    // Puts `tower` on this slot: its number and position, the occupied look.
    void seat(Tower& tower);

protected:
    engine::GameObject* occupant() const override;
    bool occupantDragged() const override;
    void startOccupantDrag() override;
    std::vector<BoardSlot*> slotsOfMap() const override;
    void dropOnto(BoardSlot& target) override;
    void finishDrop(engine::GameObject& dropped) override;

private:
    // Before the tutorial is done only its scripted taps count; true when this one does (and the
    // tutorial has moved on).
    bool tutorialTakesTap();
    void selectThisTower();

    float doubleTapTimer = 0.0f;
};
