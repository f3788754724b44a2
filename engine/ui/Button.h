#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A tappable control. Bright (interactable) it calls onClick when tapped; dimmed it ignores taps.
// The graphics on its own object are tinted with the colour of its state (UiGraphic::tint).
class Button : public Component {
public:
    bool interactable = true;
    Color brightColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color dimmedColor{0.78f, 0.78f, 0.78f, 0.5f};
    UiEvent onClick;

    Color tint() const { return interactable ? brightColor : dimmedColor; }

    void onPointerClick(const PointerEvent& event) override;
    void configure(const nlohmann::json& props, SceneBinding& binding) override;
};

}  // namespace engine
