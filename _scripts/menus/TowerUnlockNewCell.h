#pragma once
#include "engine/core/Component.h"

class Tower;
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// One drawn tower of the deck result: its frame, icon and name, how many cards, the DPS they add
// (or the cover of a tower new to the player) and the card milestones they passed. A tap opens
// the tower's details.
class TowerUnlockNewCell : public engine::Component {
public:
    // The tower shown since the last draw.
    Tower* thisTower = nullptr;

    engine::GameObject* rectTransform = nullptr;
    engine::Image* iconFrame = nullptr;
    engine::Image* icon = nullptr;
    engine::Text* nameText = nullptr;
    engine::Text* amountText = nullptr;
    engine::Text* dpsText = nullptr;
    engine::Text* milestoneText = nullptr;
    engine::GameObject* newTowerCover = nullptr;

    void awake() override;
    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;
    void clickedCell();
};
