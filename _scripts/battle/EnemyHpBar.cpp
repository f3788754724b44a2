/*
 * Copies one enemy's health into a slider and a background tint each frame, then moves the bar
 * over the enemy's head. configure looks up the two widgets, and both may be absent; thisEnemy
 * comes from outside, and until it is set lateUpdate does nothing.
 */
#include "_scripts/battle/EnemyHpBar.h"

#include "_scripts/battle/Enemy.h"
#include "_scripts/record/UtilityMethods.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/core/PropertyReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

void EnemyHpBar::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader reader(props, binding, "EnemyHpBar");
    engine::GameObject* background = nullptr;
    engine::GameObject* bar = nullptr;
    reader.read("bgImage", background);
    reader.read("slider", bar);
    reader.finish();
    if (background != nullptr) bgImage = &binding.component<engine::Image>(background->name());
    if (bar != nullptr) slider = &binding.component<engine::Slider>(bar->name());
}

void EnemyHpBar::lateUpdate() {
    if (thisEnemy == nullptr) return;
    if (thisEnemy->isInGameArea) {
        const bool alive = thisEnemy->currHp > 0.0;
        // The share is computed only while health is above zero: 30 of 120 gives 0.25, and a
        // health of 0 or below gives an empty bar instead of a negative value.
        if (slider != nullptr) slider->setValue(alive ? static_cast<float>(thisEnemy->currHp / thisEnemy->maxHp) : 0.0f);
        if (bgImage != nullptr) bgImage->color = alive ? UIManager::white : UIManager::colorWhite125a;
    }
    // Where the bar stands only matters to the eye: nothing takes taps on it.
    if (!engine().rendererDraws()) return;
    engine::Vec3 head = thisEnemy->gameObject().worldPosition();
    head.y += thisEnemy->enemyHeight;
    UtilityMethods::MoveUiElementToWorldPosition(gameObject(), head);
}
