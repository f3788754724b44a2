/*
 * Remembers the enemy last pressed and, when it is a boss, keeps one of two health panels filled
 * until its health runs out. update handles a press first and then refreshes or closes the panel,
 * so a newly pressed boss shows in the same frame. The remembered enemy, the current panel and
 * shownHp belong together: closing a panel resets all three.
 */
#include "_scripts/battle/EnemyMouseSelector.h"

#include <string>

#include "_scripts/battle/Enemy.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/PropertyReader.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/Culture.h"

namespace {

// A missing key leaves the panel's pointers null, which the code using them checks for. The nested
// reader carries the key in its name, so its errors tell the two panels apart.
void readPanel(engine::PropertyReader& owner, engine::SceneBinding& binding, const char* key, EnemyHealthUi& panel) {
    const nlohmann::json* props = owner.take(key);
    if (props == nullptr) return;
    if (!props->is_object()) owner.fail(key, "expected an object of healthBar, healthText, healthPercentText, healthSlider");
    engine::PropertyReader reader(*props, binding, std::string("EnemyMouseSelector.") + key);
    reader.read("healthBar", panel.healthBar);
    reader.readComponent("healthText", panel.healthText);
    reader.readComponent("healthPercentText", panel.healthPercentText);
    reader.readComponent("healthSlider", panel.healthSlider);
    reader.finish();
}

}  // namespace

void EnemyMouseSelector::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader reader(props, binding, "EnemyMouseSelector");
    readPanel(reader, binding, "mainBossHealthUi", mainBossHealthUi);
    readPanel(reader, binding, "miniBossHealthUi", miniBossHealthUi);
    reader.finish();
}

void EnemyMouseSelector::start() {
    for (const EnemyHealthUi* panel : {&mainBossHealthUi, &miniBossHealthUi})
        if (panel->healthBar != nullptr) panel->healthBar->setActive(false);
}

bool EnemyMouseSelector::IsBoss(const Enemy& _enemy) {
    // A range test, so it depends on the numeric order of the enemy types: a new type numbered
    // between these two would count as a boss.
    return _enemy.enemyType >= Enemy::kMiniBoss && _enemy.enemyType <= Enemy::kResHauler;
}

void EnemyMouseSelector::update() {
    if (engine().input.pointerDownThisFrame()) pickAtPress();
    if (enemy == nullptr) return;
    if (enemy->currHp > 0.0) {
        SetupEnemyHealthUi();
    } else if (IsBoss(*enemy) && currentEnemyHealthUi != nullptr) {
        SetupDefaultValues();
    }
}

void EnemyMouseSelector::pickAtPress() {
    const std::optional<engine::RaycastHit> hit = engine().raycast(engine().input.pointerPosition());
    if (!hit || hit->object == nullptr) return;
    Enemy* pressed = hit->object->getComponent<Enemy>();
    if (pressed == nullptr) return;
    enemy = pressed;
    if (!IsBoss(*pressed)) {
        // Closes an open panel and also forgets the enemy just stored. With no panel open it
        // returns early, and the stored enemy stays without effect.
        SetupDefaultValues();
        return;
    }
    // The panel of the other kind must not stay open beside the new one.
    if (currentEnemyHealthUi != nullptr) TurnOfPreviusUi();
    SetCurrentEnemyHealthUi(*pressed);
    // Forces a rewrite. Otherwise going from a boss at 500 of 1000 to one at 500 of 2000 would
    // find the health unchanged and keep showing 50%.
    shownHp = -1.0;
    SetupEnemyHealthUi();
}

void EnemyMouseSelector::SetCurrentEnemyHealthUi(const Enemy& _enemy) {
    if (_enemy.enemyType == Enemy::kMiniBoss || _enemy.enemyType == Enemy::kStageBoss)
        currentEnemyHealthUi = &mainBossHealthUi;
    else if (_enemy.enemyType == Enemy::kResHauler)
        currentEnemyHealthUi = &miniBossHealthUi;
}

void EnemyMouseSelector::SetupEnemyHealthUi() {
    if (currentEnemyHealthUi == nullptr || enemy == nullptr) return;
    EnemyHealthUi& panel = *currentEnemyHealthUi;
    if (panel.healthBar != nullptr && !panel.healthBar->activeSelf()) panel.healthBar->setActive(true);
    if (enemy->currHp == shownHp) return;
    shownHp = enemy->currHp;
    // A share from 0 to 1, with 0 standing in when there is no maximum: 250 of 1000 gives 0.25,
    // shown as 25.0 percent and set on the slider as 0.25.
    const double share = enemy->maxHp > 0.0 ? enemy->currHp / enemy->maxHp : 0.0;
    if (panel.healthText != nullptr) panel.healthText->text = UIManager::shortNumber(enemy->currHp);
    if (panel.healthPercentText != nullptr)
        panel.healthPercentText->text = "(" + platform::Culture::format(100.0 * share, "F1") + "%)";
    if (panel.healthSlider != nullptr) panel.healthSlider->setValue(static_cast<float>(share));
}

void EnemyMouseSelector::SetupDefaultValues() {
    if (currentEnemyHealthUi == nullptr || currentEnemyHealthUi->healthBar == nullptr) return;
    enemy = nullptr;
    // Hidden before the pointer is cleared, since the panel is reached through it.
    currentEnemyHealthUi->healthBar->setActive(false);
    currentEnemyHealthUi = nullptr;
    shownHp = -1.0;
}

// Leaves the current panel and the enemy in place, as pickAtPress chooses the new panel right
// after. If that is the same one, SetupEnemyHealthUi shows it again.
void EnemyMouseSelector::TurnOfPreviusUi() {
    if (currentEnemyHealthUi != nullptr && currentEnemyHealthUi->healthBar != nullptr)
        currentEnemyHealthUi->healthBar->setActive(false);
}
