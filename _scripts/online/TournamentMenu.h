#pragma once
#include <array>
#include <map>
#include <vector>

#include "engine/core/Component.h"

class TournamentCell;

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// The tournament shop in the upgrades menu: the points line and a scroll view of three tier blocks,
// tiers 2 and 3 each under a cover with its gem unlock button until bought (tier 3 after tier 2),
// and the amount rows of tiers 1 and 3 that choose how many levels a multi-level purchase buys.
class TournamentMenu : public engine::Component {
public:
    // The first shop created; its cells reach it here. A destroyed shop lets go of it.
    static TournamentMenu* Instance;
    ~TournamentMenu() override;

    // Gems that unlock tiers 2 and 3; 0 for any other tier.
    static int tierUnlockCost(int tierNum);

    engine::Text* infoResText = nullptr;
    // The 19 cells, in the order of the scene's cell table.
    std::vector<TournamentCell*> listCells;
    engine::GameObject* rectContent = nullptr;
    engine::GameObject* rectTier3 = nullptr;
    // The content's height and the tier-3 block's position as placed (captured at the first redraw).
    float initSizeContent = 0.0f;
    float initPosTier3 = 0.0f;

    struct TierLock {
        engine::GameObject* cover = nullptr;
        engine::Button* button = nullptr;
        engine::Image* buttonIcon = nullptr;
        engine::Text* buttonTitle = nullptr;
        engine::Text* buttonCost = nullptr;
    };
    // Tiers 2 and 3: tierLocks[tierNum - 2].
    std::array<TierLock, 2> tierLocks;
    std::array<engine::Image*, 4> buttonMult{};
    std::array<engine::Image*, 4> buttonMultTier3{};
    engine::GameObject* purchaseMultPanel = nullptr;
    // The chosen amount per row: key 0 tier 1, key 2 tier 3; a missing key means 1.
    std::map<int, int> purchaseMultAmts;
    int currentTier = 0;

    void awake() override;
    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;
    void onEnable() override;

    void updPanel();
    void SetupButtonsImages();
    // Unlocks tier 2 or 3 when its button's state still holds (locked, tier 2 before tier 3, the
    // gems there); always refreshes the HUD and redraws.
    void clickedUnlockTier(int tierNum);
    void SetCurrentTier(int tier);
    void clickedBuyMultButton(int num);

private:
    int chosenAmount(int rowKey) const;
    void readCellTable(const nlohmann::json& table, engine::SceneBinding& binding);
};
