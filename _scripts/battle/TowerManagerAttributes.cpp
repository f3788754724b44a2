/*
 * Turns a tower's evolution level, rarity and type into stat gains, and the record's upgrade
 * levels into card bonus factors. Speed, critical and range gains are linear and capped; DPS and
 * gold start from level squared times rarity and compound at higher levels. Those two share
 * tierSteps and tierValue, which bring the tuning's tier lists into the growth base. Results are
 * computed on each call and not stored, so a changed record shows at the next call.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "_scripts/battle/TowerManager.h"
#include "_scripts/online/TuningSettings.h"
#include "_scripts/record/CommanderCells.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/NumberRules.h"
#include "_scripts/screen/UIManager.h"

// The evolution attributes and the card bonuses of a tower. The two evolution growth rules take
// their balance from the remote tuning values.

namespace {

// Dereferenced unchecked: the card factors that call this need a live GameManager.
GameManager& record() { return *GameManager::Instance; }

// Evolution levels above 1 that count, up to 10.
float evolutionSteps(int evolveLvl) { return static_cast<float>(std::clamp(evolveLvl, 1, 11) - 1); }

// How often the tier bonus is added: once per 5 levels from level 20 (real division, so levels
// 16 to 19 add nothing).
double tierSteps(int level) { return std::floor((level - 20) / 5.0 + 1.0); }

// Rarity counts from 1, the list from 0. A rarity the tuning list does not cover gives 0, which
// leaves the growth without a tier bonus.
double tierValue(const std::vector<double>& tiers, int rarity) {
    return rarity >= 1 && static_cast<std::size_t>(rarity) <= tiers.size() ? tiers[static_cast<std::size_t>(rarity - 1)] : 0.0;
}

}  // namespace

// Level 1 gives 0, level 6 gives 0.2, and level 11 or above gives 0.4.
float TowerManager::getAttrSpeed(int evolveLvl) { return 0.04f * evolutionSteps(evolveLvl); }
float TowerManager::getAttrCritDmg(int evolveLvl) { return 0.15f * evolutionSteps(evolveLvl); }
float TowerManager::getAttrCritChance(int evolveLvl) { return 2.0f * evolutionSteps(evolveLvl); }
float TowerManager::getAttrRange(int evolveLvl) { return 0.05f * evolutionSteps(evolveLvl); }

double TowerManager::getAttrDps(const Tower& tower, bool nextLevel) {
    int level = NumberRules::addSaturated(tower.evolveLvl, nextLevel ? 1 : 0);
    if (level < 2) return 0.0;
    double rarity = tower.towerInfo.rarity;
    // The cast comes first so that the square is taken in double and cannot overflow int. Level 5
    // at rarity 3 gives 75.
    double attr = static_cast<double>(level) * level * rarity;
    const BoostDamage& boost = TuningSettings::boostDamage();
    if (level >= boost.level_requirement) {
        // The growth per level, raised once per 5 levels from level 20 by the rarity's tier value.
        double growth = boost.mult * rarity + 1.0;
        double k = tierSteps(level);
        // Below level 15 tierSteps is negative (level 12 gives -1), so without this test the
        // growth would shrink.
        if (k > 0.0) growth += k * tierValue(boost.tier_multiplier, tower.towerInfo.rarity) * rarity;
        // The exponent counts from level 10, whatever level_requirement the tuning sets.
        attr *= std::pow(growth, level - 10);
    }
    return attr;
}

// Level 12 at rarity 2 starts at 288, grows by 1.02 squared to 299.6, and as a reward returns 300.
float TowerManager::getAttrGold(const Tower& tower, bool nextLevel, bool isReward) {
    int level = NumberRules::addSaturated(tower.evolveLvl, nextLevel ? 1 : 0);
    if (level < 2) return 0.0f;
    double rarity = tower.towerInfo.rarity;
    double gold = static_cast<double>(level) * level * rarity;
    if (level > 10) {
        double growth = 1.0 + 0.01 * rarity;
        double k = tierSteps(level);
        if (k > 0.0) growth += tierValue(TuningSettings::boostGold().tierMultiplier, tower.towerInfo.rarity) * rarity * k;
        gold *= std::pow(growth, level - 10);
    }
    // Rewards leave out the commanders' gold factors. Otherwise the type's factor and the exotic
    // one multiply together.
    if (!isReward) {
        if (tower.towerInfo.towerType == 2) gold *= 1.0f + 0.1f * CommanderCells::support(&Commander::row5_col1);
        if (tower.towerInfo.towerType == 4) gold *= 1.0f + 0.1f * CommanderCells::special(&Commander::row5_col1);
        gold *= 1.0f + 0.05f * CommanderCells::exotic(&Commander::row5_col1);
    }
    return static_cast<float>(std::nearbyint(gold));
}

// Four repeat cards at rarity 3 give 14 percent before the other factors. A rarity outside 1 to 8
// counts as 1 percent a card.
float TowerManager::getRepeatCardDpsBonus(const Tower& tower, int numCards) {
    static constexpr std::array<float, 8> percentByRarity{1.0f, 2.0f, 3.5f, 5.5f, 8.0f, 11.0f, 14.5f, 20.0f};
    int rarity = tower.towerInfo.rarity;
    float percent = rarity >= 1 && rarity <= 8 ? percentByRarity[static_cast<std::size_t>(rarity - 1)] : 1.0f;
    float damageTowers = tower.towerInfo.towerType == 1 ? 1.0f + 0.1f * CommanderCells::dps(&Commander::row5_col3) : 1.0f;
    return percent * getRepeatCardsGlobalBonus() * damageTowers * static_cast<float>(numCards);
}

// The sources multiply: levels 1, 2 and 3 give 1.1 x 1.2 x 1.3 = 1.716, not 1.6.
float TowerManager::getRepeatCardsGlobalBonus() {
    GameManager& gm = record();
    return (1.0f + 0.1f * gm.artRepeatCards) * (1.0f + 0.1f * gm.prestigeRepeatCards) * (1.0f + 0.1f * gm.techRepeatCards);
}

float TowerManager::getCardsInDeckGlobalBonus() {
    GameManager& gm = record();
    return (1.0f + 0.1f * gm.artCardsInDeck) * (1.0f + 0.2f * gm.techCardsInDeck) *
           (1.0f + 0.1f * CommanderCells::exotic(&Commander::row5_col2)) * (gm.lbTitleCardPacks ? 1.25f : 1.0f);
}

int TowerManager::getMidRarityChanceGlobalBonus() {
    GameManager& gm = record();
    // The LL factors keep the doubling and the sum in 64 bits until addSaturated takes them.
    return NumberRules::addSaturated(0, 2LL * gm.resMidHeroChance + 2LL * gm.techMidHeroChance);
}

int TowerManager::getTopRarityChanceGlobalBonus() {
    GameManager& gm = record();
    return NumberRules::addSaturated(gm.prestigeTopHeroChance,
                                     int64_t{gm.tournTopHeroChance} + 3LL * gm.gemTopHeroChance);
}

std::string TowerManager::valueToString(float useVal) { return UIManager::valueToString(useVal); }
