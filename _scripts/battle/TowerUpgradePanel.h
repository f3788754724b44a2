#pragma once
#include <array>

#include "engine/core/Component.h"

class Tower;
namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
}

// The level-up panel shown while a tower is selected: the tower's name, rarity, icon, level,
// evolution and DPS, and the buttons that close it, open the tower's details and take the tower
// off the board.
class TowerUpgradePanel : public engine::Component {
public:
    engine::Image* frameImage = nullptr;
    engine::Image* iconImage = nullptr;
    engine::Text* nameText = nullptr;
    // The star rows of rarities 1 to 8; the tower's own shows.
    std::array<engine::GameObject*, 8> stars{};
    engine::Text* levelText = nullptr;
    engine::Text* evoText = nullptr;
    engine::Slider* evoSlider = nullptr;
    engine::Text* dpsText = nullptr;
    // Hidden while the scene has no tower details panel to open.
    engine::GameObject* infoButton = nullptr;

    void awake() override;
    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;
    // Showing refreshes the panel and lifts the HUD buttons above it; hiding lowers them.
    void onEnable() override;
    void onDisable() override;

    // Hides the panel without a selected tower; otherwise shows the selected tower.
    void updatePanel();
    // Takes the shown tower off the board (after the tutorial) and closes the panel.
    void clickedRemoveButton();

private:
    Tower* thisTower = nullptr;
};
