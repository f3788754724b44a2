#pragma once
#include <array>

#include "engine/core/Component.h"

class Tower;
namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
}

// The level-up panel shown while a tower is selected: the tower's name, rarity, icon, level,
// evolution and DPS, the button that buys levels with gold in batches of the multiplier, and the
// buttons that close it, open the tower's details and take the tower off the board.
class TowerUpgradePanel : public engine::Component {
public:
    // ---- Level prices and DPS ----
    // The price of level 2; both scale factors are single precision and enter the formulas
    // widened, as 1.0800000429153442 and 1.0499999523162842.
    static constexpr double baseCost = 5.0;
    static constexpr float scaleCost = 1.08f;
    static constexpr float scaleDps = 1.05f;
    // The multiplier that buys as many levels as the gold allows.
    static constexpr int maxMult = 999999;

    // A tower's level, the price of its next level and its level DPS.
    struct LevelState {
        int level = 1;
        double cost = baseCost;
        double dps = 0.0;
        friend bool operator==(const LevelState&, const LevelState&) = default;
    };
    // Paying from.cost buys level + 1: the next price and the new level DPS, each rounded half to
    // even, the DPS x 1.5 on every level that is a multiple of 50.
    static LevelState nextLevel(const LevelState& from, double baseDps);
    // Levels bought in one purchase, in the order the purchase pays them.
    struct LevelBatch {
        int levels = 0;
        double totalCost = 0.0;
        LevelState end;
    };
    // Up to `levels` levels from `from` in one pass. Every level after the first counts only while
    // the running total stays within `budget` (pass +inf for a fixed batch). The batch always ends
    // before a level whose price, or the running total with it, is not finite, and before the
    // level would pass the int range. A stored state the game never writes (a level below 1, a
    // price below 0 or not finite) buys nothing.
    static LevelBatch levelBatch(const LevelState& from, double baseDps, int levels, double budget);
    // The multiplier after `mult`: 1, 10, 50, 100, 1000, 10000, Max and back to 1; a step to 50 and
    // up only once the best tower level has reached it, else straight to Max.
    static int nextMult(int mult, int highestTowerLvl);
    // The levels a fixed multiplier buys: with level rounding the batch ends on the next multiple
    // of the multiplier (at least 1 level), otherwise the multiplier itself.
    static int batchLevels(int mult, int level, bool lvlRounding);

    // ---- Scene ----
    engine::GameObject* notifEvolve = nullptr;
    engine::Image* frameImage = nullptr;
    engine::Image* iconImage = nullptr;
    engine::Text* nameText = nullptr;
    // The star rows of rarities 1 to 8; the tower's own shows.
    std::array<engine::GameObject*, 8> stars{};
    engine::Text* levelText = nullptr;
    engine::Text* evoText = nullptr;
    engine::Slider* evoSlider = nullptr;
    engine::Text* dpsText = nullptr;
    engine::Text* dpsNextText = nullptr;
    engine::Text* milestoneText = nullptr;
    engine::Button* upgButton = nullptr;
    engine::Image* upgButtonIcon = nullptr;
    engine::Text* upgButtonTitleText = nullptr;
    engine::Text* upgButtonCostText = nullptr;
    engine::Text* multButtonText = nullptr;
    // Hidden while the scene has no tower details panel to open.
    engine::GameObject* infoButton = nullptr;

    void awake() override;
    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;
    // Showing refreshes the panel and lifts the HUD buttons above it; hiding lowers them.
    void onEnable() override;
    void onDisable() override;
    // Every full second of frame time (also while paused) the panel refreshes when the gold
    // balance moved since the last refresh.
    void update() override;

    // Hides the panel without a selected tower; otherwise shows the selected tower.
    void updatePanel();
    // The batch of numLevels levels from the shown tower (maxMult: as many as the gold allows)
    // into newLevel, newLevelCost, newDps and totalCost.
    void getLevelValues(int numLevels);
    // Buys the shown batch when the gold still pays it and it was worked out for the tower as it
    // stands now; otherwise only refreshes the panel.
    void clickedLevelButton();
    // The next multiplier (after the tutorial).
    void clickedMultButton();
    // Takes the shown tower off the board (after the tutorial) and closes the panel.
    void clickedRemoveButton();

private:
    Tower* thisTower = nullptr;
    // Lives as long as the scene; never saved.
    int lvlMult = 1;
    int newLevel = 0;
    double newLevelCost = 0.0;
    double totalCost = 0.0;
    double newDps = 0.0;
    float updTimer = 0.0f;
    double savedGold = 0.0;
    // The tower and the state the shown batch was worked out from: a click checks them again.
    const Tower* valuesTower = nullptr;
    LevelState valuesFrom;

    void showTexts();
    void showBuyButton();
    void payLevels(int levels);
};
