#pragma once
#include <array>
#include <vector>

#include "engine/core/Component.h"

class Tower;
namespace engine {
class Button;
class GameObject;
class Image;
class Outline;
class ScrollRect;
class Slider;
class Text;
class UiGraphic;
}  // namespace engine

// The full-screen card of one roster tower, on UIManager.towerInfoPanel: the general tab (looks,
// skills, stats, cards), the evolution tab (the evolve button and what the next evolution adds),
// the pets tab (the six pet cards of the tower's type and the guide box) and the targeting tab
// (priority, focus flags, the range slider). Evolving is done only here.
class TowerDetailsPanel : public engine::Component {
public:
    // Every opener: the panel of the scene's main screen shows `tower`. A panel already shown first
    // applies the range change still pending for the tower it was showing, then redraws. Nothing
    // without a tower or without the panel in the scene.
    static void openFor(Tower* tower);

    // ---- Own state ----
    Tower* selectedTower = nullptr;
    int evolveCost = 0;
    float updTimer = 0.0f;
    bool updatedRange = false;
    // The scene's sizes and places of the general tab's boxes, taken the first time it is drawn.
    float contentSizeInit = 0.0f;
    float skillsPanelSizeInit = 0.0f;
    float statsPanelPosInit = 0.0f;
    float cardsPanelPosInit = 0.0f;

    // ---- Tabs ----
    engine::GameObject* panelGeneral = nullptr;
    engine::GameObject* panelEvolution = nullptr;
    engine::GameObject* panelPets = nullptr;
    engine::GameObject* panelTargeting = nullptr;
    engine::Image* buttonGeneral = nullptr;
    engine::Image* buttonEvolution = nullptr;
    engine::Image* buttonPets = nullptr;
    engine::Image* buttonTargeting = nullptr;
    engine::GameObject* notifEvolution = nullptr;
    engine::GameObject* notifPets = nullptr;

    // ---- General tab ----
    engine::Image* towerIcon = nullptr;
    engine::Text* towerName = nullptr;
    engine::Text* rarityText = nullptr;
    engine::Image* typeIcon = nullptr;
    engine::Text* typeText = nullptr;
    engine::Text* evolutionText = nullptr;
    engine::Image* star2 = nullptr;
    engine::Image* star3 = nullptr;
    // The scroll content and the three boxes the empty skill rows move.
    engine::GameObject* generalContent = nullptr;
    engine::GameObject* skillsPanel = nullptr;
    engine::GameObject* statsPanel = nullptr;
    engine::GameObject* cardsPanel = nullptr;
    // Skill rows 1..4, index 0..3.
    struct SkillRow {
        engine::GameObject* box = nullptr;
        engine::Text* title = nullptr;
        engine::Text* level = nullptr;
        engine::Text* cooldown = nullptr;
        engine::Text* desc = nullptr;
        engine::Button* bossOnlyButton = nullptr;
        engine::Image* bossOnlyImage = nullptr;
        engine::Text* bossOnlyText = nullptr;
        engine::GameObject* bossOnlyCheck = nullptr;
    };
    std::array<SkillRow, 4> skillRows{};
    engine::Text* statsText = nullptr;
    engine::Text* cardsRepeatText = nullptr;
    engine::Text* cardsPackText = nullptr;
    engine::Slider* cardsSlider = nullptr;
    engine::Text* cardsSliderText = nullptr;

    // ---- Evolution tab ----
    // The two portraits: 0 the current evolution, 1 the next.
    struct Portrait {
        engine::Text* name = nullptr;
        engine::Image* icon = nullptr;
        engine::Image* star2 = nullptr;
        engine::Image* star3 = nullptr;
        engine::Text* level = nullptr;
    };
    std::array<Portrait, 2> portraits{};
    engine::Slider* evSlider = nullptr;
    engine::Text* evSliderText = nullptr;
    engine::Button* evButton = nullptr;
    engine::Image* evButtonIcon = nullptr;
    engine::Text* evButtonTitle = nullptr;
    engine::Text* evButtonCost = nullptr;
    // The seven attribute rows, current column (0) and next (1).
    struct AttributeRow {
        engine::Text* current = nullptr;
        engine::Text* next = nullptr;
    };
    AttributeRow attrDps, attrSpeed, attrCritDmg, attrCritChance, attrRange, attrSkill, attrGold;

    // ---- Pets tab ----
    engine::GameObject* petsContent = nullptr;
    engine::Text* petsTitle = nullptr;
    // The six pet cards (PetCell) of the tower's type, stacked from the top.
    std::vector<engine::GameObject*> listPetCells;
    engine::GameObject* petFaqMin = nullptr;
    engine::GameObject* petFaqMax = nullptr;

    // ---- Targeting tab ----
    engine::GameObject* checkFurthest = nullptr;
    engine::GameObject* checkClosest = nullptr;
    engine::GameObject* checkStrongest = nullptr;
    engine::GameObject* checkWeakest = nullptr;
    engine::GameObject* checkBosses = nullptr;
    engine::GameObject* checkSupport = nullptr;
    engine::Slider* rangeSlider = nullptr;
    engine::Text* rangeMinText = nullptr;
    engine::Text* rangeMaxText = nullptr;
    engine::Text* rangeCurrText = nullptr;

    void awake() override;
    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;
    // Shown: all four tabs are drawn; the tab shown last stays shown.
    void onEnable() override;
    // Hidden: a moved range slider's change is applied now.
    void onDisable() override;
    // While the evolution tab is shown, the evolve button is refreshed every second.
    void update() override;

    // 1 general, 2 evolution, 3 pets, 4 targeting; any other number leaves every tab hidden.
    void clickedMenuTab(int num);
    void updGeneral();
    void updEvolution();
    void updPets();
    void updTargeting();
    void updEvolveButton();
    // Evolves the shown tower when its button's state still holds (see the .cpp).
    void clickedEvolveButton();
    void clickedSkillBossOnlyCheckbox(int skillNum);
    // 0..3 the priority, 4 the boss focus, 5 skill support.
    void clickedTargetingCheckBox(int num);
    void updRangeSlider();
    void clickedViewFaqButton();
    void clickedFaqMinMaxButton();

private:
    // One star of the header or a portrait: reached (yellow, white, outlined) or not (black, faint).
    static void paintStar(engine::Image* star, bool reached);
    void applyPendingRange();
    void drawSkillRows(Tower& tower);
    void layOutSkillBoxes(Tower& tower);
    void drawStats(Tower& tower);
    void drawCards(Tower& tower);
    void drawPortraits(int evolution);
    void drawAttributes(Tower& tower);
    void evolve(Tower& tower);
    void grantEvolutionTitles(Tower& tower);
};
