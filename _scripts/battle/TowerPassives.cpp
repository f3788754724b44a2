#include <algorithm>
#include <array>

#include "_scripts/battle/Pet.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/record/CommanderCells.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/NumberRules.h"
#include "engine/core/GameObject.h"

// Skill power, skill cooldowns and the passive sums that enter a tower's stats. The passive
// effects are wired to named towers of the roster; the amounts are their skills' tier values.

namespace {

GameManager& record() { return *GameManager::Instance; }
TowerManager& towers() { return *TowerManager::Instance; }

bool placed(const Tower* tower) { return tower && tower->isPlaced(); }
// A source of an aura or combo counts while it stands on its slot, not while being dragged.
bool standing(const Tower* tower) { return tower && tower->isStanding(); }
bool withinRangeOf(const Tower& source, const Tower& other) { return source.reaches(other.gameObject().worldPosition()); }

enum class Reach { Aura, Combo, Mastery };
struct PassiveSource {
    Tower* TowerManager::*source;
    Reach reach;
    float amount;
};
using PassiveTable = std::array<PassiveSource, 7>;

using TM = TowerManager;
const PassiveTable dpsSources{{{&TM::rabbit, Reach::Aura, 0.15f}, {&TM::crab, Reach::Aura, 0.30f},
                               {&TM::snake, Reach::Aura, 0.50f}, {&TM::blossom, Reach::Combo, 0.05f},
                               {&TM::golem, Reach::Combo, 0.10f}, {&TM::crab, Reach::Mastery, 0.10f},
                               {&TM::angel, Reach::Mastery, 0.25f}}};
const PassiveTable attSpeedSources{{{&TM::rabbit, Reach::Aura, 0.03f}, {&TM::golem, Reach::Aura, 0.05f},
                                    {&TM::snake, Reach::Aura, 0.08f}, {&TM::blossom, Reach::Combo, 0.01f},
                                    {&TM::creeper, Reach::Combo, 0.02f}, {&TM::golem, Reach::Mastery, 0.02f},
                                    {&TM::angel, Reach::Mastery, 0.04f}}};
const PassiveTable critDmgSources{{{&TM::plantspore, Reach::Aura, 0.15f}, {&TM::creeper, Reach::Aura, 0.30f},
                                   {&TM::snake, Reach::Aura, 0.50f}, {&TM::cat, Reach::Combo, 0.05f},
                                   {&TM::firedragon, Reach::Combo, 0.10f}, {&TM::creeper, Reach::Mastery, 0.10f},
                                   {&TM::angel, Reach::Mastery, 0.25f}}};
const PassiveTable critChanceSources{{{&TM::plantspore, Reach::Aura, 3.0f}, {&TM::firedragon, Reach::Aura, 5.0f},
                                      {&TM::snake, Reach::Aura, 8.0f}, {&TM::cat, Reach::Combo, 1.0f},
                                      {&TM::crab, Reach::Combo, 2.0f}, {&TM::firedragon, Reach::Mastery, 2.0f},
                                      {&TM::angel, Reach::Mastery, 4.0f}}};

// The support towers standing on the map's slots within the source's range (the source too).
int supportTowersInRange(const Tower& source) {
    int count = 0;
    for (const Tower* t : towers().towersOnSlots()) {
        if (placed(t) && t->towerInfo.towerType == 2 && withinRangeOf(source, *t)) ++count;
    }
    return count;
}

float passiveSum(const Tower& tower, const PassiveTable& table) {
    if (!placed(&tower)) return 0.0f;
    float sum = 0.0f;
    for (const PassiveSource& entry : table) {
        Tower* source = towers().*entry.source;
        if (!source) continue;
        switch (entry.reach) {
            case Reach::Aura:
                if (standing(source) && withinRangeOf(*source, tower)) sum += entry.amount * source->getSkillBonusAmt("aura");
                break;
            case Reach::Combo:
                if (standing(source)) sum += entry.amount * supportTowersInRange(*source) * source->getSkillBonusAmt("combo");
                break;
            case Reach::Mastery:
                if (placed(source)) sum += entry.amount * source->getSkillBonusAmt("mastery");
                break;
        }
    }
    return sum;
}

// The pet's carrier when it stands on its slot, else none.
Tower* standingCarrier(const Pet* pet) {
    return pet && standing(pet->assignedTower) ? pet->assignedTower : nullptr;
}
float ownPetPower(const Tower& tower, const Pet* pet) { return pet && tower.pet == pet ? pet->usePerkPower1 : 0.0f; }
float areaPetPower(const Tower& tower, const Pet* pet) {
    Tower* carrier = standingCarrier(pet);
    return carrier && withinRangeOf(*carrier, tower) ? pet->usePerkPower1 : 0.0f;
}

}  // namespace

float Tower::getSkillBonusAmt(const std::string& skillType) {
    float power = 1.0f + std::min(1.0f, 0.1f * NumberRules::addSaturated(evolveLvl, -1)) + getSkillPowerGlobalBonus() +
                  petPassiveSkillPower();
    if (towerInfo.towerType == 1) power += 0.05f * CommanderCells::dps(&Commander::row6_col1);
    if (skillType == "weaken") power += 0.1f * CommanderCells::debuff(&Commander::row4_col2);
    else if (skillType == "assassinate") power += 0.1f * CommanderCells::debuff(&Commander::row5_col3);
    else if (skillType == "aura") power += 0.05f * CommanderCells::support(&Commander::row5_col2);
    else if (skillType == "mastery") power += 0.05f * CommanderCells::support(&Commander::row6_col2);
    else if (skillType == "combo") power += 0.05f * CommanderCells::support(&Commander::row7_col2);
    if (towerInfo.towerType == 2) power += 0.02f * CommanderCells::support(&Commander::row7_col1);
    return power;
}

float Tower::getSkillPowerGlobalBonus() {
    return 0.25f * CommanderCells::support(&Commander::row1_col1) + (record().isEventActive(4) ? 0.1f : 0.0f);
}

float Tower::passiveGetDps() {
    float sum = passiveSum(*this, dpsSources);
    Pet* levelsPet = towers().pet(1, 6);
    if (placed(this) && levelsPet && pet == levelsPet) {
        int levels = 0;
        for (const Tower* other : towers().towersOnSlots()) {
            if (other != this && placed(other) && other->towerInfo.towerType == 1 && withinRangeOf(*this, *other))
                levels += other->level;
        }
        sum += levelsPet->usePerkPower1 * static_cast<float>(levels);
    }
    return sum;
}
float Tower::passiveGetAttSpeed() { return passiveSum(*this, attSpeedSources); }
float Tower::passiveGetCritDmg() { return passiveSum(*this, critDmgSources); }
float Tower::passiveGetCritChance() { return passiveSum(*this, critChanceSources); }

float Tower::petPassiveDps() {
    Pet* sharer = towers().pet(1, 4);
    Tower* carrier = standingCarrier(sharer);
    if (!placed(this) || towerInfo.towerType != 1 || !carrier || carrier == this) return 0.0f;
    return withinRangeOf(*carrier, *this) ? sharer->usePerkPower1 : 0.0f;
}

float Tower::petPassiveRange() {
    return ownPetPower(*this, towers().pet(2, 1)) + areaPetPower(*this, towers().pet(2, 4));
}

float Tower::petPassiveSkillCd() { return placed(this) ? areaPetPower(*this, towers().pet(2, 3)) : 0.0f; }

float Tower::petPassiveSkillPower() {
    TowerManager& tm = towers();
    return ownPetPower(*this, tm.pet(2, 2)) + areaPetPower(*this, tm.pet(2, 5)) + ownPetPower(*this, tm.pet(2, 6));
}
