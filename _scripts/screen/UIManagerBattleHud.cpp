// The battlefield's part of the main screen: the resource counters, the defeat panel's tap, the
// play and pause buttons, the HUD rects that rise over the selection's panel, and the map shown.
#include "_scripts/battle/Enemy.h"
#include "_scripts/battle/EnemyManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/world/Animator.h"
#include "platform/Culture.h"

namespace {

// A tap on the defeat panel leaves this much of the countdown.
constexpr float kDefeatTapSeconds = 1.5f;
// Below this width-to-height ratio the HUD buttons rise over the selection's panel, by this much.
constexpr float kNarrowScreenRatio = 0.6666f;
constexpr float kRaiseOverSelection = 180.0f;

struct MovingRect {
    engine::GameObject* UIManager::*rect;
    engine::Vec2 UIManager::*initPos;
};
// The spells panel has a start position too, but it never moves.
constexpr MovingRect kRisingRects[] = {
    {&UIManager::rectPlayButton, &UIManager::initPosPlayButton},
    {&UIManager::rectPauseButton, &UIManager::initPosPauseButton},
    {&UIManager::rectLoadoutsButton, &UIManager::initPosLoadoutsButton},
    {&UIManager::rectVideoAdButton, &UIManager::initPosVideoAdButton},
};

}  // namespace

void UIManager::updateResPanel() {
    const GameManager& gm = *GameManager::Instance;
    setText(goldText, shortNumber(gm.resGold));
    setText(secondaryResText, platform::Culture::format(static_cast<double>(gm.resEnergy), "n0"));
    setText(gemsText, platform::Culture::format(static_cast<double>(gm.resGems), "n0"));
}

void UIManager::clickedDefeatMenu() {
    if (defeatTimer > kDefeatTapSeconds) defeatTimer = kDefeatTapSeconds;
}

void UIManager::clickedPlayPauseButton(bool _play) {
    if (arrowToPlayButton != nullptr) arrowToPlayButton->setActive(false);
    if (playHudButton != nullptr) playHudButton->setActive(!_play);
    if (pauseHudButton != nullptr) pauseHudButton->setActive(_play);
    if (EnemyManager::Instance == nullptr) return;
    for (Enemy* enemy : EnemyManager::Instance->listCurrEnemies)
        if (enemy->currHp > 0.0 && enemy->animator != nullptr) enemy->animator->play(_play ? "Move" : "Idle");
}

void UIManager::captureInitPositions() {
    initPositionsCaptured = true;
    auto at = [](const engine::GameObject* rect) {
        return rect != nullptr ? rect->rect.anchoredPosition : engine::Vec2{};
    };
    initPosPlayButton = at(rectPlayButton);
    initPosPauseButton = at(rectPauseButton);
    initPosLoadoutsButton = at(rectLoadoutsButton);
    initPosSpellsPanel = at(rectSpellsPanel);
    initPosVideoAdButton = at(rectVideoAdButton);
}

void UIManager::moveRectsSelectedTower(bool moveUp) {
    if (!initPositionsCaptured) captureInitPositions();
    const engine::Vec2 screen = engine().screenSize;
    const bool rise = moveUp && screen.x / screen.y < kNarrowScreenRatio;
    for (const MovingRect& moving : kRisingRects) {
        engine::GameObject* rect = this->*moving.rect;
        if (rect == nullptr) continue;
        engine::Vec2 position = this->*moving.initPos;
        // The canvas is y-down: rising is a smaller y.
        if (rise) position.y -= kRaiseOverSelection;
        rect->rect.anchoredPosition = position;
    }
}

void UIManager::showMap(int mapNum) {
    for (std::size_t i = 0; i < listMaps.size(); ++i)
        if (listMaps[i] != nullptr) listMaps[i]->setActive(static_cast<int>(i) == mapNum);
}
