// The battlefield's part of the main screen: the resource counters, the defeat countdown and the
// pause it holds.
#include <array>
#include <string>

#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneBinding.h"
#include "engine/ui/Text.h"
#include "platform/Culture.h"

namespace {

// A tap on the defeat panel leaves this much of the countdown.
constexpr float kDefeatTapSeconds = 1.5f;

struct HudTextField {
    const char* key;
    engine::Text* UIManager::*field;
};
constexpr std::array<HudTextField, 6> kHudTexts{{
    {"waveText", &UIManager::waveText},
    {"hpText", &UIManager::hpText},
    {"goldText", &UIManager::goldText},
    {"secondaryResText", &UIManager::secondaryResText},
    {"gemsText", &UIManager::gemsText},
    {"defeatTimeText", &UIManager::defeatTimeText},
}};

void setText(engine::Text* text, const std::string& value) {
    if (text != nullptr) text->text = value;
}

bool isShown(const engine::GameObject* panel) { return panel != nullptr && panel->activeInHierarchy(); }

}  // namespace

bool UIManager::configureHudObject(const std::string& key, const nlohmann::json& value, engine::SceneBinding& binding) {
    auto objectName = [&]() -> std::string {
        if (!value.is_string()) binding.fail("UIManager." + key + ": must be an object name (text)");
        return value.get<std::string>();
    };
    for (const HudTextField& hud : kHudTexts) {
        if (key != hud.key) continue;
        this->*hud.field = &binding.component<engine::Text>(objectName());
        return true;
    }
    if (key == "defeatPanel") {
        defeatPanel = &binding.object(objectName());
        return true;
    }
    return false;
}

void UIManager::update() {
    const DataManager* data = DataManager::Instance;
    GameManager* gm = GameManager::Instance;
    if (data == nullptr || gm == nullptr || !data->gameIsLoaded) return;
    const float dt = engine().time.deltaTime;

    if (isShown(defeatPanel)) {
        defeatTimer -= dt;
        setText(defeatTimeText, platform::Culture::format(defeatTimer, "f0"));
        if (defeatTimer <= 0.0f) {
            defeatPanel->setActive(false);
            defeatTimer = kDefeatSeconds;
            gm->doDefeat();
            return;
        }
    }
    // Only a tutorial step's own pause holds here: a pause the defeat countdown left behind must be
    // lifted by the derivation below, or a new player's first defeat would freeze the game.
    if (!data->doneTut && tutorialPauseSet) return;
    // The pause follows the screens that hold the game; the defeat panel is the one so far.
    gm->gameIsPaused = isShown(defeatPanel);
}

void UIManager::setTutorialPause(bool paused) {
    tutorialPauseSet = paused;
    if (GameManager::Instance != nullptr) GameManager::Instance->gameIsPaused = paused;
}

void UIManager::updateResPanel() {
    const GameManager& gm = *GameManager::Instance;
    setText(goldText, shortNumber(gm.resGold));
    setText(secondaryResText, platform::Culture::format(static_cast<double>(gm.resEnergy), "n0"));
    setText(gemsText, platform::Culture::format(static_cast<double>(gm.resGems), "n0"));
}

void UIManager::clickedDefeatMenu() {
    if (defeatTimer > kDefeatTapSeconds) defeatTimer = kDefeatTapSeconds;
}
