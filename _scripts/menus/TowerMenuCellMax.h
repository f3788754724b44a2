#pragma once
#include <string>

#include "engine/core/Component.h"

class Tower;

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The full cell of a tower in the collection: frame, icon and name, level, type, evolution and its
// bar, the stat lines and skills, whether it stands on the board; the locked panel while the
// player has no card of it. In the build picker its Build button places it on the chosen slot.
class TowerMenuCellMax : public engine::Component {
public:
    // The roster tower's id, a scene value; the collection finds the tower by it.
    std::string towerId;
    // The tower shown.
    Tower* thisTower = nullptr;
    // Shown in the build picker only.
    engine::GameObject* buildButton = nullptr;

    engine::GameObject* unlockedPanel = nullptr;
    engine::GameObject* lockedPanel = nullptr;
    engine::Image* iconFrame = nullptr;
    engine::Image* icon = nullptr;
    engine::Text* nameText = nullptr;
    engine::Image* lockedIcon = nullptr;
    engine::Text* lockedName = nullptr;
    engine::Text* levelText = nullptr;
    engine::Image* typeIcon = nullptr;
    engine::Text* evolveText = nullptr;
    engine::Image* evolveBar = nullptr;
    engine::Text* dpsText = nullptr;
    engine::Text* speedText = nullptr;
    engine::Text* rangeText = nullptr;
    engine::Text* goldText = nullptr;
    engine::Text* skillsText = nullptr;
    engine::GameObject* activeCover = nullptr;
    engine::GameObject* builtCover = nullptr;
    engine::GameObject* infoButtonSmall = nullptr;
    engine::GameObject* infoButtonBig = nullptr;

    void awake() override;
    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;
    // Drawn each time it is shown.
    void onEnable() override;
    void updCell();
    void clickedBuild();
    // The tower details join with the details panel; after the tutorial only.
    void clickedInfo();
};
