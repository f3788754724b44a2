// The pet's side of the battle: it stands beside its tower, shoots the tower's target with its
// share of the tower's stats and rolls its perk. As with the towers, the damage is booked against
// the target's predicted health at once and reaches the enemy later.
#include <optional>

#include "_scripts/battle/Enemy.h"
#include "_scripts/battle/EnemyManager.h"
#include "_scripts/battle/ObjectPoolManager.h"
#include "_scripts/battle/Pet.h"
#include "_scripts/battle/PetDefinitions.h"
#include "_scripts/battle/PetPerks.h"
#include "_scripts/battle/Projectile.h"
#include "_scripts/battle/SkillsTextTemplate.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/UtilityMethods.h"
#include "_scripts/screen/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/world/Animator.h"

namespace {

// Beside the tower: to its left and nearer the camera, lowered by the pet's own adjPosY.
constexpr float kBesideX = -0.55f;
// Negative z places the pet nearer the camera. The offset is added in world axes, so a tower that
// turns does not swing its pet around itself.
constexpr float kBesideZ = -0.75f;
// Multiplied by the game speed: at speed 2 a shot covers 30 world units per second, so a target 6
// units away is hit after 0.2 seconds.
constexpr float kShotSpeedPerGameSpeed = 15.0f;
constexpr float kProjectileHeight = 0.5f;
constexpr float kPerkParticlesHeight = 0.05f;
constexpr float kPerkWordSize = 24.0f;

}  // namespace

// The tier doubles as the pet's slot in the perk lookup, so type and tier must be set before the
// last line. Only base values are filled in here; the use... values that battles read come from
// the upd... methods.
void Pet::setDefinition(const PetDefinition& definition) {
    type = definition.type;
    tier = definition.tier;
    adjPosY = definition.adjPosY;
    baseTriggerChance = definition.baseTriggerChance;
    basePerkPower1 = definition.basePerkPower1;
    basePerkPower2 = definition.basePerkPower2;
    perk = PetPerk::active(type, tier);
}

engine::Vec3 Pet::parkedPosition() { return Tower::parkedPosition; }

engine::Vec3 Pet::standingPoint(const Tower& tower) const {
    return tower.gameObject().worldPosition() + engine::Vec3{kBesideX, -adjPosY, kBesideZ};
}

// Position and turn are written before the pause test, and everything after that test is battle
// time: a pause or a tower that no longer stands freezes the attack timer where it is.
void Pet::fixedUpdate() {
    const DataManager* data = DataManager::Instance;
    if (data == nullptr || !data->gameIsLoaded) return;
    if (assignedTower == nullptr) {
        // The move is made once, on the first step without a tower; parked_ then spares the later
        // steps. It is cleared as soon as a tower is served, so the next dismissal moves the pet
        // again.
        if (!parked_) gameObject().setWorldPosition(parkedPosition());
        parked_ = true;
        return;
    }
    parked_ = false;
    Tower& tower = *assignedTower;
    gameObject().setWorldPosition(standingPoint(tower));
    gameObject().transform.yaw = tower.gameObject().transform.yaw;

    const GameManager& gm = *GameManager::Instance;
    if (gm.gameIsPaused || !tower.isStanding()) return;
    if (attSpeedTimer > 0.0f) attSpeedTimer -= engine::Time::fixedDeltaTime * gm.gameSpeed;
    // With no target the timer stays at or just below 0, so the pet shoots on the first step in
    // which its tower has one. The next interval is added to the timer rather than assigned, which
    // carries the small overshoot over. A tower interval of 1 second and a share of 0.25 give one
    // attack every 4 seconds.
    if (attSpeedTimer > 0.0f || tower.targetEnemy == nullptr) return;
    // A pet attacks less often than its tower, by its share.
    attSpeedTimer += tower.useAttSpeed / useStatPct;
    attackEnemy();
}

// The comparison is strict, so a chance of 0 never fires.
bool Pet::isSkillTriggered() { return engine().random.range(0.0f, 100.0f) < useTriggerChance; }

void Pet::attackEnemy() {
    if (assignedTower == nullptr || assignedTower->targetEnemy == nullptr) return;
    Tower& tower = *assignedTower;
    // Held from here on, so the booking and the hit concern the same enemy even if the perk
    // changes the tower's target.
    Enemy& target = *tower.targetEnemy;
    GameManager& gm = *GameManager::Instance;

    bool perkFired = false;
    // The conditions run from left to right: an energy perk in a wave that is already beaten makes
    // no roll at all.
    if (perk != nullptr && (!perk->unbeatenWavesOnly || gm.onWaveNum > gm.currHighestWave) && isSkillTriggered()) {
        spawnSkillText(perk->word);
        // Applied before the crit roll and the damage below, so stats that the perk refreshes on
        // the tower already count for this attack.
        perk->apply(*this, tower);
        gm.addValToMission("petPerks", 1);
        perkFired = true;
    }
    // When a support-mode tower's pet does fire its perk, the attack goes on with its animation
    // and shot, but with 0 damage.
    if (!perkFired && tower.targetSkillSupport) return;

    if (animator != nullptr) animator->play("Attack");
    engine::Random& random = engine().random;
    // The share scales the chance as well as the damage: a tower with 40% crit chance and a pet
    // share of 0.25 give 10%.
    const bool isCrit = random.range(0.0f, 100.0f) <= tower.useCritChance * useStatPct;
    // Rounded by the damage intake, not here.
    const double damage =
        tower.targetSkillSupport ? 0.0 : (isCrit ? tower.useCritDmg : tower.useDmg) * static_cast<double>(useStatPct);

    // Taken now and handed to both routines, which compare it after their waits and drop out if
    // this battle has ended.
    const int battle = EnemyManager::battleGeneration();
    float hitDelay;
    if (gm.settingsParticleEffects) {
        const float speed = kShotSpeedPerGameSpeed * gm.gameSpeed;
        // The flight time serves as the delay of the hit and as the projectile's endTime. The wait
        // of 15% of the attack clip before launch is not added to it.
        hitDelay = engine::Vec3::distance(gameObject().worldPosition(), Projectile::aimPoint(target)) / speed;
        const float clipLength = animator != nullptr ? animator->stateLength() : 0.0f;
        startRoutine(sendProjectile(0.15f * clipLength, &target, battle, hitDelay, speed));
    } else {
        // No shot is launched here, so the delay comes from the attack speed: an interval of 2, a
        // share of 0.25 and game speed 1 give 0.35 x 2 x 0.25 / 2 = 0.0875 seconds.
        hitDelay = 0.35f * tower.useAttSpeed * useStatPct / (gm.gameSpeed + 1.0f);
    }
    startRoutine(dealDamage(hitDelay, &target, target.lifeNumber, battle, &tower, isCrit, damage));
    target.savedHp -= damage;
}

// Word, particles and sound are separate: switching off one setting, or an empty text pool, leaves
// the others. Only a missing tower stops all three.
void Pet::spawnSkillText(const std::string& _text) {
    if (assignedTower == nullptr) return;
    const GameManager& gm = *GameManager::Instance;
    const ObjectPoolManager* pools = ObjectPoolManager::Instance;
    if (gm.settingsTextSkills && pools != nullptr) {
        if (engine::Text* word = ObjectPoolManager::getText(pools->textPerks)) {
            engine::Random& random = engine().random;
            const float sideways = random.range(-0.2f, 0.2f);
            const float up = random.range(0.4f, 0.8f);
            const engine::Vec3 point = assignedTower->gameObject().worldPosition() + engine::Vec3{sideways, up, 0.0f};
            // The result is empty when the point has no place on the canvas; the word then goes to
            // a default Vec2.
            const std::optional<engine::Vec2> at = UtilityMethods::worldToCanvasPoint(engine(), point);
            word->text = _text;
            word->fontSize = kPerkWordSize;
            word->gameObject().getComponent<SkillsTextTemplate>()->spawnAt(nullptr, at.value_or(engine::Vec2{}));
        }
    }
    if (gm.settingsParticleEffects)
        ObjectPoolManager::showAt(&ObjectPoolManager::petPerkTriggered,
                                  gameObject().worldPosition() + engine::Vec3{0.0f, kPerkParticlesHeight, 0.0f});
    SoundManager::play("towerSkill");
}

engine::Routine Pet::sendProjectile(float delayTime, Enemy* targetEnemy, int battle, float endTime, float moveSpeed) {
    // A wait of 0 would still cost a frame.
    if (delayTime > 0.0f) co_await engine::waitSeconds(delayTime);
    // Everything is looked up again after the wait, since the tower may have been taken away or
    // the battle ended meanwhile. The launch gets no damage value: the hit belongs to dealDamage
    // alone.
    const ObjectPoolManager* pools = ObjectPoolManager::Instance;
    if (pools == nullptr || assignedTower == nullptr || EnemyManager::battleEndedSince(battle)) co_return;
    const engine::Vec3 from = gameObject().worldPosition() + engine::Vec3{0.0f, kProjectileHeight, 0.0f};
    Projectile::launch(pools->projectilesOfType(type), from, *targetEnemy, endTime, moveSpeed, type);
}

engine::Routine Pet::dealDamage(float delayTime, Enemy* savedEnemy, int savedLifeNumber, int battle, Tower* fromTower,
                                bool isCrit, double dmgAmt) {
    co_await engine::waitSeconds(delayTime);
    // Enemies are reused: a hit meant for a life that has ended must not land on the next one.
    if (assignedTower == nullptr || savedEnemy->lifeNumber != savedLifeNumber || EnemyManager::battleEndedSince(battle))
        co_return;
    // An enemy at exactly 0 HP still takes the hit, one below 0 does not. The credit goes to
    // fromTower, not to assignedTower, which may be another tower by now.
    if (savedEnemy->currHp >= 0.0) savedEnemy->takeDamage(dmgAmt, isCrit, fromTower, true, false, false, true);
}
