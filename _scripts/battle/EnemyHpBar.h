#pragma once
#include "engine/core/Component.h"

class Enemy;
namespace engine {
class Image;
class Slider;
}

// An enemy's health bar: a screen-space slider that stands over the enemy's head. It keeps
// following a parked enemy too, which puts it off screen. Without a renderer that draws, the bar
// keeps its value but is not placed.
class EnemyHpBar : public engine::Component {
public:
    // Set by the enemy on its first frame.
    Enemy* thisEnemy = nullptr;
    engine::Image* bgImage = nullptr;
    engine::Slider* slider = nullptr;

    // After the enemies have walked, so the bar never trails a frame behind.
    void lateUpdate() override;
    // `bgImage` and `slider` name objects of the scene (usually the bar itself).
    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;
};
