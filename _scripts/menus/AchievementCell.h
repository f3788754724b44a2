#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"

struct AchievementLadder;

namespace engine {
class Button;
class GameObject;
class Image;
class Outline;
class Slider;
class Text;
}  // namespace engine

// One achievement ladder in the challenges menu: its progress against the next level's
// requirement, ten stars for the levels claimed, and the claim button, or the top cover.
class AchievementCell : public engine::Component {
public:
    // ---- Scene values ----
    std::string cellId;
    engine::Text* progText = nullptr;
    engine::Slider* progSlider = nullptr;
    std::array<engine::Image*, 10> stars{};
    std::array<engine::Outline*, 10> outlines{};
    engine::Button* claimButton = nullptr;
    engine::Image* claimButtonIcon = nullptr;
    engine::Text* claimButtonText = nullptr;
    engine::GameObject* maxCover = nullptr;

    // ---- Set at each redraw ----
    int maxLevel = 0;
    int useReward = 0;

    void awake() override;
    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;
    void onEnable() override;
    // A ladder reached while the menu is open lights its button within a second of real time.
    void update() override;

    void updCell();
    // Redraws every cell of UIManager.listAchCells.
    static void updAllCells();
    // Claims one level when the shown state still holds (below the top, the requirement reached);
    // otherwise only redraws.
    void clickedButton();

    // The progress line of a ladder at value v, requirement r, level L of top: the label, then
    // the value against the requirement, or the value alone at the top.
    static std::string progressText(const AchievementLadder& ladder, int v, int r, int level);
    // The bar's fill: full at the top, empty for a requirement below 1.
    static float progressFill(int v, int r, bool atTop);

private:
    const AchievementLadder* ladder = nullptr;
    float redrawTimer = 0.0f;
};
