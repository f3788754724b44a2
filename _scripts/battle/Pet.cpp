/*
 * Computes a pet's working values from the record and the commanders' cells, holds the rules for
 * training it, and links it to a tower. updLevel has to run before updStatPct and updPerkPower,
 * which build on useLevel. The link is stored on both sides, in the pet and in the tower, and
 * assignTo and dismiss change the two together.
 */
#include "_scripts/battle/Pet.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerCharInfo.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/record/CommanderCells.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/NumberRules.h"
#include "engine/core/GameObject.h"

namespace {
using Field = int GameManager::*;

// The record's pet slots by type (rows) and slot number (columns).
constexpr Field kKills[4][6] = {
    {&GameManager::petKillsDmg1, &GameManager::petKillsDmg2, &GameManager::petKillsDmg3, &GameManager::petKillsDmg4,
     &GameManager::petKillsDmg5, &GameManager::petKillsDmg6},
    {&GameManager::petKillsSupport1, &GameManager::petKillsSupport2, &GameManager::petKillsSupport3,
     &GameManager::petKillsSupport4, &GameManager::petKillsSupport5, &GameManager::petKillsSupport6},
    {&GameManager::petKillsDebuff1, &GameManager::petKillsDebuff2, &GameManager::petKillsDebuff3,
     &GameManager::petKillsDebuff4, &GameManager::petKillsDebuff5, &GameManager::petKillsDebuff6},
    {&GameManager::petKillsSpecial1, &GameManager::petKillsSpecial2, &GameManager::petKillsSpecial3,
     &GameManager::petKillsSpecial4, &GameManager::petKillsSpecial5, &GameManager::petKillsSpecial6}};
constexpr Field kLevels[4][6] = {
    {&GameManager::petLvlDmg1, &GameManager::petLvlDmg2, &GameManager::petLvlDmg3, &GameManager::petLvlDmg4,
     &GameManager::petLvlDmg5, &GameManager::petLvlDmg6},
    {&GameManager::petLvlSupport1, &GameManager::petLvlSupport2, &GameManager::petLvlSupport3,
     &GameManager::petLvlSupport4, &GameManager::petLvlSupport5, &GameManager::petLvlSupport6},
    {&GameManager::petLvlDebuff1, &GameManager::petLvlDebuff2, &GameManager::petLvlDebuff3,
     &GameManager::petLvlDebuff4, &GameManager::petLvlDebuff5, &GameManager::petLvlDebuff6},
    {&GameManager::petLvlSpecial1, &GameManager::petLvlSpecial2, &GameManager::petLvlSpecial3,
     &GameManager::petLvlSpecial4, &GameManager::petLvlSpecial5, &GameManager::petLvlSpecial6}};

// Returns a pointer into the record itself, so writing through it changes the record. Type 2 with
// slot 3 reads table[1][2], which in kKills is petKillsSupport3. Slot 0, which slotNum gives for
// an unlisted pet, yields null.
int* slotField(GameManager& record, const Field (&table)[4][6], int towerType, int slotNum) {
    if (towerType < 1 || towerType > 4 || slotNum < 1 || slotNum > 6) return nullptr;
    return &(record.*table[towerType - 1][slotNum - 1]);
}
}  // namespace

// The slot is the pet's place in its type's list, counted from 1. It is 0 without a manager, for
// an unlisted pet and from the seventh place on, as the record has six slots per type.
int Pet::slotNum() const {
    if (!TowerManager::Instance) return 0;
    const std::vector<Pet*>& list = TowerManager::Instance->petsOfType(type);
    const auto it = std::find(list.begin(), list.end(), this);
    const auto index = it - list.begin();
    return it == list.end() || index >= 6 ? 0 : static_cast<int>(index) + 1;
}

int* Pet::recordKills(GameManager& record, int towerType, int slotNum) {
    return slotField(record, kKills, towerType, slotNum);
}

int* Pet::recordLevel(GameManager& record, int towerType, int slotNum) {
    return slotField(record, kLevels, towerType, slotNum);
}

// Without a record or a valid slot the previous useLevel stays.
void Pet::updLevel() {
    if (GameManager::Instance)
        if (const int* level = recordLevel(*GameManager::Instance)) useLevel = *level;
}

void Pet::updKills() {
    if (GameManager::Instance)
        if (const int* kills = recordKills(*GameManager::Instance)) useKills = *kills;
}

// Tier 3 at level 4 gives 0.35 + 0.2 = 0.55; a tier outside 1 to 6 keeps only the level part.
void Pet::updStatPct() {
    static constexpr float byTier[6] = {0.25f, 0.3f, 0.35f, 0.4f, 0.45f, 0.5f};
    const float base = tier >= 1 && tier <= 6 ? byTier[tier - 1] : 0.0f;
    useStatPct = base + 0.05f * static_cast<float>(useLevel);
}

// The bonuses are added together before they multiply the base chance: a cell total of 2, one gem
// level and the title give 1 + 0.1 + 0.5 + 0.5 = 2.1 times.
void Pet::updTriggerChance() {
    float x = 1.0f;
    // For type 2 the same cell raises the gold in getAttrGold instead.
    if (type != 2) x += 0.05f * static_cast<float>(CommanderCells::ofType(type, &Commander::row5_col4));
    if (const GameManager* record = GameManager::Instance) {
        x += 0.5f * static_cast<float>(record->gemPetTriggerChance);
        if (record->lbTitleDexMaster) x += 0.5f;
    }
    useTriggerChance = baseTriggerChance * x;
}

void Pet::updPerkPower() {
    // The cap holds for the level part alone and is reached at level 10. The cells come on top:
    // level 12 with a cell total of 3 gives 2.15.
    float b = std::min(2.0f, 1.0f + 0.1f * static_cast<float>(useLevel));
    b += 0.05f * static_cast<float>(CommanderCells::ofType(type, &Commander::row6_col4));
    usePerkPower1 = b * basePerkPower1;
    usePerkPower2 = b * basePerkPower2;
}

float Pet::getAttrGold(const Tower& useTower, bool isReward) const {
    if (!TowerManager::Instance) return 0.0f;
    float g = TowerManager::Instance->getAttrGold(useTower, false, isReward) * useStatPct;
    if (type == 2 && !isReward) g *= NumberRules::factor(CommanderCells::support(&Commander::row5_col4), 0.05f);
    // In the default rounding mode halves go to the even number, so 2.5 becomes 2.
    return std::nearbyint(g);
}

std::string Pet::petName() const { return petInfo ? petInfo->towerName : std::string(); }

// Higher tiers end sooner: tier 1 at level 15, tier 6 at level 10.
bool Pet::isAtLastLevel(int tier, int level) { return level >= 16 - tier; }

// Tier 2 at level 3 needs 2 * 4 * 12500 = 100000 kills. The factors are widened first so the
// product is formed in 64 bits.
int64_t Pet::killsForNextLevel(int tier, int level) { return int64_t{tier} * (int64_t{level} + 1) * 12500; }

int64_t Pet::energyForNextLevel(int tier, int level) {
    // The step doubles with each tier, from 2500 at tier 1 to 80000 at tier 6. The range test also
    // keeps the shift count from going negative.
    const int64_t step = tier >= 1 && tier <= 6 ? (int64_t{1} << (tier - 1)) * 2500 : 0;
    return (int64_t{level} + 1) * step;
}

bool Pet::isReadyToUpgrade(int tier, int level, int kills) {
    return !isAtLastLevel(tier, level) && kills >= killsForNextLevel(tier, level);
}

bool Pet::canTrain(int tier, int level, int kills, int energy) {
    // At level -1 both costs would come out as 0, so negative levels are refused first.
    return level >= 0 && isReadyToUpgrade(tier, level, kills) && energy >= energyForNextLevel(tier, level);
}

bool Pet::isUnlockedFor(const Tower& tower) const { return tower.evolveLvl >= unlockEvolution(tier); }

void Pet::assignTo(Tower& tower) {
    // The tower's former pet goes first, because its dismiss clears the tower's fields, which are
    // set for the new pet below.
    if (tower.pet != nullptr && tower.pet != this) tower.pet->dismiss();
    // A pet serves one tower at a time, so the tower it leaves is cleared.
    if (assignedTower != nullptr && assignedTower != &tower) {
        assignedTower->petActiveNum = 0;
        assignedTower->pet = nullptr;
    }
    assignedTower = &tower;
    tower.pet = this;
    // Holds the tier of the active pet; 0 means none.
    tower.petActiveNum = tier;
}

// Also works for a pet without a tower, which is then just moved to its parking place.
void Pet::dismiss() {
    if (assignedTower != nullptr) {
        assignedTower->petActiveNum = 0;
        assignedTower->pet = nullptr;
    }
    assignedTower = nullptr;
    gameObject().setWorldPosition(parkedPosition());
    parked_ = true;
}
