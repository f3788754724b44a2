#pragma once
#include "engine/core/Component.h"

class Commander;
namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

// One commander in the commanders' list of the towers menu: locked below the highest wave of
// 3,500, available (not yet unlocked) at level 0, else unlocked with its evolution, progress bar
// and talent points. In the picker (a tap on an empty commander slot) its Build button places it
// on that slot, unless it already stands on one; the button stands on the unlocked panel, so only
// an unlocked commander is placed. Its info buttons open the commander details menu in every state,
// where it is unlocked.
class CommandersCell : public engine::Component {
public:
    // The commander's type, 1 damage ... 5 exotic, a scene value: the commanders are made from the
    // game content after the scene, so the cell finds its commander by type.
    int commanderType = 1;
    Commander* thisCommander = nullptr;

    engine::GameObject* unlockedPanel = nullptr;
    engine::GameObject* activeBg = nullptr;
    engine::Image* iconFrame = nullptr;
    engine::Image* iconImage = nullptr;
    engine::Text* nameText = nullptr;
    engine::Image* typeImage = nullptr;
    engine::Text* evolveText = nullptr;
    engine::Slider* evolveSlider = nullptr;
    engine::Text* pointsText = nullptr;
    engine::GameObject* buildButton = nullptr;
    engine::GameObject* builtCover = nullptr;
    engine::GameObject* infoButtonSmall = nullptr;
    engine::GameObject* infoButtonBig = nullptr;
    engine::GameObject* lockedPanel = nullptr;
    engine::Image* lockIconImage = nullptr;
    engine::Text* lockNameText = nullptr;
    engine::Image* lockTypeImage = nullptr;
    engine::GameObject* availablePanel = nullptr;
    engine::Image* availableIconImage = nullptr;
    engine::Text* availableNameText = nullptr;
    engine::Image* availableTypeImage = nullptr;

    void awake() override;
    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;
    // Drawn each time it is shown.
    void onEnable() override;
    void updCell();
    // Places the commander when it is still unlocked and the highest wave still opens commanders;
    // otherwise only redraws.
    void clickedBuild();
    void clickedInfo();
};
