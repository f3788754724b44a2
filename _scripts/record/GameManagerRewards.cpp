// Kill rewards and the global bonuses of the rewards: what a kill pays in gold and kill experience,
// and the sums of upgrades, titles, commanders and map perks that scale each kind of reward.
//
// Numbers (docs/numbers.md): every factor (1 + level x step) is a float, multiplied into the double
// value on its own, left to right in the order the rules write them; a getter whose result is a
// float is one float product. Flat terms scaled by a commander cell round half up; final amounts
// round half to even.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "_scripts/battle/Pet.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/battle/TowerPlacement.h"
#include "_scripts/record/CommanderCells.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/NumberRules.h"
#include "_scripts/record/UtilityMethods.h"
#include "_scripts/screen/UIManager.h"

namespace {
using C = Commander;

float fac(int level, float step) { return NumberRules::factor(level, step); }

// The reward value rates the roster's best ten towers by their gold attribute, each with the best
// pet of its type (chosen or not). Equal attributes keep roster order, so the tenth place is fixed.
double bestTenRewardGold(TowerManager& towers) {
    struct Rated {
        Tower* tower;
        float gold;
    };
    std::vector<Rated> rated;
    for (Tower* t : towers.allTowers)
        if (t) rated.push_back({t, towers.getAttrGold(*t, false, true)});
    std::stable_sort(rated.begin(), rated.end(), [](const Rated& a, const Rated& b) { return a.gold > b.gold; });
    double sum = 0.0;
    for (size_t i = 0; i < rated.size() && i < 10; ++i) {
        float bestPet = 0.0f;
        for (Pet* p : towers.petsOfType(rated[i].tower->towerInfo.towerType))
            if (p) bestPet = std::max(bestPet, p->getAttrGold(*rated[i].tower, true));
        sum += static_cast<double>(rated[i].gold) + static_cast<double>(bestPet);
    }
    return sum;
}

double placedTowersGold(TowerManager& towers) {
    double sum = 0.0;
    for (const TowerPlacement* slot : towers.placementsUseList) {
        if (!slot || !slot->thisTower) continue;
        Tower& t = *slot->thisTower;
        sum += static_cast<double>(towers.getAttrGold(t, false, false));
        if (t.petActiveNum > 0 && t.pet) sum += static_cast<double>(t.pet->getAttrGold(t, false));
    }
    return sum;
}

// A flat amount scaled by a commander cell, rounded half up; unscaled while the commander is away.
// Rounded as a real number: a large level times its factor need not fit an int.
double scaledFlat(double amount, int cell, float step) {
    return UtilityMethods::roundFloat(static_cast<float>(amount) * fac(cell, step));
}
}  // namespace

// ---- Events, spells, icons and map perks ----

bool GameManager::isEventActive(int type) const { return eventActive && eventType == type; }

float GameManager::getSpellBoost(int spellLvl, float perLevel) const {
    float a = perLevel * static_cast<float>(spellLvl);
    a *= fac(CommanderCells::special(&C::row5_col2), 0.1f);
    if (isEventActive(4)) a *= 1.1f;
    return a;
}

float GameManager::ownedIconSum(LeaderboardFlair::IconKind kind) const {
    const auto& flags = LeaderboardFlair::flagsOf(kind);
    float sum = 0.0f;
    for (std::size_t i = 0; i < flags.size(); ++i)
        if (this->*flags[i]) sum += LeaderboardFlair::baseFraction(kind, static_cast<int>(i) + 1);
    return sum;
}

bool GameManager::isMapPerkActive(std::string_view perk) const {
    // An empty slot holds no perk, so an empty id never matches it.
    if (perk.empty()) return false;
    return mapPerk1 == perk || mapPerk2 == perk || mapPerk3 == perk;
}

float GameManager::getMapPerkBonus() const {
    float bonus = fac(techMapPerks, 0.1f);
    if (lbTitleDivergent) bonus *= 1.1f;
    return bonus;
}

int GameManager::getPrestigeTempBoostLevel(std::string_view tempBoost) const {
    if (tempBoost.empty()) return 0;
    if (prestigeTempType1 == tempBoost) return prestigeTempLevel1;
    if (prestigeTempType2 == tempBoost) return prestigeTempLevel2;
    if (prestigeTempType3 == tempBoost) return prestigeTempLevel3;
    return 0;
}

// ---- Gold ----

void GameManager::calcBaseKillGold() { baseKillGold = calcGoldDrop(onWaveNum, false); }

int GameManager::getWaveGoldGlobalBonus(bool isReward) const {
    int bonus = NumberRules::addSaturated(resGoldWaveBonus,
                                          2LL * techGoldWaveBonus + 2LL * tournGoldWaveBonus + 5LL * gemGoldWaveBonus);
    if (!isReward) bonus = NumberRules::addSaturated(bonus, 5LL * CommanderCells::special(&C::row7_col1));
    return bonus;
}

double GameManager::calcGoldDrop(int waveNum, bool isReward) {
    double b = static_cast<double>(waveNum) * getWaveGoldGlobalBonus(isReward) + 1.0;

    if (TowerManager* towers = TowerManager::Instance)
        b += isReward ? bestTenRewardGold(*towers) : placedTowersGold(*towers);

    const double techFlat = 2.0 * techGoldDrop;
    if (isReward) {
        b += resGoldDrop;
    } else {
        b += scaledFlat(resGoldDrop, CommanderCells::exotic(&C::row6_col1), 0.1f);
    }
    b += artGoldDrop1 + 5.0 * artGoldDrop2 + 10.0 * artGoldDrop3 + 25.0 * artGoldDrop4 + 75.0 * artGoldDrop5 +
         50.0 * artJackpot;
    if (isReward) {
        b += prestigeGoldDrop;
        b += techFlat;
    } else {
        b += scaledFlat(prestigeGoldDrop, CommanderCells::debuff(&C::row7_col1), 0.25f);
        b += scaledFlat(techFlat, CommanderCells::exotic(&C::row6_col2), 0.1f);
    }
    b += 4.0 * tournGoldDrop + 10.0 * gemGoldDrop;

    if (!isReward)
        b = NumberRules::times(b, {fac(CommanderCells::support(&C::row2_col1), 0.1f),
                                   fac(CommanderCells::special(&C::row1_col1), 0.5f),
                                   fac(CommanderCells::special(&C::row2_col1), 0.1f),
                                   fac(CommanderCells::special(&C::row3_col1), 0.25f)});

    b = NumberRules::times(b, {1.0f + 2.0f * ownedIconSum(LeaderboardFlair::IconKind::GoldDrop), 1.0f + lbTitleGoldDropBoost});
    for (bool title : {lbTitleMonsterLevel, lbTitleSwarmKills, lbTitlePerfectTank, lbTitleImBatman, lbTitleBotanist})
        if (title) b *= 1.25;
    b = NumberRules::times(b, {fac(resGoldDropPct, 0.1f), fac(artGoldDropPct, 0.03f), fac(artGoldDropPct2, 0.15f),
                               fac(artJackpot2, 0.1f)});
    if (!isReward) b = NumberRules::times(b, {fac(getPrestigeTempBoostLevel("goldDropPct"), 0.01f)});
    b = NumberRules::times(b, {fac(techGoldDropPct, 0.1f), fac(tournGoldDropPct, 0.05f), fac(gemGoldDropPct, 0.1f)});

    if (isReward) return std::nearbyint(2.0 * b);

    if (isMapPerkActive("goldDrop")) b = NumberRules::times(b, {1.0f + 0.2f * getMapPerkBonus()});
    if (isEventActive(1)) b *= 2.0;
    if (tournActive) b *= 2.0;
    b *= 2.0;
    return std::nearbyint(b);
}

double GameManager::calcKillGold(int enemyType, bool bypassSkills) {
    double g = baseKillGold;
    switch (enemyType) {
        case 2: g = g * 10.0 * getBossGoldGlobalBonus(); break;
        case 3: g = g * 15.0 * getBossGoldGlobalBonus(); break;
        case 4: g = g * 5.0 * getResHaulerGoldGlobalBonus(); break;
        case 5: g = g * 3.0 * getSwarmGoldGlobalBonus(); break;
        // The tank pays by the first wave, whatever wave the run is at.
        case 6: g = calcGoldDrop(1, false) * 500.0 * getTankGoldGlobalBonus(); break;
        case 7: return 0.0;
        default: break;  // a normal kill, and any kind this game does not know
    }
    if (!bypassSkills) {
        if (spellGoldDropActiveTime > 0.0f) {
            const double r = std::nearbyint(g * static_cast<double>(1.0f + getSpellBoost(spellGoldDropLvl, 0.25f)));
            // The spell always pays at least one more gold.
            g = r > g ? r : r + 1.0;
        }
        if (UIManager::Instance && UIManager::Instance->videoAdGoldBoostTimer > 0.0f) g *= 2.0;
    }
    return std::nearbyint(g);
}

// ---- Kill experience ----

int GameManager::getWaveExpGlobalBonus() const { return CommanderCells::special(&C::row7_col3); }

void GameManager::calcBaseKillExp() {
    double e = static_cast<double>(onWaveNum) * getWaveExpGlobalBonus() + 1.0;

    const bool exoticPlaced = CommanderCells::isPlaced(CommanderCells::commanderOfType(5));
    if (exoticPlaced) {
        e += UtilityMethods::roundFloat(fac(CommanderCells::exotic(&C::row7_col1), 0.1f) *
                                        static_cast<float>(resKillExp));
    } else {
        e += resKillExp;
    }
    e += artKillExp1 + 5.0 * artKillExp2 + 15.0 * artKillExp3 + 25.0 * artKillExp4 + 10.0 * artJackpot +
         15.0 * artJackpot2 + prestigeKillExp;
    if (exoticPlaced) {
        e += UtilityMethods::roundFloat(fac(CommanderCells::exotic(&C::row7_col2), 0.1f) * 3.0f *
                                        static_cast<float>(techKillExp));
    } else {
        e += 3.0 * techKillExp;
    }
    e += 3.0 * tournKillExp + 5.0 * gemKillExp;

    e = NumberRules::times(e, {fac(CommanderCells::debuff(&C::row1_col1), 0.25f),
                               fac(CommanderCells::special(&C::row3_col2), 0.02f),
                               fac(CommanderCells::exotic(&C::row2_col1), 0.03f)});
    e = NumberRules::times(e, {fac(resKillExpPct, 0.05f), fac(getPrestigeTempBoostLevel("killExpPct"), 0.01f),
                               fac(tournKillExpPct, 0.05f), fac(gemKillExpPct, 0.05f), 1.0f + lbTitleKillExpBoost});
    for (bool title : {lbTitleEvo11, lbTitleMaxedPets, lbTitlePredator, lbTitleMechalord})
        if (title) e = NumberRules::times(e, {1.1f});
    if (isMapPerkActive("killExp")) e = NumberRules::times(e, {1.0f + 0.03f * getMapPerkBonus()});
    if (isEventActive(3)) e *= 2.0;
    e *= 2.0;
    baseKillExp = std::nearbyint(e);
}

double GameManager::calcKillExp(int enemyType, bool bypassSkills) {
    double e = baseKillExp;
    switch (enemyType) {
        case 2: e = e * 5.0 * getBossExpGlobalBonus(); break;
        case 3: e = e * 10.0 * getBossExpGlobalBonus(); break;
        case 4: e *= 3.0; break;
        case 6: e *= 250.0; break;
        case 7: e *= 50.0; break;
        default: break;  // normal and swarm kills, and any kind this game does not know
    }
    if (!bypassSkills) {
        if (spellExpBoostActiveTime > 0.0f) {
            const double b = e * static_cast<double>(1.0f + getSpellBoost(spellExpBoostLvl, 0.25f));
            // The whole-number parts decide (std::trunc needs no int range); the spell always adds
            // at least one.
            e = std::trunc(b) > std::trunc(e) ? b : b + 1.0;
        }
        if (UIManager::Instance && UIManager::Instance->videoAdExpBoostTimer > 0.0f) e *= 2.0;
    }
    return std::nearbyint(e);
}

// ---- Global bonuses of the special rewards ----

float GameManager::getBossGoldGlobalBonus() const {
    return fac(resBossGold, 0.05f) * fac(techBossGold, 0.05f) * fac(getPrestigeTempBoostLevel("bossGold"), 0.03f) *
           fac(CommanderCells::support(&C::row3_col2), 0.05f) * fac(CommanderCells::special(&C::row4_col1), 0.05f);
}

float GameManager::getResHaulerGoldGlobalBonus() const {
    return fac(artResHaulerGold, 0.1f) * fac(prestigeResHaulerGold, 0.05f) * fac(techResHaulerGold, 0.05f) *
           fac(getPrestigeTempBoostLevel("resHaulerGold"), 0.03f) * fac(CommanderCells::support(&C::row5_col3), 0.05f);
}

float GameManager::getSwarmGoldGlobalBonus() const {
    return fac(artSwarmGold, 0.15f) * fac(resSwarmGold, 0.25f) * fac(prestigeSwarmGold, 0.1f) *
           fac(tournSwarmGold, 0.15f) * fac(getPrestigeTempBoostLevel("swarmGold"), 0.03f) *
           fac(CommanderCells::exotic(&C::row5_col3), 0.1f);
}

float GameManager::getTankGoldGlobalBonus() const {
    return fac(artTankGold, 0.2f) * fac(resTankGold, 0.5f) * fac(prestigeTankGold, 0.15f) * fac(techTankGold, 0.25f) *
           fac(getPrestigeTempBoostLevel("tankGold"), 0.03f) * fac(CommanderCells::exotic(&C::row5_col4), 0.1f);
}

int GameManager::getBossEnergyGlobalBonus() const {
    const int64_t others = int64_t{getPrestigeTempBoostLevel("bossEnergy")} + tournBossEnergy + gemBossEnergy +
                           (lbTitleMaxEnergy ? 3 : 0) + CommanderCells::support(&C::row4_col2);
    return NumberRules::addSaturated(prestigeBossEnergy, others);
}

int GameManager::getResHaulerEnergyGlobalBonus() const {
    return NumberRules::addSaturated(artResHaulerEnergy, int64_t{getPrestigeTempBoostLevel("resHaulerEnergy")} +
                                                         CommanderCells::support(&C::row6_col3));
}

float GameManager::getSwarmCdGlobalBonus() const {
    float bonus = fac(tournSwarmCd, -0.05f) * fac(getPrestigeTempBoostLevel("swarmCd"), -0.01f) *
                  fac(CommanderCells::exotic(&C::row6_col3), -0.02f);
    if (isMapPerkActive("swarmCd")) bonus *= 1.0f - 0.1f * getMapPerkBonus();
    return bonus;
}

int GameManager::getSwarmDurationGlobalBonus() const {
    return NumberRules::addSaturated(techSwarmDuration, int64_t{getPrestigeTempBoostLevel("swarmDuration")} +
                                                        CommanderCells::exotic(&C::row7_col3));
}

int GameManager::getTankEnergyGlobalBonus() const {
    // Whole-number steps of ten tank kills multiply the sum; the product is worked as a double
    // (exact while it fits an int; large levels times many kills would pass even 64 bits) so that
    // it saturates instead of wrapping.
    const int64_t t = 200LL * prestigeTankEnergy + 500LL * getPrestigeTempBoostLevel("tankEnergy") +
                      250LL * tournTankEnergy;
    double bonus = static_cast<double>(t) * (1.0 + achTankKillsValue / 10);
    if (isEventActive(2)) bonus *= 2.0;
    return NumberRules::truncToIntClamped(bonus, INT32_MIN, INT32_MAX);
}

int GameManager::getTankGemsGlobalBonus() const {
    return NumberRules::addSaturated(0, 3LL * tournTankGems + (lbTitleTankKills ? 10 : 0) + (lbTitleHoarder ? 5 : 0) +
                                            2LL * CommanderCells::exotic(&C::row7_col4));
}

float GameManager::getTankCdGlobalBonus() const {
    return fac(techTankCd, -0.05f) * fac(getPrestigeTempBoostLevel("tankCd"), -0.01f) *
           fac(CommanderCells::exotic(&C::row6_col4), -0.02f);
}

int GameManager::getTechPtsGlobalBonus() const {
    return NumberRules::addSaturated(artTechPts, int64_t{prestigeTechPts} + tournTechPts + 3LL * resTechPtsLvl +
                                                     2LL * gemTechPts + 2LL * CommanderCells::exotic(&C::row4_col2) +
                                                     (lbTitleTechKills ? 5 : 0) + (lbTitleTechnician ? 5 : 0) +
                                                     (lbTitleThePowerful ? 5 : 0));
}

float GameManager::getBossExpGlobalBonus() const { return fac(CommanderCells::special(&C::row4_col2), 0.05f); }

float GameManager::getRewardWaveScalingBonus(int waveNum, float bonusAmt) const {
    if (waveNum >= achHighestWaveValue) return 1.0f;
    return fac(achHighestWaveValue - waveNum, bonusAmt);
}
