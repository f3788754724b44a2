#pragma once
#include "engine/core/Component.h"

class Enemy;
namespace engine {
class GameObject;
class Slider;
class Text;
}

// One boss health panel: the panel object shown or hidden, the health as a number and as a
// share, and its bar.
struct EnemyHealthUi {
    engine::GameObject* healthBar = nullptr;
    engine::Text* healthText = nullptr;
    engine::Text* healthPercentText = nullptr;
    engine::Slider* healthSlider = nullptr;
};

// The boss health panels: a press on a boss opens the panel of its kind (mini and stage boss share
// the main one, the resource hauler has the smaller one) and keeps it filled while the boss
// lives; a press on another enemy closes it, and the boss's death does. The press asks the
// engine's picking, which tries the interface first: a press on a HUD button over a boss hits no
// enemy and changes nothing.
class EnemyMouseSelector : public engine::Component {
public:
    Enemy* enemy = nullptr;
    EnemyHealthUi mainBossHealthUi, miniBossHealthUi;

    // Mini boss, stage boss and resource hauler (types 2 to 4).
    static bool IsBoss(const Enemy& _enemy);
    // Chooses the panel by the enemy's type (types 2 and 3 the main one, 4 the smaller one);
    // other types leave the choice as it is.
    void SetCurrentEnemyHealthUi(const Enemy& _enemy);
    // Shows the current panel with the remembered enemy's health.
    void SetupEnemyHealthUi();
    // Forgets the enemy and hides and clears the current panel.
    void SetupDefaultValues();
    // Hides the current panel.
    void TurnOfPreviusUi();
    // Which panel is open; none when closed.
    const EnemyHealthUi* currentPanel() const { return currentEnemyHealthUi; }

    // Each panel: {"healthBar", "healthText", "healthPercentText", "healthSlider"} by object name.
    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;
    void start() override;
    // Real time: also while paused.
    void update() override;

private:
    void pickAtPress();

    EnemyHealthUi* currentEnemyHealthUi = nullptr;
    // The health the panel shows, so the texts are only rewritten when it changed.
    double shownHp = -1.0;
};
