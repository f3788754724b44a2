#pragma once
#include <cstdint>
#include <string>

#include "_scripts/battle/PetPerks.h"
#include "engine/core/Component.h"

class Pet;
class Tower;
namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

// One pet's card in the tower details' pets tab: the pet's stats as a share of the shown tower's,
// its perk, its training (kills and energy for the next level) and the buttons to train it, to
// assign it to the shown tower and to dismiss it. A pet of tier t opens at the tower's evolution
// 5 x t; a locked card is shorter, greyed, and offers nothing.
class PetCell : public engine::Component {
public:
    static constexpr float kUnlockedHeight = 510.0f;
    static constexpr float kLockedHeight = 340.0f;

    // ---- Own state ----
    Pet* thisPet = nullptr;  // set by the pets tab
    Tower* thisTower = nullptr;  // the tower details' tower, taken at every redraw
    int64_t nextKills = 0;
    int64_t nextCost = 0;
    float updTimer = 0.0f;

    // ---- Widgets ----
    engine::GameObject* activeCover = nullptr;
    engine::GameObject* trainingPanel = nullptr;
    engine::Image* iconImage = nullptr;
    engine::Image* assignedTowerImage = nullptr;
    engine::Text* titleText = nullptr;
    engine::Text* levelText = nullptr;
    engine::Image* dpsIcon = nullptr;
    engine::Text* dpsText = nullptr;
    engine::Image* speedIcon = nullptr;
    engine::Text* speedText = nullptr;
    engine::Image* goldIcon = nullptr;
    engine::Text* goldText = nullptr;
    engine::Image* statsIcon = nullptr;
    engine::Text* statsText = nullptr;
    engine::Text* perkTitle = nullptr;
    engine::Text* perkDesc = nullptr;
    engine::Image* perkTriggerIcon = nullptr;
    engine::Text* perkTrigger = nullptr;
    engine::Text* trainLvlCurr = nullptr;
    engine::Text* trainLvlNext = nullptr;
    engine::Text* trainStatsCurr = nullptr;
    engine::Text* trainStatsNext = nullptr;
    engine::Text* trainPowerCurr = nullptr;
    engine::Text* trainPowerNext = nullptr;
    engine::Slider* trainSlider = nullptr;
    engine::Text* trainProgressText = nullptr;
    engine::Button* upgradeButton = nullptr;
    engine::Text* upgradeButtonTitle = nullptr;
    engine::Text* upgradeButtonCost = nullptr;
    engine::Image* upgradeButtonIcon = nullptr;
    engine::GameObject* upgradeMaxCover = nullptr;
    engine::GameObject* buttonLocked = nullptr;
    engine::Text* buttonLockedText = nullptr;
    engine::GameObject* assignButtonNew = nullptr;
    engine::Text* assignButtonNewText = nullptr;
    engine::GameObject* assignButtonUsed = nullptr;
    engine::Text* assignButtonUsedText = nullptr;
    engine::Text* assignButtonUsedOnWhomText = nullptr;
    engine::GameObject* dismissButton = nullptr;

    void awake() override;
    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;
    // The training bar is refreshed every second of real time while the card is shown, paused or not.
    void update() override;

    void updCell();
    // The kills bar, the price and the train button's state.
    void updButton();
    // Each handler acts only when what its button offered still holds at the click (the button's
    // state can be a second old); otherwise it redraws and changes nothing.
    void clickedUpgradeButton();
    void clickedAssignButton();
    void clickedDismissButton();

    std::string getPerkTitle() const;
    // `_lvl` is not read: the perk's powers already follow the pet's level.
    std::string getPerkDesc(int _lvl, bool _isLocked) const;
    std::string getPerkTrigger() const;
    // A description's value: yellow unless the pet is locked.
    static std::string perkValueText(PetPerk::Value value, float power1, float power2, bool isLocked);
    // "n0" for a whole value, else "f1".
    static std::string valueToString(float useVal);

    // The train button's one test: the pet is open for this tower and ready and paid for.
    bool canTrain() const;
    bool isLocked() const;

private:
    void resetLook();
    void drawStats(bool locked);
    void drawTraining();
    void drawAssignment();
    void drawLocked();
    void redrawTab();
};
