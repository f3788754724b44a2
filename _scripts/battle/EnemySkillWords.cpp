// What a skill shows: the word and the particles over the enemy it reached (or over the towers a
// restore reached). Each has its own setting and its own pool; a setting that is off or a pool
// with nothing free skips the picture, never the effect. The jitter draws from the game's random
// source only when a word is shown.
#include <optional>
#include <string>

#include "_scripts/battle/Enemy.h"
#include "_scripts/battle/ObjectPoolManager.h"
#include "_scripts/battle/SkillsTextTemplate.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/UtilityMethods.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace {

constexpr float kWordSize = 18.0f;
// Where the effects of a restore and of a teleport stand over the ground.
constexpr float kRestoreRise = 0.4f;
constexpr float kTeleportRise = 0.1f;

// A free word of the pool while the skill-text setting is on.
engine::Text* freeSkillWord() {
    const GameManager* gm = GameManager::Instance;
    const ObjectPoolManager* pools = ObjectPoolManager::Instance;
    if (gm == nullptr || !gm->settingsTextSkills || pools == nullptr) return nullptr;
    return ObjectPoolManager::getText(pools->textSkills);
}

bool particlesOn() {
    const GameManager* gm = GameManager::Instance;
    return gm != nullptr && gm->settingsParticleEffects;
}

void showWord(engine::Text& word, const std::string& text, engine::GameObject* anchor, engine::Vec2 point) {
    word.text = text;
    word.fontSize = kWordSize;
    word.gameObject().getComponent<SkillsTextTemplate>()->spawnAt(anchor, point);
}

}  // namespace

void Enemy::spawnSkillText(const std::string& _text) {
    if (enemyUiFollower == nullptr) return;
    engine::Text* word = freeSkillWord();
    if (word == nullptr) return;
    const float rise = 0.75f * enemyHeight + engine().random.range(-0.1f, 0.1f);
    // The word hangs on the anchor, which stands over the enemy's feet: it keeps the offset of
    // the raised point from there.
    const engine::Vec3 here = gameObject().worldPosition();
    const std::optional<engine::Vec2> feet = UtilityMethods::worldToCanvasPoint(engine(), here);
    const std::optional<engine::Vec2> raised = UtilityMethods::worldToCanvasPoint(engine(), here + engine::Vec3{0.0f, rise, 0.0f});
    showWord(*word, _text, enemyUiFollower, feet && raised ? *raised - *feet : engine::Vec2{});
}

void Enemy::spawnSkillParticles(ObjectPoolManager::ObjectPool _thisPool) {
    if (!particlesOn()) return;
    ObjectPoolManager::showAt(_thisPool, gameObject().worldPosition() + engine::Vec3{0.0f, 0.5f * enemyHeight, 0.0f});
}

void Enemy::showSkillEffect(const std::string& word, ObjectPoolManager::ObjectPool particles) {
    spawnSkillText(word);
    spawnSkillParticles(particles);
}

void Enemy::showTeleportParticles() {
    if (!particlesOn()) return;
    ObjectPoolManager::showAt(&ObjectPoolManager::skillTeleport,
                              gameObject().worldPosition() + engine::Vec3{0.0f, kTeleportRise, 0.0f});
}

void Enemy::showRestored(Tower& restored) {
    if (engine::Text* word = freeSkillWord()) {
        const engine::Vec3 point = restored.floatingTextPoint();
        const std::optional<engine::Vec2> at = UtilityMethods::worldToCanvasPoint(restored.engine(), point);
        showWord(*word, "Restored!", nullptr, at.value_or(engine::Vec2{}));
    }
    if (particlesOn())
        ObjectPoolManager::showAt(&ObjectPoolManager::skillRestore,
                                  restored.gameObject().worldPosition() + engine::Vec3{0.0f, kRestoreRise, 0.0f});
}
