/*
 * Works out the bonuses a tower draws from wired skills, pets and commander cells, afresh on each
 * call and without storing them. The passive getters each sum the sources that wireSkills listed
 * for one path, and every source's amount is scaled by that source's own skill power. Skill power
 * in turn adds evolve level, commander cells and pet perks, but does not call the passive sums,
 * which keeps the two from calling each other in a circle. The roster, the pets and the slots have
 * to be set up first.
 */
#include <algorithm>

#include "_scripts/battle/Pet.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/record/CommanderCells.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/NumberRules.h"
#include "engine/core/GameObject.h"

// Skill power and the passive sums that enter a tower's stats. The sources and their amounts are
// the passive rows of the skill wiring.

namespace {

// Neither accessor tests for null, so both managers must exist before any stat is computed.
GameManager& record() { return *GameManager::Instance; }
TowerManager& towers() { return *TowerManager::Instance; }

bool placed(const Tower* tower) { return tower && tower->isPlaced(); }
// A source of an aura or combo counts while it stands on its slot, not while being dragged.
bool standing(const Tower* tower) { return tower && tower->isStanding(); }
// The source's reach decides, not the receiver's: a long-range aura tower helps a short-range
// neighbour even if that neighbour could not reach back.
bool withinRangeOf(const Tower& source, const Tower& other) { return source.reaches(other.gameObject().worldPosition()); }

// The support towers standing on the map's slots within the source's range (the source too).
int supportTowersInRange(const Tower& source) {
    int count = 0;
    for (const Tower* t : towers().towersOnSlots()) {
        if (placed(t) && t->towerInfo.towerType == 2 && withinRangeOf(source, *t)) ++count;
    }
    return count;
}

// Contributions add up rather than multiply, and a receiver that is not placed gets 0. The skill
// power is that of the source: an aura amount of 0.1 from a tower with aura power 1.5 adds 0.15,
// whatever the receiver's own power.
float passiveSum(const Tower& tower, SkillPath path) {
    if (!placed(&tower)) return 0.0f;
    float sum = 0.0f;
    for (const auto& [source, wire] : towers().wiredSources(path)) {
        switch (wire->reach) {
            case SkillReach::Aura:
                if (standing(source) && withinRangeOf(*source, tower))
                    sum += wire->amount() * source->getSkillBonusAmt("aura");
                break;
            case SkillReach::Combo:
                // Range is used here only to count the supports around the source; the receiver
                // may stand anywhere. An amount of 0.02 with three supports and combo power 1.5
                // gives every placed tower 0.09.
                if (standing(source))
                    sum += wire->amount() * supportTowersInRange(*source) * source->getSkillBonusAmt("combo");
                break;
            case SkillReach::Mastery:
                // Mastery asks neither for range nor for a standing source, only for a placed one.
                if (placed(source)) sum += wire->amount() * source->getSkillBonusAmt("mastery");
                break;
            case SkillReach::None: break;
        }
    }
    return sum;
}

// The pet's carrier when it stands on its slot, else none.
Tower* standingCarrier(const Pet* pet) {
    return pet && standing(pet->assignedTower) ? pet->assignedTower : nullptr;
}
// Own power goes to the tower wearing the pet; area power goes to every tower the standing carrier
// reaches. Both give 0 for a missing pet, so callers can pass a lookup's result unchecked.
float ownPetPower(const Tower& tower, const Pet* pet) { return pet && tower.pet == pet ? pet->usePerkPower1 : 0.0f; }
float areaPetPower(const Tower& tower, const Pet* pet) {
    Tower* carrier = standingCarrier(pet);
    return carrier && withinRangeOf(*carrier, tower) ? pet->usePerkPower1 : 0.0f;
}

}  // namespace

// The result is a factor, with 1.0 as the unboosted value. Evolve level 4 adds 0.3, and that part
// stops growing at 1.0 from level 11 on; the other parts have no cap here. Bonuses by tower type
// and by skill kind stack, so a support tower's aura collects both. A kind not named below gets
// just the general parts.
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

// On top of the wired sources, the wearer of pet 6 of type 1 gains from the levels of other damage
// towers within its own range. With a perk power of 0.01 and two such towers at levels 20 and 30,
// it adds 0.5.
float Tower::passiveGetDps() {
    float sum = passiveSum(*this, SkillPath::PassiveDamage);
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
float Tower::passiveGetAttSpeed() { return passiveSum(*this, SkillPath::PassiveAttackSpeed); }
float Tower::passiveGetCritDmg() { return passiveSum(*this, SkillPath::PassiveCritDamage); }
float Tower::passiveGetCritChance() { return passiveSum(*this, SkillPath::PassiveCritChance); }

// The pet's carrier shares with other type 1 towers in its range and gets nothing from this
// itself. A missing pet has no carrier, so the early return also guards the later use of sharer.
float Tower::petPassiveDps() {
    Pet* sharer = towers().pet(1, 4);
    Tower* carrier = standingCarrier(sharer);
    if (!placed(this) || towerInfo.towerType != 1 || !carrier || carrier == this) return 0.0f;
    return withinRangeOf(*carrier, *this) ? sharer->usePerkPower1 : 0.0f;
}

// Adds what the tower's own pet gives to what a carrier nearby shares; the two come from different
// pets and can both apply.
float Tower::petPassiveRange() {
    return ownPetPower(*this, towers().pet(2, 1)) + areaPetPower(*this, towers().pet(2, 4));
}

float Tower::petPassiveSkillCd() { return placed(this) ? areaPetPower(*this, towers().pet(2, 3)) : 0.0f; }

// A tower wears one pet at a time, so at most one of the two own-pet terms counts, while the area
// term can come on top from a neighbour.
float Tower::petPassiveSkillPower() {
    TowerManager& tm = towers();
    return ownPetPower(*this, tm.pet(2, 2)) + areaPetPower(*this, tm.pet(2, 5)) + ownPetPower(*this, tm.pet(2, 6));
}
