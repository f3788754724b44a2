#pragma once
#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class GameObject;

// A horizontal bar with a value between min and max, filled from the left. The player drags it
// (the value follows the pointer across the slider's rect); code sets it for display bars.
// onValueChanged fires only for the player's changes, so a panel that shows a stored value does
// not mistake that for a move.
//
// The optional fill object's anchors are set to span the filled part (give it sizeDelta.x 0); the
// optional handle object is anchored at the value.
class Slider : public Component {
public:
    bool interactable = true;
    bool wholeNumbers = false;
    GameObject* fill = nullptr;
    GameObject* handle = nullptr;
    UiEvent onValueChanged;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    // Keeps the value inside the new range; a reversed range is put in order.
    void setRange(float min, float max);
    float value() const { return value_; }
    // Clamps to the range and, with wholeNumbers, rounds half to even. No notification.
    void setValue(float value);
    float normalizedValue() const;

    // The player's input: value from the pointer's screen x; fires onValueChanged on a change.
    void dragTo(float screenX);

    void onPointerDown(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void configure(const nlohmann::json& props, SceneBinding& binding) override;

private:
    float constrained(float value) const;
    void placeFillAndHandle();
    float min_ = 0.0f, max_ = 1.0f, value_ = 0.0f;
};

}  // namespace engine
