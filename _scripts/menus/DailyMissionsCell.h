#pragma once
#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

// One of the nine daily-mission slots in the challenges menu: its icon, progress and bar, and
// the claim button with the reward, or the cover of a claimed slot.
class DailyMissionsCell : public engine::Component {
public:
    // ---- Scene values ----
    int misNum = 0;
    engine::Image* iconImage = nullptr;
    engine::Text* progText = nullptr;
    engine::Slider* progSlider = nullptr;
    engine::Button* claimButton = nullptr;
    engine::Image* claimButtonIcon = nullptr;
    engine::Text* claimButtonText = nullptr;
    engine::GameObject* coverButton = nullptr;

    // ---- Set at each redraw ----
    int useReward = 0;

    void awake() override;
    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;

    void updCell();
    // Pays the slot when it is still ready to claim (drawn, not claimed, reached); otherwise the
    // menu only redraws.
    void clickedClaimButton();
};
