// The tutorial's steps: one table of what each step hides and shows, whether its text panel is
// locked for a moment and whether it pauses; the new player's start and the tutorial's end.
#include <array>
#include <string_view>
#include <type_traits>

#include "_scripts/battle/Enemy.h"
#include "_scripts/battle/EnemyManager.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/online/AnalyticsEvents.h"
#include "_scripts/online/AttributionEvents.h"
#include "_scripts/online/LoginManager.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/ui/Image.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/world/Animator.h"

namespace {

using Field = engine::GameObject* UIManager::*;

enum class Pause {
    None,
    // The welcome holds the game before any enemy walks: only the flags.
    FlagsOnly,
    // The flags, and the living enemies stand.
    Pause,
    // Both flags lifted, and the living enemies walk again.
    Resume,
};

struct TutorialStep {
    std::string_view step;
    std::array<Field, 3> hides;
    std::array<Field, 3> shows;
    // The shown text panel takes no taps for a second, so a tap meant for the last panel does not
    // skip this one.
    bool lock;
    Pause pause;
    // The level-up panel, shown since the level-up steps, covers the tab bar, and while the
    // tutorial runs nothing else can close it: the step that needs the towers tab closes it.
    bool deselectsTower = false;
};

constexpr std::array<TutorialStep, 20> kSteps{{
    {"welcome", {}, {&UIManager::tutWelcomePanel}, true, Pause::FlagsOnly},
    {"intro", {&UIManager::tutWelcomePanel}, {&UIManager::tutIntroPanel}, true, Pause::None},
    {"place tower 1",
     {&UIManager::tutIntroPanel},
     {&UIManager::tutPlaceTowerPanel1, &UIManager::tutPlaceTowerArrow1, &UIManager::tutPlaceTowerGlow1},
     false,
     Pause::None},
    {"build tower 1",
     {&UIManager::tutPlaceTowerPanel1, &UIManager::tutPlaceTowerArrow1, &UIManager::tutPlaceTowerGlow1},
     {&UIManager::tutBuildTowerPanel1, &UIManager::tutBuildTowerArrow1},
     false,
     Pause::None},
    {"spawn enemies",
     {&UIManager::tutBuildTowerPanel1, &UIManager::tutBuildTowerArrow1},
     {&UIManager::tutSpawnEnemiesPanel},
     true,
     Pause::Pause},
    {"spawn enemies close", {&UIManager::tutSpawnEnemiesPanel}, {}, false, Pause::Resume},
    {"upgrade tower 1",
     {},
     {&UIManager::tutUpgradeTower1, &UIManager::tutPlaceTowerArrow1, &UIManager::tutPlaceTowerGlow1},
     false,
     Pause::Pause},
    {"upgrade tower 2",
     {&UIManager::tutUpgradeTower1, &UIManager::tutPlaceTowerArrow1, &UIManager::tutPlaceTowerGlow1},
     {&UIManager::tutUpgradeTower2, &UIManager::tutUpgradeTowerArrow2},
     false,
     Pause::None},
    {"upgrade tower 3", {&UIManager::tutUpgradeTower2, &UIManager::tutUpgradeTowerArrow2}, {}, false, Pause::Resume},
    {"unlock towers 1", {}, {&UIManager::tutUnlockTowers1, &UIManager::tutUnlockTowersArrow1}, false, Pause::Pause, true},
    {"unlock towers 2",
     {&UIManager::tutUnlockTowers1, &UIManager::tutUnlockTowersArrow1},
     {&UIManager::tutUnlockTowers2, &UIManager::tutUnlockTowersArrow2},
     false,
     Pause::None},
    {"unlock towers 3", {&UIManager::tutUnlockTowers2, &UIManager::tutUnlockTowersArrow2}, {}, false, Pause::None},
    {"unlock towers 4", {}, {&UIManager::tutUnlockTowers4, &UIManager::tutUnlockTowersArrow4}, false, Pause::None},
    {"place tower 2",
     {&UIManager::tutUnlockTowers4, &UIManager::tutUnlockTowersArrow4},
     {&UIManager::tutPlaceTowerPanel2, &UIManager::tutPlaceTowerArrow2, &UIManager::tutPlaceTowerGlow2},
     false,
     Pause::None},
    {"build tower 2",
     {&UIManager::tutPlaceTowerPanel2, &UIManager::tutPlaceTowerArrow2, &UIManager::tutPlaceTowerGlow2},
     {&UIManager::tutBuildTowerPanel2, &UIManager::tutBuildTowerArrow2},
     false,
     Pause::None},
    {"aura effects",
     {&UIManager::tutBuildTowerPanel2, &UIManager::tutBuildTowerArrow2},
     {&UIManager::tutAuraEffects},
     true,
     Pause::None},
    {"tower skills", {&UIManager::tutAuraEffects}, {&UIManager::tutTowerSkills}, true, Pause::None},
    {"final tips", {&UIManager::tutTowerSkills}, {&UIManager::tutFinalTips}, true, Pause::None},
    {"begin game", {&UIManager::tutFinalTips}, {&UIManager::tutBeginGame}, true, Pause::None},
    // The end's own steps follow the table's hiding (endTutorial).
    {"end tutorial", {&UIManager::tutBeginGame, &UIManager::tutParent}, {}, false, Pause::None},
}};

// A new player's HUD: which buttons the start hides and which the tutorial's end shows again. The
// play button stays hidden at the end and the pause button shows: the game runs from there, and a
// shown play button would mean paused. A field holds the button's object or a component on it.
template <class T>
engine::GameObject* objectOf(T* held) {
    if constexpr (std::is_same_v<T, engine::GameObject>) return held;
    else return held != nullptr ? &held->gameObject() : nullptr;
}
template <auto field>
engine::GameObject* hudObject(const UIManager& ui) {
    return objectOf(ui.*field);
}

struct HudButton {
    engine::GameObject* (*object)(const UIManager&);
    bool shownAtEnd;
};
constexpr std::array<HudButton, 12> kNewPlayerHud{{
    {&hudObject<&UIManager::resPlusButton>, false},
    {&hudObject<&UIManager::prestigeHudButton>, true},
    {&hudObject<&UIManager::swarmHudButton>, true},
    {&hudObject<&UIManager::tankHudButton>, true},
    {&hudObject<&UIManager::techHudButton>, true},
    {&hudObject<&UIManager::tournHudButton>, true},
    {&hudObject<&UIManager::bossRushImage>, true},
    {&hudObject<&UIManager::loadoutsHudButton>, true},
    {&hudObject<&UIManager::playHudButton>, false},
    {&hudObject<&UIManager::pauseHudButton>, true},
    {&hudObject<&UIManager::spellsPanel>, true},
    {&hudObject<&UIManager::videoAdButton>, true},
}};

void setClickable(engine::GameObject* panel, bool clickable) {
    if (panel == nullptr) return;
    if (auto* button = panel->getComponent<engine::Button>()) button->interactable = clickable;
}

bool isTextPanel(Field field) {
    for (Field panel : UIManager::kTutorialTextPanels)
        if (panel == field) return true;
    return false;
}

}  // namespace

const std::array<Field, 7> UIManager::kTutorialTextPanels{
    &UIManager::tutWelcomePanel, &UIManager::tutIntroPanel, &UIManager::tutSpawnEnemiesPanel, &UIManager::tutAuraEffects,
    &UIManager::tutTowerSkills,  &UIManager::tutFinalTips,  &UIManager::tutBeginGame,
};

void UIManager::doTutorial(std::string_view step) {
    tutStep = step;
    const TutorialStep* row = nullptr;
    for (const TutorialStep& s : kSteps)
        if (s.step == step) row = &s;
    if (row == nullptr) return;
    for (Field hidden : row->hides)
        if (hidden != nullptr) engine::setShown(this->*hidden, false);
    for (Field shown : row->shows) {
        if (shown == nullptr) continue;
        engine::setShown(this->*shown, true);
        if (row->lock && isTextPanel(shown)) setClickable(this->*shown, false);
    }
    if (row->lock) tutWaitToClickTimer = kTutorialClickLockSeconds;
    switch (row->pause) {
        case Pause::FlagsOnly: setTutorialPause(true); break;
        case Pause::Pause: pauseForTutorial(true); break;
        case Pause::Resume: pauseForTutorial(false); break;
        case Pause::None: break;
    }
    if (row->deselectsTower && TowerManager::Instance != nullptr) TowerManager::Instance->deselectTower();
    if (step == "end tutorial") endTutorial();
}

void UIManager::runTutorialClickLock(float dt) {
    if (!tutorialRunning() || tutWaitToClickTimer <= 0.0f) return;
    tutWaitToClickTimer -= dt;
    if (tutWaitToClickTimer > 0.0f) return;
    for (Field panel : kTutorialTextPanels) setClickable(this->*panel, true);
}

void UIManager::pauseForTutorial(bool paused) {
    setTutorialPause(paused);
    if (EnemyManager::Instance == nullptr) return;
    for (Enemy* enemy : EnemyManager::Instance->listCurrEnemies)
        if (enemy->currHp > 0.0 && enemy->animator != nullptr) enemy->animator->play(paused ? "Idle" : "Move");
}

void UIManager::startNewPlayerScreens() {
    engine::setShown(introScene, true);
    engine::setShown(mainCamera, false);
    engine::setShown(mainCanvas, false);
    if (!listMaps.empty()) engine::setShown(listMaps.front(), false);
    for (const HudButton& hud : kNewPlayerHud) engine::setShown(hud.object(*this), false);
    engine::setShown(tutParent, true);
    doTutorial("welcome");
}

// The table has hidden the last panel and the tutorial's root.
void UIManager::endTutorial() {
    DataManager* data = DataManager::Instance;
    // Set before the save, which refuses to store a record still in its tutorial.
    if (data != nullptr) data->doneTut = true;
    AnalyticsEvents::SendEvent("ZRK_finish_tutorial");
    AttributionEvents::CallCustomEvent(
        AttributionEvents::token(&platform::ServiceSettings::attributionEventFinishedTutorial), "finish_tutorial",
        AttributionEvents::message("finishes the tutorial"));
    if (data != nullptr) data->saveData(true);
    // The enemies stood since "unlock towers 1": they walk again with the game.
    pauseForTutorial(false);
    if (GameManager::Instance != nullptr) GameManager::Instance->showedPauseArrowStart = 0;
    for (const HudButton& hud : kNewPlayerHud)
        if (hud.shownAtEnd) engine::setShown(hud.object(*this), true);
    clickedSubTabTowers(1);
    showPrivacyPanelWhenDue();
}

void UIManager::showPrivacyPanelWhenDue() {
    const GameManager* gm = GameManager::Instance;
    const DataManager* data = DataManager::Instance;
    if (LoginManager::onSteam || gm == nullptr || data == nullptr || !data->doneTut || !gm->showPrivacyPolicyPanel) return;
    engine::setShown(privacyPanel, true);
}
