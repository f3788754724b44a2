// What a tower's skill does to the enemy it hits: extra hits, health-share hits, status effects
// and reward tags, each with its word and particles once it has taken place (a capped, repeated
// or failed effect shows nothing). Caps count per enemy life; everything is cleared when the enemy
// is parked.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "_scripts/battle/Enemy.h"
#include "_scripts/battle/EnemyManager.h"
#include "_scripts/battle/ObjectPoolManager.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/record/CommanderCells.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/NumberRules.h"
#include "_scripts/record/UtilityMethods.h"
#include "_scripts/screen/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/world/Animator.h"

namespace {

// Stun, confusion, teleport, drain and cripple each reach one enemy life at most this often.
constexpr int kEffectCap = 3;
// Splashed stuns, poisons and weakens reach this far around the hit enemy.
constexpr float kEffectRadius = 5.0f;
constexpr float kExplosiveRadius = 6.0f;
constexpr float kSlowSeconds = 5.0f;
// Bleed and poison set their counter to these numbers on each application; ticks that are left
// over are not added on top.
constexpr int kBleedTicks = 5;
constexpr int kPoisonTicks = 3;
// A running stun cut short by a teleport ends on the next frame.
constexpr float kStunCutSeconds = 0.0001f;
// Where the effect of a fired skill stands over the tower's feet.
constexpr float kUseSkillRise = 0.05f;

using Pools = ObjectPoolManager;

using Effect = SkillEffect;

// One skill of one tower: the effect and the amount the tower's skill power scales.
struct Skill {
    // An empty Skill means Effect::None, which is how skillOf tells useSkill to leave the enemy
    // alone.
    Effect effect = Effect::None;
    float amount = 0.0f;
};

// The tower's wiring row of that slot; a slot whose skill takes another path, or no path, does
// nothing to the enemy.
Skill skillOf(const Tower& tower, int skillNum) {
    // Slots count from 1 and the array from 0, so slot 3 reads index 2. A number outside 1 to 4 is
    // stopped before it can index past the array.
    if (skillNum < 1 || skillNum > 4) return {};
    const SkillWire* wire = tower.wiredSkills[static_cast<std::size_t>(skillNum - 1)];
    if (wire == nullptr || wire->path != SkillPath::Intake) return {};
    return {wire->effect, wire->amount()};
}

// Each tower adds its gold lust, exp boost or energy source to one enemy life once.
bool firstFrom(std::vector<Tower*>& towers, Tower* tower) {
    // Towers are told apart by pointer. The lists are emptied in clearSkillEffects, so the same
    // tower can give its tag again to the enemy's next life.
    if (std::find(towers.begin(), towers.end(), tower) != towers.end()) return false;
    towers.push_back(tower);
    return true;
}

void playState(engine::Animator* animator, const char* state) {
    if (animator != nullptr) animator->play(state);
}

}  // namespace

// Picks the effect from the tower's slot and runs it on this enemy. The sound, counters, commander
// exp and mission step after the switch follow for any non-null tower, even when the effect was
// None, capped or failed its roll.
void Enemy::useSkill(Tower* _fromTower, int _skillNum, double _dmg, bool _isCrit) {
    if (_fromTower == nullptr) return;
    Tower& tower = *_fromTower;
    const Skill skill = skillOf(tower, _skillNum);
    // The general skill power. Weaken and Assassinate ask for a factor of their own instead, and
    // Teleport and Restore have no amount to scale.
    const float sp = tower.getSkillBonusAmt("null");
    const Commander* debuffCommander = TowerManager::Instance->commanderDebuff;
    const bool debuffPlaced = CommanderCells::isPlaced(debuffCommander);

    switch (skill.effect) {
        case Effect::None: break;
        case Effect::Pierce: doPierceShot(skill.amount * sp, _dmg, _isCrit, &tower); break;
        case Effect::Berserk: {
            // The hits are spread evenly over 0.35 s: with n = 5 they land after 0.07, 0.14, 0.21,
            // 0.28 and 0.35 s. With n = 0 the loop does not run, so the division by n is never
            // reached.
            const int n = NumberRules::truncToInt(skill.amount * sp);
            for (int i = 1; i <= n; ++i)
                doBerserkSkill(0.35f / static_cast<float>(n) * static_cast<float>(i), &tower, _dmg, _isCrit);
            // Shown also when the skill power leaves no hit to make.
            showSkillEffect("Berserk!", &Pools::skillBerserk);
            break;
        }
        case Effect::Explosive: doExplosiveShot(kExplosiveRadius, skill.amount * sp, _dmg, _isCrit, &tower); break;
        case Effect::Slow: applySlowSplash(skill.amount * sp, kSlowSeconds, kEffectRadius); break;
        case Effect::Weaken: applyWeaken(skill.amount * tower.getSkillBonusAmt("weaken")); break;
        case Effect::GoldLust: applyGoldLust(skill.amount * sp, &tower); break;
        case Effect::ExpBoost: applyExpBoost(skill.amount * sp, &tower); break;
        // The 1 makes the amount a bonus on top of the full critical damage: 0.5 at skill power 2
        // gives a factor of 2.
        case Effect::Headshot: doHeadshot(1.0f + skill.amount * sp, &tower); break;
        case Effect::Stun:
            // debuffPlaced is tested first, so the commander pointer is only followed for a placed
            // commander. The same holds for the poison case.
            if (debuffPlaced && debuffCommander->row6_col3 >= 1)
                applyStunSplash(skill.amount * sp);
            else
                applyStun(skill.amount * sp);
            break;
        case Effect::Poison:
            if (debuffPlaced && debuffCommander->row7_col3 >= 1)
                applyPoisonSplash(skill.amount * sp, &tower);
            else
                applyPoison(skill.amount * sp, &tower);
            break;
        case Effect::EnergySource:
            // Energy is paid in whole units, so the scaled amount is rounded before it is added to
            // the enemy.
            applyEnergySource(UtilityMethods::roundFloatToInt(skill.amount * sp), &tower);
            break;
        case Effect::Confuse: applyConfuse(skill.amount * sp); break;
        case Effect::Assassinate: doAssassinate(skill.amount * tower.getSkillBonusAmt("assassinate"), &tower); break;
        case Effect::Teleport: doTeleport(); break;
        // Passes false for the critical flag, so a nuke is never shown or counted as a critical
        // hit, even when the shot that set it off was one.
        case Effect::Nuke: doNuke(skill.amount * sp, _dmg, false, &tower); break;
        case Effect::Drain: doDrain(skill.amount * sp, &tower); break;
        case Effect::Restore: doRestoreSkills(&tower); break;
        case Effect::Bleed: applyBleed(skill.amount * sp, kBleedTicks, _dmg, &tower); break;
    }

    GameManager& gm = *GameManager::Instance;
    if (gm.settingsParticleEffects)
        Pools::showAt(&Pools::towerUseSkill, tower.gameObject().worldPosition() + engine::Vec3{0.0f, kUseSkillRise, 0.0f});
    SoundManager::play("towerSkill");
    gm.statCurrRunSkills = NumberRules::addSaturated(gm.statCurrRunSkills, 1);
    gm.achSkillsUsedValue = NumberRules::addSaturated(gm.achSkillsUsedValue, 1);
    // Tests for equality, so the announcement comes on the one use that reaches the needed value
    // and not again on later uses.
    if (gm.achSkillsUsedValue == gm.getAchNeededValues("skillsUsed")) gm.announceAchievement("skillsUsed");
    Commander* supportCommander = TowerManager::Instance->commanderSupport;
    if (CommanderCells::isPlaced(supportCommander)) gm.giveCommanderExp(*supportCommander, 2);
    gm.addValToMission("skillsUsed", 1);
}

// Takes a snapshot of the living enemies in the game area within the radius, measured in 3D and
// with the edge included. The centre is part of it if it is still alive and in the area. Effects
// walk this list and not the registry, so a hit that kills may change the registry meanwhile.
Enemy::EnemiesAround::EnemiesAround(const Enemy& centre, float radius) {
    const std::vector<Enemy*>& registry = EnemyManager::Instance->listCurrEnemies;
    list_.reserve(registry.size());
    const engine::Vec3 here = centre.gameObject().worldPosition();
    // Walks from the newest registry entry to the oldest, and the effects reach the enemies in
    // that order.
    for (auto it = registry.rbegin(); it != registry.rend(); ++it) {
        Enemy* other = *it;
        if (other->currHp <= 0.0 || !other->isInGameArea) continue;
        if (engine::Vec3::distance(other->gameObject().worldPosition(), here) <= radius) list_.push_back(other);
    }
}

// The common way into takeDamage for the skills here. isPctDmg is true for hits sized as a share
// of the enemy's own health: drain, cripple, and an assassination of anything but a normal enemy.
void Enemy::takeSkillHit(double dmg, bool isCrit, Tower* fromTower, bool isPctDmg) {
    takeDamage(dmg, isCrit, fromTower, false, true, isPctDmg, false);
}

void Enemy::doPierceShot(float _bonusAmt, double _dmg, bool _isCrit, Tower* _fromTower) {
    takeSkillHit(std::nearbyint(static_cast<double>(_bonusAmt) * _dmg), _isCrit, _fromTower, false);
    showSkillEffect("Pierced!", &Pools::skillPierceShot);
    GameManager::Instance->addValToMission("pierceShot", 1);
}

void Enemy::doBerserkSkill(float delayTime, Tower* _fromTower, double _dmg, bool _isCrit) {
    // The life number and battle generation are taken now, when the skill fires, so that
    // berserkHit can compare them with the values after its wait.
    startRoutine(berserkHit(delayTime, lifeNumber, EnemyManager::battleGeneration(), _fromTower, _dmg, _isCrit));
}

engine::Routine Enemy::berserkHit(float delayTime, int life, int battle, Tower* fromTower, double dmg, bool isCrit) {
    co_await engine::waitSeconds(delayTime);
    // The enemy may have died and walked again as a new life meanwhile, or the battle ended: that
    // life was not hit.
    if (life == lifeNumber && !EnemyManager::battleEndedSince(battle)) takeSkillHit(dmg, isCrit, fromTower, false);
}

void Enemy::doExplosiveShot(float _radius, float _bonusAmt, double _dmg, bool _isCrit, Tower* _fromTower) {
    // Worked out once from the triggering shot, so each enemy in reach gets the same share: a
    // bonus of 0.5 on 240 damage is 120, without any falloff by distance.
    const double share = std::nearbyint(static_cast<double>(_bonusAmt) * _dmg);
    for (Enemy* other : enemiesAround(_radius)) other->takeSkillHit(share, _isCrit, _fromTower, false);
    showSkillEffect("Explosive!", &Pools::skillExplosiveShot);
    GameManager::Instance->addValToMission("explosiveShot", 1);
}

void Enemy::applySlowSplash(float _slowAmt, float _time, float _radius) {
    for (Enemy* other : enemiesAround(_radius)) {
        // The timer is refreshed even by a weaker slow, while the strength only goes up. An enemy
        // slowed by 0.3 and hit with 0.2 stays at 0.3 for another full 5 s.
        other->slowTimer = _time;
        if (_slowAmt > other->slowAmt) {
            other->slowAmt = _slowAmt;
            ++other->slowNumTimes;
            // The walking speed is stored, not worked out each time, so it has to be recalculated
            // whenever slowAmt changes.
            other->useMoveSpeed = other->calcUseMoveSpeed();
        }
    }
    showSkillEffect("Slowed!", &Pools::skillSlow);
}

void Enemy::applyWeaken(float _weakAmt) {
    for (Enemy* other : enemiesAround(kEffectRadius)) {
        // Only a stronger weaken replaces the old one; they do not add up. applyCripple adds 1.0
        // to the same field, so an enemy at 1.3 after a cripple ignores a later weaken of 0.5.
        if (_weakAmt > other->weakenAmt) {
            other->weakenAmt = _weakAmt;
            ++other->weakenNumTimes;
        }
    }
    showSkillEffect("Weakened!", &Pools::skillWeaken);
    GameManager::Instance->addValToMission("weaken", 1);
}

void Enemy::applyGoldLust(float _goldAmt, Tower* _fromTower) {
    if (!firstFrom(listGoldLustTowers, _fromTower)) return;
    // Lust from different towers adds up: 0.5 and 0.3 make 0.8, and killedEnemy then multiplies
    // the gold by 1.8.
    goldLustAmt += _goldAmt;
    ++specialSkillTags;
    showSkillEffect("Gold Lust!", &Pools::skillGoldLust);
    GameManager::Instance->addValToMission("goldLust", 1);
}

void Enemy::applyExpBoost(float _expAmt, Tower* _fromTower) {
    if (!firstFrom(listExpBoostTowers, _fromTower)) return;
    // Sums over different towers just as gold lust does, with its own list, so one tower can give
    // both tags to the same enemy.
    expBoostAmt += _expAmt;
    ++specialSkillTags;
    showSkillEffect("Exp Boost!", &Pools::skillExpBoost);
    GameManager::Instance->addValToMission("expBoost", 1);
}

void Enemy::applyEnergySource(int _amt, Tower* _fromTower) {
    if (!firstFrom(listEnergySourceTowers, _fromTower)) return;
    // Only collected here; bonusEnergy pays the sum out when the enemy's kill is rewarded.
    energySourceAmt += _amt;
    ++specialSkillTags;
    showSkillEffect("Energy Source!", &Pools::skillBlockMaker);
    GameManager::Instance->addValToMission("energySource", 1);
}

void Enemy::doHeadshot(float _bonusAmt, Tower* _fromTower) {
    // Built on the tower's own critical damage, not on the damage of the triggering shot. A tower
    // set to skill support deals 0 but still makes the hit, shows the word and counts for the
    // mission.
    const double dmg = _fromTower->targetSkillSupport
                           ? 0.0
                           : std::nearbyint(_fromTower->getCritDmg(false, false) * static_cast<double>(_bonusAmt));
    takeSkillHit(dmg, true, _fromTower, false);
    showSkillEffect("Headshot!", &Pools::skillHeadshot);
    GameManager::Instance->addValToMission("headshot", 1);
}

void Enemy::applyStunSplash(float _stunTime) {
    // Each enemy checks its own cap in applyStun, so one that has used up its stuns is passed over
    // while its neighbours are still stunned.
    for (Enemy* other : enemiesAround(kEffectRadius)) other->applyStun(_stunTime);
}

void Enemy::applyStun(float _stunTime) {
    if (stunnedNumTimes >= kEffectCap) return;
    // Stun time adds up: 1 s left plus a new 2 s makes 3 s. The cap of three stuns per life is
    // what keeps an enemy from being held for good.
    stunnedTimer += _stunTime;
    ++stunnedNumTimes;
    playState(animator, "Idle");
    showSkillEffect("Stunned!", &Pools::skillStun);
    GameManager::Instance->addValToMission("stun", 1);
}

void Enemy::applyPoisonSplash(float _poisonAmt, Tower* _fromTower) {
    for (Enemy* other : enemiesAround(kEffectRadius)) other->applyPoison(_poisonAmt, _fromTower);
}

void Enemy::applyPoison(float _poisonAmt, Tower* _fromTower) {
    // A new poison refills the ticks to 3 even when it is too weak to replace the running one.
    poisonTimes = kPoisonTicks;
    // Halved before the comparison, so both sides are on the same scale: 0.2 on a boss counts as
    // 0.1. The test relies on the order of the enemy types, so a type added at or after kMiniBoss
    // gets the half effect too, here and in doDrain.
    const float amount = enemyType >= kMiniBoss ? _poisonAmt * 0.5f : _poisonAmt;
    if (amount > poisonAmt) {
        poisonAmt = amount;
        // Changes together with the amount, so the poison belongs to the tower that gave the
        // strongest dose, not to the latest one.
        poisonTower = _fromTower;
        ++poisonNumTimes;
    }
    showSkillEffect("Poisoned!", &Pools::skillPoison);
}

void Enemy::applyConfuse(float _time) {
    if (confusedNumTimes >= kEffectCap) return;
    ++confusedNumTimes;
    // Shares turnBack with applyCripple, but only confusions that come through here use up the
    // confusion cap.
    turnBack(_time);
    showSkillEffect("Confused!", &Pools::skillConfuse);
    GameManager::Instance->addValToMission("confuse", 1);
}

void Enemy::turnBack(float confusionTime) {
    // Steps back one path point only when the enemy is not confused yet: 4 becomes 3, and 0
    // becomes 1 so that the index never goes negative. A second confusion only adds time; another
    // step back would send the enemy past the point it is already heading for.
    if (confusedTimer <= 0.0f) onPathNum = onPathNum == 0 ? 1 : onPathNum - 1;
    confusedTimer += confusionTime;
}

void Enemy::doAssassinate(float chance, Tower* _fromTower) {
    if (assassinateNumTimes != 0) return;
    // The chance is in percent. A failed roll returns before the counter is raised, so a later hit
    // may try again; only one success per life is possible.
    if (!(chance > static_cast<float>(engine().random.range(0, 100)))) return;
    // Counted before the hit, so an assassination that kills counts for the kill's titles.
    ++assassinateNumTimes;
    const bool support = _fromTower->targetSkillSupport;
    // A normal enemy takes all of its current health as damage, any other type a quarter of what
    // it has left: 1000 health gives a hit of 250.
    if (enemyType == kNormal)
        takeSkillHit(support ? 0.0 : currHp, false, _fromTower, false);
    else
        takeSkillHit(support ? 0.0 : std::nearbyint(0.25 * currHp), false, _fromTower, true);
    showSkillEffect("Assassinated!", &Pools::skillAssassinate);
}

void Enemy::doTeleport() {
    if (teleportedNumTimes >= kEffectCap) return;
    // Shown twice, once at the old place and once at the new one, so the calls have to stay on
    // either side of the move.
    showTeleportParticles();
    if (stunnedTimer > 0.0f) stunnedTimer = kStunCutSeconds;
    // With the timer at 0, the next confusion turns the enemy round again from its new place.
    confusedTimer = 0.0f;
    // The enemy is put on the first path point, index 0, so it goes on towards index 1. Without a
    // path it keeps its position, but the teleport still counts towards the cap.
    onPathNum = 1;
    const std::vector<engine::GameObject*>& path = EnemyManager::Instance->pathUseList;
    if (!path.empty()) gameObject().setWorldPosition(path.front()->worldPosition());
    ++teleportedNumTimes;
    showTeleportParticles();
    spawnSkillText("Teleported!");
    GameManager::Instance->addValToMission("teleport", 1);
}

void Enemy::doNuke(float _bonusAmt, double _dmg, bool _isCrit, Tower* _fromTower) {
    const double share = std::nearbyint(static_cast<double>(_bonusAmt) * _dmg);
    // A copy: nuked enemies that die leave the registry while it is walked.
    const std::vector<Enemy*> registry = EnemyManager::Instance->listCurrEnemies;
    // Distance plays no part: whoever is in the game area takes the same share of the triggering
    // damage.
    for (Enemy* other : registry)
        if (other->isInGameArea) other->takeSkillHit(share, _isCrit, _fromTower, false);
    showSkillEffect("Nuked!", &Pools::skillNuke);
}

void Enemy::doDrain(float _drainAmt, Tower* _fromTower) {
    if (drainedNumTimes >= kEffectCap) return;
    const float share = enemyType >= kMiniBoss ? _drainAmt * 0.5f : _drainAmt;
    ++drainedNumTimes;
    // A share of the current health, so repeated drains get smaller: at 0.2, 1000 health loses 200
    // and then 160. Types from kMiniBoss on lose half that share.
    takeSkillHit(std::nearbyint(currHp * static_cast<double>(share)), false, _fromTower, true);
    showSkillEffect("Drained!", &Pools::skillDrain);
}

// Works on the towers around the caster and leaves the enemy as it is. The caster itself is left
// out, and the word appears over each tower in reach even if none of its timers is reset.
void Enemy::doRestoreSkills(Tower* _fromTower) {
    for (Tower* other : TowerManager::Instance->towersOnSlots()) {
        if (other == _fromTower || !_fromTower->reaches(other->gameObject().worldPosition())) continue;
        showRestored(*other);
        // Pairs each timer with its title by pointer, so setting *timer to 0 changes the tower
        // itself. Timers at or above passiveCooldown are left as they are.
        const std::array<std::pair<float*, const std::string*>, 4> skills{{
            {&other->skillCooldownTimer1, &other->towerInfo.skillTitle1},
            {&other->skillCooldownTimer2, &other->towerInfo.skillTitle2},
            {&other->skillCooldownTimer3, &other->towerInfo.skillTitle3},
            {&other->skillCooldownTimer4, &other->towerInfo.skillTitle4},
        }};
        // Restore skills never restore each other.
        for (const auto& [timer, title] : skills)
            if (*timer < Tower::passiveCooldown && title->find("Restore") == std::string::npos) *timer = 0.0f;
    }
}

void Enemy::applyBleed(float _bleedAmt, int _bleedTimes, double _dmg, Tower* _fromTower) {
    // Refills the ticks even when the running bleed is stronger, as poison does, but with no
    // reduction for bosses.
    bleedTimes = _bleedTimes;
    const double tick = std::nearbyint(static_cast<double>(_bleedAmt) * _dmg);
    // The stronger tick wins and brings its tower along: 0.2 of a 500 damage shot is 100 and
    // replaces a tick of 80, while a tick of 60 would only renew the count.
    if (tick > bleedDmg) {
        bleedDmg = tick;
        bleedTower = _fromTower;
    }
    showSkillEffect("Bleed!", &Pools::skillBleed);
}

void Enemy::applyFreeze(float _freezeTime) {
    // The longer freeze wins and times do not add up: with 3 s left, a new 2 s freeze changes
    // nothing. There is no cap and no word.
    if (!(_freezeTime > freezeTimer)) return;
    playState(animator, "Idle");
    freezeTimer = _freezeTime;
}

void Enemy::applyCripple(float _time, Tower* _fromTower) {
    if (crippleNumTimes >= kEffectCap) return;
    ++crippleNumTimes;
    // A normal enemy loses 5 % of its current health and any other type 2.5 %, so 1000 health
    // gives a hit of 50 or 25. The hit comes before weakenAmt is raised, so the cripple does not
    // strengthen itself.
    const double share = enemyType == kNormal ? 0.05 : 0.025;
    takeSkillHit(std::nearbyint(currHp * share), false, _fromTower, true);
    // A whole 100 % more damage taken for the rest of the life.
    weakenAmt += 1.0f;
    // Calls turnBack directly, so a cripple also confuses an enemy that has already used up its
    // three confusions.
    turnBack(_time);
    showSkillEffect("Crippled!", &Pools::skillConfuse);
}

// Enemy objects are used again for new lives, so any field that an effect adds to the enemy has to
// be reset here; otherwise its caps, tags or running damage would carry over into the next life.
void Enemy::clearSkillEffects() {
    slowAmt = 0.0f;
    slowTimer = 0.0f;
    slowNumTimes = 0;
    weakenNumTimes = 0;
    weakenAmt = 0.0f;
    stunnedTimer = 0.0f;
    stunnedNumTimes = 0;
    poisonNumTimes = 0;
    poisonAmt = 0.0f;
    poisonTimes = 0;
    poisonTimer = 0.0f;
    poisonTower = nullptr;
    goldLustAmt = 0.0f;
    // Emptied together with the amount: with the tower still listed, firstFrom would refuse its
    // gold lust for the whole next life.
    listGoldLustTowers.clear();
    expBoostAmt = 0.0f;
    listExpBoostTowers.clear();
    teleportedNumTimes = 0;
    confusedTimer = 0.0f;
    confusedNumTimes = 0;
    assassinateNumTimes = 0;
    energySourceAmt = 0;
    listEnergySourceTowers.clear();
    bleedDmg = 0.0;
    bleedTimes = 0;
    bleedTimer = 0.0f;
    // The tower pointers go with the damage they belong to, so no later tick is credited to a
    // tower from the life before.
    bleedTower = nullptr;
    drainedNumTimes = 0;
    specialSkillTags = 0;
    freezeTimer = 0.0f;
    crippleNumTimes = 0;
}
