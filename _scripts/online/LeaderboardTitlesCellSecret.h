#pragma once
#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

// One secret title: "???" and a bar of its tracker until earned, then its name and bonus, which
// the player taps to choose it.
class LeaderboardTitlesCellSecret : public engine::Component {
public:
    int cellId = 0;  // 41..61

    engine::GameObject* lockedPanel = nullptr;
    engine::GameObject* unlockedPanel = nullptr;
    engine::Text* progText = nullptr;
    engine::Slider* progSlider = nullptr;
    engine::GameObject* selectedBg = nullptr;
    engine::GameObject* checkIcon = nullptr;
    // The unlocked panel's banner, name and bonus.
    engine::Image* banner = nullptr;
    engine::Text* bannerText = nullptr;
    engine::Text* bonusText = nullptr;

    void awake() override;
    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;
    void updCell();
    void clickedCheckbox();
};
