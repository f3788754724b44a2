#pragma once
#include <string>

#include "engine/core/Component.h"

class Tower;

namespace engine {
class GameObject;
class Image;
class Outline;
class Text;
}  // namespace engine

// The compact cell of a tower in the collection's folded sections: its frame, icon, name, type, evolution, level
// and DPS, whether it stands on the board, or the locked look while the player has no card of it.
// In the build picker a tap builds an owned tower that is not placed yet on the chosen slot.
class TowerMenuCellMin : public engine::Component {
public:
    // The roster tower's id, a scene value; the collection finds the tower by it.
    std::string towerId;
    // The tower shown.
    Tower* thisTower = nullptr;

    engine::Image* iconFrame = nullptr;
    engine::Image* icon = nullptr;
    engine::Outline* iconOutline = nullptr;
    engine::Text* nameText = nullptr;
    engine::Image* typeIcon = nullptr;
    engine::Text* evolveText = nullptr;
    engine::Text* levelText = nullptr;
    engine::Text* dpsText = nullptr;
    engine::GameObject* activeCover = nullptr;
    engine::GameObject* lockIcon = nullptr;

    void awake() override;
    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;
    // Drawn each time it is shown.
    void onEnable() override;
    void updCell();
    // The whole cell is its button.
    void clickedButton();
};
