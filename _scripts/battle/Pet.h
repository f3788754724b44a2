#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Animator;
}
class GameManager;
class Tower;
class TowerCharInfo;

// One of the 24 pets, six per tower type. A pet serves one tower of its own type with a share of
// the tower's stats; its level and kill count live on the game record, in the slot of its place in
// TowerManager's list of its type. Attacks and perks join this class with the battlefield.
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
    bool isAtLastLevel() const { return isAtLastLevel(tier, useLevel); }
    int64_t killsForNextLevel() const { return killsForNextLevel(tier, useLevel); }
    bool isReadyToUpgrade() const { return isReadyToUpgrade(tier, useLevel, useKills); }
    static bool isAtLastLevel(int tier, int level);
    static int64_t killsForNextLevel(int tier, int level);
    static bool isReadyToUpgrade(int tier, int level, int kills);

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
};
