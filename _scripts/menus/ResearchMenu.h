#pragma once
#include <array>
#include <map>
#include <vector>

#include "engine/core/Component.h"

class GameManager;
class ResearchCell;

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// The research panel: a scroll view of four tier blocks of research cells, the tiers 2 to 4 each
// under a cover with its unlock button until the player pays its gems, and the amount rows that
// choose how many levels one purchase of a multi-level upgrade buys.
class ResearchMenu : public engine::Component {
public:
    // The first panel created; its cells reach it here. A destroyed panel lets go of it, so the
    // next panel created takes it.
    static ResearchMenu* Instance;
    ~ResearchMenu() override;

    // Gems that unlock tiers 2, 3 and 4; 0 for any other tier.
    static int tierUnlockCost(int tierNum);

    // The 19 cells, in the order of the scene's cell table.
    std::vector<ResearchCell*> listCells;
    // The scroll content and its height as placed in the scene (captured at the first redraw).
    engine::GameObject* rectContent = nullptr;
    float initSizeContent = 0.0f;

    // Tiers 2, 3 and 4: the block and its position as placed in the scene (captured at the first
    // redraw), the cover over the locked tier and its unlock button.
    struct Tier {
        engine::GameObject* rect = nullptr;
        float initPos = 0.0f;
        engine::GameObject* cover = nullptr;
        engine::Button* button = nullptr;
        engine::Image* buttonIcon = nullptr;
        engine::Text* buttonTitle = nullptr;
        engine::Text* buttonCost = nullptr;
    };
    std::array<Tier, 3> tiers;
    // tiers[tierNum - 2].
    Tier& tier(int tierNum) { return tiers[static_cast<std::size_t>(tierNum - 2)]; }

    // The amount rows of tier 1 (shown once bulk buying is) and of tier 2 (shown once tier 2 is
    // unlocked), and their buttons for 1, 10, 100 and 1000 levels.
    engine::GameObject* tier1MultiplePurchaseObject = nullptr;
    engine::GameObject* tier2MultiplePurchaseObject = nullptr;
    std::array<engine::Image*, 4> buttonMult{};
    std::array<engine::Image*, 4> buttonMultTier2{};
    // The chosen amount per row: key 0 tier 1, key 1 tier 2; a missing key means 1.
    std::map<int, int> purchaseMultAmts;
    // The row the next amount choice is stored for.
    int currentTier = 0;
    // Seconds since the last energy poll, and the energy at the last redraw or poll.
    float updTimer = 0.0f;
    int savedRes = 0;

    void awake() override;
    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;
    // Shown: redrawn.
    void onEnable() override;
    // Every 2 s while shown, the buy buttons follow an energy balance that moved (prices stay).
    void update() override;

    // The amount buttons, the tier blocks' places, covers and unlock buttons, every cell, and the
    // content's height.
    void updPanel();
    // Unlocks tier 2, 3 or 4 when its button's state still holds (locked, the tier before it
    // unlocked, the gems there); always refreshes the HUD and redraws.
    void clickedUnlockTier(int tierNum);
    // The amount buttons: the row key (0 tier 1, 1 tier 2), then the amount.
    void SetCurrentTier(int tier);
    void clickedBuyMultButton(int num);
    // Both rows back at 1.
    void ResetPurchaseData();

private:
    int chosenAmount(int rowKey) const;
    void readCellTable(const nlohmann::json& table, engine::SceneBinding& binding);
};
