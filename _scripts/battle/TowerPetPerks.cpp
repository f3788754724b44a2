// The pet perks that reach the enemies around a tower.
#include <algorithm>
#include <vector>

#include "_scripts/battle/Enemy.h"
#include "_scripts/battle/EnemyManager.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/SpellFields.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/Engine.h"

namespace {
// Drain and cripple hit, and a kill leaves the registry: the perks walk a copy. The buffer is
// kept, so a perk costs no allocation once it has held the largest field.
std::vector<Enemy*> reached;
}  // namespace

template <typename Action>
void Tower::forEnemiesInPetReach(Action action) {
    const EnemyManager* enemies = EnemyManager::Instance;
    if (enemies == nullptr) return;
    reached.assign(enemies->listCurrEnemies.begin(), enemies->listCurrEnemies.end());
    for (auto it = reached.rbegin(); it != reached.rend(); ++it) {
        Enemy& enemy = **it;
        if (enemy.currHp > 0.0 && enemy.isInGameArea && isInRange(enemy)) action(enemy);
    }
}

void Tower::applyPetStun(float stunTime) {
    forEnemiesInPetReach([&](Enemy& enemy) { enemy.applyStun(stunTime); });
}

void Tower::applyPetDrainage(float drainAmt) {
    forEnemiesInPetReach([&](Enemy& enemy) { enemy.doDrain(drainAmt, this); });
}

void Tower::applyPetCripple(float crippleTime) {
    forEnemiesInPetReach([&](Enemy& enemy) { enemy.applyCripple(crippleTime, this); });
}

void Tower::applyPetMassReset(float slowTime, float cooldownCut) {
    forEnemiesInPetReach([&](Enemy& enemy) {
        enemy.doTeleport();
        enemy.slowTimer = slowTime;
        ++enemy.slowNumTimes;
        enemy.slowAmt = std::max(enemy.slowAmt, engine().random.range(0.2f, 0.9f));
        enemy.useMoveSpeed = enemy.calcUseMoveSpeed();
    });
    GameManager& gm = *GameManager::Instance;
    // A cut of a whole cooldown or more ends it; it never turns it negative.
    const float keep = std::max(0.0f, 1.0f - cooldownCut);
    for (const SpellFields& spell : kSpellFields)
        if (gm.*spell.activeTime <= 0.0f && gm.*spell.cooldownTime > 0.0f) gm.*spell.cooldownTime *= keep;
    if (UIManager::Instance != nullptr) UIManager::Instance->updateSpellsPanel();
}
