#pragma once
#include "engine/core/Component.h"

class Commander;
class GameManager;
namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
}

// The panel shown while a commander is selected, in the level-up panel's place (the two never show
// together): the commander's icon, name, evolution, progress bar and talent points, the badge of a
// level-up it can pay, and the button that takes it off the board.
class CommanderSelectedPanel : public engine::Component {
public:
    engine::GameObject* notifEvolve = nullptr;
    engine::Image* iconImage = nullptr;
    engine::Text* nameText = nullptr;
    engine::Text* levelText = nullptr;
    engine::Slider* levelSlider = nullptr;
    engine::Text* upgPointsText = nullptr;

    void awake() override;
    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;
    // Showing refreshes the panel and lifts the HUD buttons above it; hiding lowers them.
    void onEnable() override;
    void onDisable() override;
    // Every full second of frame time while shown the bar is refreshed.
    void update() override;

    // Hides the panel without a selected commander; otherwise shows the selected one.
    void updPanel();
    // The bar: the progress over its requirement, at most 1 (full for a requirement of 0 or less).
    void updSlider();
    // Takes the shown commander off the board and closes the panel.
    void clickedRemoveButton();
    // The commander details menu for the shown commander, on its overview or its talent tree.
    void clickedInfoButton();
    void clickedTreeButton();
    // Whether a commander's next level can be bought now: the progress is full (it counts as full
    // at level 0, where unlocking waits for the highest wave of 3,500 instead) and its own currency
    // pays the price (a price that is not finite never does).
    static bool canLevelUp(const Commander& commander);
    // The balance of the commander's own currency: gold, energy, prestige points, tech points, gems.
    static double balanceFor(const Commander& commander, const GameManager& gm);

private:
    Commander* thisCommander = nullptr;
    float updTimer = 0.0f;
};
