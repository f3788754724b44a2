/*
 * Drives a tower's shooting from the fixed step: fixedUpdate counts the timers down, settles on a
 * target and calls attackEnemy, which rolls the damage and starts the delayed routines.
 * attackEnemy uses targetEnemy without a null test, so a target must be set before it is called.
 * The routines get the enemy, its life number and the battle number as they were at the shot,
 * because the tower may aim elsewhere by the time they wake. Towers influence each other through
 * the enemy's savedHp, which drops at the shot, while currHp waits for the hit.
 */
#include <array>
#include <cmath>
#include <limits>

#include "_scripts/battle/Enemy.h"
#include "_scripts/battle/EnemyManager.h"
#include "_scripts/battle/Facing.h"
#include "_scripts/battle/ObjectPoolManager.h"
#include "_scripts/battle/PathTargetPick.h"
#include "_scripts/battle/Projectile.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerCharInfo.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/record/CommanderCells.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/world/Animator.h"

// The tower's side of a kill: timers, target choice, the attack roll, and the delayed hit. Damage is
// booked against the target's predicted health at once and reaches the enemy later, so other towers
// stop spending shots on an enemy that the hits already in flight will kill.

namespace {

// The boss-damage bonus leaves the haulers out of the bosses.
bool takesBossDamageBonus(const Enemy& e) { return e.isBoss() && e.enemyType != Enemy::kResHauler; }

constexpr float kTargetSearchSeconds = 1.0f;
constexpr float kOverdriveInterval = 0.1f;
constexpr float kShotSpeedPerGameSpeed = 15.0f;
constexpr float kProjectileHeight = 0.5f;

// Counts a perk timer down; true in the step in which it runs out.
bool runsOut(float& timer, float dt) {
    // A timer at or below 0 returns false, so the end is reported once: with steps of 0.02, 0.03
    // goes to 0.01, then to -0.01 and true, and after that the answer is false.
    if (timer <= 0.0f) return false;
    timer -= dt;
    return timer <= 0.0f;
}

}  // namespace

bool Tower::reaches(const engine::Vec3& point) const {
    return engine::Vec3::distance(gameObject().worldPosition(), point) <= useRange;
}

bool Tower::isInRange(const Enemy& enemy) const { return reaches(enemy.gameObject().worldPosition()); }

void Tower::fixedUpdate() {
    const DataManager* data = DataManager::Instance;
    GameManager& gm = *GameManager::Instance;
    if (data == nullptr || !data->gameIsLoaded || gm.gameIsPaused) return;
    const float step = engine::Time::fixedDeltaTime;
    const float dt = step * gm.gameSpeed;

    // Perks run down before the standing test, so they also expire on a tower that is not
    // standing.
    runPerkTimers(dt);
    if (!isStanding()) return;

    if (attSpeedTimer > 0.0f) attSpeedTimer -= dt;
    std::array<float*, 4> skillTimers = skillCooldownTimers();
    // A skill with a base cooldown at or above passiveCooldown has its timer frozen, so while that
    // timer is above 0 the firing loop below skips it.
    for (std::size_t n = 0; n < 4; ++n)
        if (*skillTimers[n] > 0.0f && baseSkillCooldowns[n] < passiveCooldown) *skillTimers[n] -= dt;

    // The search runs on real time, so a fast game does not search more often.
    targetTimer += step;
    if (targetTimer >= kTargetSearchSeconds) {
        targetTimer -= kTargetSearchSeconds;
        getTargetEnemy();
    }
    if (attSpeedTimer > 0.0f) return;

    Enemy* marked = TowerManager::Instance != nullptr ? TowerManager::Instance->targetEnemy : nullptr;
    // The manager's marked enemy replaces the tower's own choice when a shot is due and it is in
    // range. It must still pass the savedHp test below, so a marked enemy already doomed by booked
    // damage sends the tower to a fresh search.
    if (marked != nullptr && marked->currHp >= 0.0 && isInRange(*marked)) targetEnemy = marked;
    if (targetEnemy == nullptr) {
        getTargetEnemy();
    } else if (targetEnemy->currHp <= 0.0 || targetEnemy->savedHp <= 0.0 || !isInRange(*targetEnemy)) {
        targetEnemy = nullptr;
        getTargetEnemy();
    }
    if (targetEnemy == nullptr) return;  // the timer stays spent: the first step that finds one fires

    // Added rather than assigned, so the overshoot carries over: a timer at -0.01 with an interval
    // of 0.5 restarts at 0.49. Time without a target is not banked, since the countdown stops once
    // the timer is at or below 0.
    attSpeedTimer += perkOverdriveTimer > 0.0f ? kOverdriveInterval : useAttSpeed;
    faceTowards(gameObject(), targetEnemy->gameObject().worldPosition());

    SkillFlags fired{};
    const std::array<bool, 4> bossOnly{skillBossOnly1, skillBossOnly2, skillBossOnly3, skillBossOnly4};
    for (std::size_t n = 0; n < 4; ++n) {
        // A ready boss-only skill stays ready, its timer untouched, until a boss is the target.
        if (*skillTimers[n] > 0.0f || (bossOnly[n] && !targetEnemy->isBoss())) continue;
        fired[n] = true;
        *skillTimers[n] = getSkillCooldownTime(static_cast<int>(n) + 1);
    }
    const bool anyFired = fired[0] || fired[1] || fired[2] || fired[3];
    const bool farming = perkGoldFarmTimer > 0.0f || perkEnergyFarmTimer > 0.0f || perkEnergyFactoryTimer > 0.0f;
    // A support tower deals no damage, so it attacks only when a skill fired or a farming perk
    // runs; otherwise the interval is spent without a shot.
    if (!targetSkillSupport || anyFired || farming) attackEnemy(fired[0], fired[1], fired[2], fired[3]);
}

void Tower::runPerkTimers(float dt) {
    GameManager& gm = *GameManager::Instance;
    // runsOut stands first so that the timer moves even for a tower without an animator.
    if (runsOut(perkOverdriveTimer, dt) && towerCharInfo != nullptr && towerCharInfo->animator != nullptr)
        towerCharInfo->animator->setFloat(TowerCharInfo::animSpeedParameter, gm.gameSpeed + 1.0f);
    if (runsOut(perkEagleEyeTimer, dt)) updStats();
    if (runsOut(perkTimeWizardTimer, dt)) gm.setGameSpeed();
    for (float* timer : {&perkBomberTimer, &perkGamblerTimer, &perkGoldFarmTimer, &perkExpShareTimer,
                         &perkEnergyFarmTimer, &perkEnergyFactoryTimer})
        runsOut(*timer, dt);
}

// Entry n points at the field of skill n + 1, so writes through the array change the tower itself.
std::array<float*, 4> Tower::skillCooldownTimers() {
    return {&skillCooldownTimer1, &skillCooldownTimer2, &skillCooldownTimer3, &skillCooldownTimer4};
}

void Tower::getTargetEnemy() {
    const EnemyManager* enemies = EnemyManager::Instance;
    targetEnemy = nullptr;
    if (enemies == nullptr) return;
    const engine::Vec3 here = gameObject().worldPosition();

    Enemy* best = nullptr;
    double bestHp = 0.0;
    float bestDistance = std::numeric_limits<float>::infinity();
    PathTargetPick furthest(*enemies);
    for (Enemy* e : enemies->listCurrEnemies) {
        if (!PathTargetPick::isPickable(*e) || !isInRange(*e)) continue;
        // With boss focus the first pickable boss in list order wins at once, whatever
        // targetPriority says.
        if (targetFocusBosses && e->isBoss()) {
            best = e;
            break;
        }
        switch (targetPriority) {
            case 2:  // most health
                if (e->currHp > bestHp) best = e, bestHp = e->currHp;
                break;
            case 1: {  // closest
                const float d = engine::Vec3::distance(here, e->gameObject().worldPosition());
                if (d < bestDistance) best = e, bestDistance = d;
                break;
            }
            case 0:  // furthest along the path
                if (furthest.offer(*e)) best = e;
                break;
            default:  // least health
                // The null test lets the first enemy in, since a positive health is never below
                // the starting 0; from there 50, 30, 40 ends on the 30. Priorities other than 0, 1
                // and 2 land here too.
                if (best == nullptr || e->currHp < bestHp) best = e, bestHp = e->currHp;
                break;
        }
    }
    targetEnemy = best;
}

float Tower::getSuperCritChance() {
    if (towerInfo.towerType != 1) return 0.0f;
    return static_cast<float>(CommanderCells::dps(&Commander::row6_col3));
}

void Tower::attackEnemy(bool useSkill1, bool useSkill2, bool useSkill3, bool useSkill4) {
    GameManager& gm = *GameManager::Instance;
    engine::Random& random = engine().random;
    Enemy& target = *targetEnemy;
    engine::Animator* animator = towerCharInfo != nullptr ? towerCharInfo->animator : nullptr;
    if (animator != nullptr) animator->play("Attack");

    const bool isCrit = random.range(0.0f, 100.0f) <= useCritChance;
    double damage = useDmg;
    if (isCrit) {
        damage = useCritDmg;
        // The strict comparison keeps a chance of 0 from ever passing. A super crit triples
        // useCritDmg, so 300 becomes 900.
        if (random.range(0.0f, 100.0f) < getSuperCritChance()) damage *= 3.0;
    }
    // Runs even for a support tower whose damage becomes 0 below, so that attack uses up an
    // Initiative bonus as well.
    damage *= hitSkillFactor(target);
    if (takesBossDamageBonus(target)) {
        damage *= getBossDmgGlobalBonus();
        if (towerInfo.towerType == 1) damage *= 1.0f + 0.05f * CommanderCells::dps(&Commander::row7_col3);
    }
    if (perkGamblerTimer > 0.0f) damage *= random.range(2.0f, 5.0f);
    damage = targetSkillSupport ? 0.0 : std::nearbyint(damage);

    const SkillFlags skills{useSkill1, useSkill2, useSkill3, useSkill4};
    const int battle = EnemyManager::battleGeneration();
    if (gm.settingsParticleEffects) {
        const float clipLength = animator != nullptr ? animator->stateLength() : 0.0f;
        const float speed = kShotSpeedPerGameSpeed * gm.gameSpeed;
        // A distance of 6 at game speed 2 gives 6 / 30 = 0.2 s. The projectile is handed no damage
        // amount; dealDamage applies the hit on its own, whether or not a projectile was launched.
        const float flight = engine::Vec3::distance(gameObject().worldPosition(), Projectile::aimPoint(target)) / speed;
        startRoutine(sendProjectile(0.15f * clipLength, &target, battle, flight, speed));
        startRoutine(dealDamage(flight, &target, target.lifeNumber, battle, isCrit, damage, skills));
    } else {
        startRoutine(dealDamage(0.35f * useAttSpeed / (gm.gameSpeed + 1.0f), &target, target.lifeNumber, battle, isCrit,
                                damage, skills));
    }
    // Not clamped: two booked hits of 60 on an enemy with 100 leave savedHp at -20, and
    // fixedUpdate then drops it as a target although currHp may still be 100.
    target.savedHp -= damage;
}

// The first wired skill with one of the three paths decides the factor, because each of these
// cases returns; the factors do not stack.
float Tower::hitSkillFactor(Enemy& target) {
    for (const SkillWire* wire : wiredSkills) {
        if (wire == nullptr) continue;
        switch (wire->path) {
            case SkillPath::Initiative:
                // The first hit on an enemy life. A reused enemy object is a new enemy.
                if (&target == lastEnemy && target.lifeNumber == lastEnemyLifeNumber) return 1.0f;
                // Only the latest enemy is remembered, so shooting A, then B, then A again earns
                // the bonus three times.
                lastEnemy = &target;
                lastEnemyLifeNumber = target.lifeNumber;
                return 1.0f + wire->amount() * getSkillBonusAmt("null");
            case SkillPath::Kingslayer:
                if (!target.isBoss()) return 1.0f;
                return 1.0f + wire->amount() * getSkillBonusAmt("null");
            // With amounts 0.5 and 1.5 and a bonus of 1.2 the factor lies between 0.5 and 1.8.
            case SkillPath::HitOrMiss:
                // A random spread; only the high bound grows with skill power.
                return engine().random.range(wire->amount(), wire->secondAmount() * getSkillBonusAmt("null"));
            default: break;
        }
    }
    return 1.0f;
}

engine::Routine Tower::sendProjectile(float delayTime, Enemy* shotTarget, int battle, float endTime, float moveSpeed) {
    // A wait of 0 would still cost a frame.
    if (delayTime > 0.0f) co_await engine::waitSeconds(delayTime);
    const ObjectPoolManager* pools = ObjectPoolManager::Instance;
    if (pools == nullptr || EnemyManager::battleEndedSince(battle)) co_return;
    const engine::Vec3 from = gameObject().worldPosition() + engine::Vec3{0.0f, kProjectileHeight, 0.0f};
    Projectile::launch(pools->projectilesOfType(towerInfo.towerType), from, *shotTarget, endTime, moveSpeed,
                       towerInfo.towerType);
}

engine::Routine Tower::dealDamage(float delayTime, Enemy* savedEnemy, int savedLifeNumber, int battle, bool isCrit,
                                  double dmgAmt, SkillFlags skills) {
    co_await engine::waitSeconds(delayTime);
    // Enemies are reused: a hit meant for a life that has ended must not land on the next one. A
    // battle that has ended (a record loaded meanwhile) takes no hit at all, not even its skills.
    if (savedEnemy->lifeNumber != savedLifeNumber || EnemyManager::battleEndedSince(battle)) co_return;
    // Skills go before the plain hit, and the hit then tests the health as it stands after them.
    for (std::size_t n = 0; n < skills.size(); ++n)
        if (skills[n]) savedEnemy->useSkill(this, static_cast<int>(n) + 1, dmgAmt, isCrit);
    if (savedEnemy->currHp >= 0.0) savedEnemy->takeDamage(dmgAmt, isCrit, this, true, false, false, false);
}

void Tower::resetAttackThings() {
    // Adds a half turn to the current facing, so a second call in a row turns the tower back.
    gameObject().transform.yaw += 180.0f;
    attSpeedTimer = useAttSpeed;
    std::array<float*, 4> skillTimers = skillCooldownTimers();
    for (std::size_t n = 0; n < 4; ++n) *skillTimers[n] = getSkillCooldownTime(static_cast<int>(n) + 1);
    targetEnemy = nullptr;
}
