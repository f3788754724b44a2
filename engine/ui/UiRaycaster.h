#pragma once
#include "engine/core/Raycaster.h"

namespace engine {

class GameObject;

// Finds the UI widget under a screen point: the last one in drawing order (the topmost) whose
// enabled Text or Image takes the pointer (raycastTarget) and contains the point, among objects
// active in the hierarchy and inside the visible area of any clipping scroll view.
//
// Parts that only show something (graphics, outlines, layout groups) pass the hit on: the hit
// goes to the nearest object, from the graphic upwards, that carries any other enabled component
// (a Button, a Slider, a game component), so a button's label or icon never swallows its taps.
// With no such object above, the graphic's own object is hit and still blocks the world below.
class UiRaycaster final : public Raycaster {
public:
    std::optional<RaycastHit> raycast(Engine& engine, Vec2 screenPoint) override;
    bool isUi() const override { return true; }

    // The object that receives a hit on `graphicObject`, as described above.
    static GameObject& receiverOf(GameObject& graphicObject);
};

}  // namespace engine
