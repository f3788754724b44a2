#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Animator;
}
class Enemy;
class GameManager;
struct PetDefinition;
struct PetPerk;
class Tower;
class TowerCharInfo;

// One of the 24 pets, six per tower type. A pet serves one tower of its own type with a share of
// the tower's stats; its level and kill count live on the game record, in the slot of its place in
// TowerManager's list of its type. It stands beside its tower and shoots the tower's target with
// its share of the tower's stats, and an active perk may fire on each of its attacks.
class Pet : public engine::Component {
public:
    Tower* assignedTower = nullptr;  // the tower the pet serves, or none
    TowerCharInfo* petInfo = nullptr;  // name and icon
    engine::Animator* animator = nullptr;  // the pet's model; its "AnimSpeed" follows the tower's
    int type = 1;  // 1 damage, 2 support, 3 debuff, 4 special
    int tier = 1;  // 1 to 6
    float adjPosY = 0.0f;  // how far the pet stands below its tower
    int useLevel = 0;
    int useKills = 0;
    float useStatPct = 0.0f;  // share of the tower's stats
    float baseTriggerChance = 0.0f;  // percent chance of an active perk
    float useTriggerChance = 0.0f;
    float basePerkPower1 = 0.0f;
    float basePerkPower2 = 0.0f;  // only the Mass Reset perk has a second value
    float usePerkPower1 = 0.0f;  // strength of the perk after level and talents
    float usePerkPower2 = 0.0f;

    // From the record's slot of this pet.
    void updLevel();
    void updKills();
    // 0.25 at tier 1 up to 0.5 at tier 6 (0 for any other tier), + 0.05 per level.
    void updStatPct();
    // The base chance x (1 + 0.05 x row5_col4 of the commander of the pet's type, not for support
    // pets, + 0.5 x gemPetTriggerChance + 0.5 with the Dex Master title).
    void updTriggerChance();
    // The base powers x (min(2, 1 + 0.1 x level) + 0.05 x row6_col4 of the pet type's commander).
    void updPerkPower();
    // The pet's share of the tower's gold attribute, rounded half to even; a support pet's share
    // grows with the support commander unless the value is for rewards.
    float getAttrGold(const Tower& useTower, bool isReward) const;

    // The last level is 16 - tier; below it the pet is ready for the next level at
    // tier x (level + 1) x 12,500 kills. The same rules for a pet known only by its record slot.
    // Training the next level costs (level + 1) x int(2^(tier - 1) x 2,500) energy. A tier opens
    // for a tower at evolution 5 x tier.
    bool isAtLastLevel() const { return isAtLastLevel(tier, useLevel); }
    int64_t killsForNextLevel() const { return killsForNextLevel(tier, useLevel); }
    bool isReadyToUpgrade() const { return isReadyToUpgrade(tier, useLevel, useKills); }
    bool isUnlockedFor(const Tower& tower) const;
    static bool isAtLastLevel(int tier, int level);
    static int64_t killsForNextLevel(int tier, int level);
    static int64_t energyForNextLevel(int tier, int level);
    static bool isReadyToUpgrade(int tier, int level, int kills);
    static int unlockEvolution(int tier) { return 5 * tier; }
    // Ready and paid for: the one test of the train button, its click and the upgrade badges. A
    // stored level below 0 is never trained (its price would pay energy out).
    static bool canTrain(int tier, int level, int kills, int energy);

    // 1 to 6: the pet's place in TowerManager's list of its type; 0 when the list does not hold it.
    int slotNum() const;
    // The record's kill count and level of this pet's slot; nullptr for a pet outside the lists.
    int* recordKills(GameManager& record) const { return recordKills(record, type, slotNum()); }
    int* recordLevel(GameManager& record) const { return recordLevel(record, type, slotNum()); }
    // The same by tower type (1..4) and slot (1..6); nullptr outside them.
    static int* recordKills(GameManager& record, int towerType, int slotNum);
    static int* recordLevel(GameManager& record, int towerType, int slotNum);
    // The display name, empty without a look.
    std::string petName() const;

    // The pet serves `tower`: the tower's former pet is dismissed, the pet's former tower is left
    // without a pet, and both links and the tower's petActiveNum name each other.
    void assignTo(Tower& tower);
    // The pet serves no tower and waits off the board; its tower is left without a pet.
    void dismiss();

    // ---- Battle ----
    // Takes the pet's values from the game content and its active perk, if its slot has one.
    void setDefinition(const PetDefinition& definition);
    // Where a pet without a tower waits, out of sight: the towers' parking place.
    static engine::Vec3 parkedPosition();
    // Where the pet stands beside its tower (world axes, not turned with the tower).
    engine::Vec3 standingPoint(const Tower& tower) const;
    // The physics step: the pet follows its tower (also while paused) and, while the tower stands
    // and has a target, attacks at the tower's interval divided by its share.
    void fixedUpdate() override;
    // The perk's trigger roll: a uniform 0 to 100 below the trigger chance.
    bool isSkillTriggered();
    // One attack on the tower's target: the perk's roll, then (unless a support-mode tower's pet
    // fired no perk) the hit, booked against the target's predicted health at once.
    void attackEnemy();
    // The perk's word over the tower, its particles over the pet and its sound.
    void spawnSkillText(const std::string& _text);
    // The active perk of this pet's slot; none for a passive perk.
    const PetPerk* perk = nullptr;

private:
    // Both wait delayTime seconds of real time, also while paused. The hit is credited to the tower
    // the pet served at the attack and lands only on the enemy life it was aimed at, in the battle
    // of the attack, while the pet still serves a tower.
    engine::Routine sendProjectile(float delayTime, Enemy* targetEnemy, int battle, float endTime, float moveSpeed);
    engine::Routine dealDamage(float delayTime, Enemy* savedEnemy, int savedLifeNumber, int battle, Tower* fromTower,
                               bool isCrit, double dmgAmt);

    float attSpeedTimer = 0.0f;  // game seconds until the next attack
    bool parked_ = false;
};
