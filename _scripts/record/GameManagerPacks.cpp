// Resource packs (gold, energy, prestige points, tech points), the kill credit of a pet, the
// experience of a commander and the health of the next tank and necromancer.
//
// H is the highest wave ever reached. A wave factor (1 + k x (H - X)) counts above X only and is a
// float; docs/numbers.md says which packs are float from beginning to end.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "_scripts/battle/Commander.h"
#include "_scripts/battle/Enemy.h"
#include "_scripts/battle/Pet.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/record/CommanderCells.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/NumberRules.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/Log.h"

namespace {

struct WaveBand {
    int above;
    float step;
};

float waveFactor(int h, WaveBand band) {
    return h > band.above ? 1.0f + band.step * static_cast<float>(h - band.above) : 1.0f;
}

// value x the wave factors, left to right: a float value keeps the product in float, a double
// takes each factor widened on its own.
template <class Value>
Value timesWaveFactors(Value value, int h, std::initializer_list<WaveBand> bands) {
    for (WaveBand band : bands) value *= static_cast<Value>(waveFactor(h, band));
    return value;
}

float packFactor(int packNum) {
    switch (packNum) {
        case 2: return 3.125f;
        case 3: return 7.5f;
        case 4: return 15.0f;
        default: return 1.0f;
    }
}

// The share still missing to wave 5,000, for the packs that help young players: 1 at wave 0,
// 0 from wave 5,000 on.
float earlyShare(int h) { return std::max(0.0f, 1.0f - static_cast<float>(h) / 5000.0f); }

double grownHp(double hp, double factor) {
    const double grown = hp * factor;
    return std::nearbyint(std::isfinite(grown) ? grown : Enemy::kHpCeiling);
}

// The band factor of a tank or necromancer by the kills so far: 0 kills keep the health, then one
// factor per ten kills up to 40 and more.
double killBandFactor(int kills, const double (&bands)[5]) {
    if (kills <= 0) return 1.0;
    return bands[std::min(kills / 10, 4)];
}
}  // namespace

// ---- Resource packs ----

double GameManager::calcResPackGold(int packNum) {
    const int h = achHighestWaveValue;
    double v = calcGoldDrop(h, true) * 7500.0;
    v = timesWaveFactors(v, h, {{0, 0.002f}, {2500, 0.003f}, {3500, 0.002f}, {5000, 0.0025f}, {7500, 0.002f},
                                 {10000, 0.001f}});
    v *= static_cast<double>(1.0f + earlyShare(h));
    v *= static_cast<double>(packFactor(packNum));
    v *= 2.0;
    return std::nearbyint(v);
}

int GameManager::calcResPackBlocks(int packNum) {
    const int h = achHighestWaveValue;
    const int perFiveWaves = tournBossEnergy + prestigeBossEnergy + gemBossEnergy + (lbTitleMaxEnergy ? 7 : 4);
    const int64_t a = std::max<int64_t>(100, static_cast<int64_t>(perFiveWaves) * (h / 5));
    float c = timesWaveFactors(static_cast<float>(a), h,
                               {{2500, 0.001f}, {3500, 0.0001f}, {5000, 0.0002f}, {7500, 0.0001f}, {10000, 0.0001f}});
    c *= 1.0f + 4.0f * earlyShare(h);
    // Every call raises the record, also one that only shows the price: the pack never falls below
    // the largest amount worked out before, and other values read the record.
    const int whole = NumberRules::truncToInt(c);
    if (highestEnergyReward < whole) {
        highestEnergyReward = whole;
    } else {
        c = static_cast<float>(highestEnergyReward);
    }
    // A late player's pack 4 reaches several billion, more than an int holds: it pays the energy
    // ceiling instead of wrapping.
    return NumberRules::truncToIntClamped(c * packFactor(packNum) * 1.5f, 0, kEnergyCeiling);
}

double GameManager::calcResPackPrestigePts(int packNum) {
    const int h = achHighestWaveValue;
    double p = std::max(10000.0, 1.5 * prestigePointsHighestEarned);
    p = timesWaveFactors(p, h, {{2500, 0.001f}, {3500, 0.0003f}, {5000, 0.0005f}, {7500, 0.0003f}, {10000, 0.0001f}});
    p *= 1.25;
    p *= static_cast<double>(packFactor(packNum));
    return std::nearbyint(p);
}

int GameManager::calcResPackTechPts(int packNum) {
    const int h = achHighestWaveValue;
    const int64_t levels = static_cast<int64_t>(artTechPts) + prestigeTechPts + tournTechPts + 3LL * resTechPtsLvl +
                           2LL * gemTechPts + 1;
    float x = timesWaveFactors(static_cast<float>(levels * 5), h,
                               {{2500, 0.0002f}, {5000, 0.0001f}, {7500, 0.0002f}, {10000, 0.0001f}});
    return NumberRules::truncToInt(x * packFactor(packNum));
}

// ---- Pet kills and commander experience ----

void GameManager::givePetKills(Pet& _pet) {
    int* kills = _pet.recordKills(*this);
    if (!kills) {
        // Only the 24 pets of the registry's lists have a kill count on the record.
        engine::Log::warning("pet " + _pet.petName() + " is not in the pet lists; its kill is not counted");
        return;
    }
    const int64_t k = 1 + static_cast<int64_t>(gemPetKills) + (isEventActive(3) ? 1 : 0) +
                      CommanderCells::ofType(_pet.type, &Commander::row7_col4) + 2;
    const int before = *kills;
    *kills = NumberRules::addSaturated(before, k);
    _pet.updKills();

    if (_pet.isAtLastLevel()) return;  // kills still count, but there is nothing to announce
    const int64_t threshold = _pet.killsForNextLevel();
    if (before < threshold && *kills >= threshold) {
        if (UIManager* ui = UIManager::Instance)
            ui->doNotification("The <b><color=cyan>" + _pet.petName() + "</color></b> pet is ready to be "
                               "<b><color=yellow>upgraded</color></b>!",
                               ui->levelsSprite, "");
        if (TowerManager* towers = TowerManager::Instance) towers->updCharOutlines();
    }
}

void GameManager::giveCommanderExp(Commander& thisCommander, int expAmt) {
    const int req = TowerManager::getCommanderProgressReq(thisCommander);
    const int before = thisCommander.progVal;
    thisCommander.progVal = static_cast<int>(std::min<int64_t>(static_cast<int64_t>(before) + expAmt, req));
    if (thisCommander.progVal >= req && before < req) {
        if (UIManager* ui = UIManager::Instance)
            ui->doNotification("<b><color=cyan>" + thisCommander.commanderName() + "</color></b> is ready to be "
                               "<b><color=yellow>upgraded</color></b>!",
                               ui->levelsSprite, "");
        if (TowerManager* towers = TowerManager::Instance) towers->checkEvolveParticles();
    }
    engine::Log::info("commander " + thisCommander.commanderName() + " progress " +
                      std::to_string(thisCommander.progVal));
}

// ---- Special enemies ----

double GameManager::calcTankEnemyMaxHp() {
    static constexpr double bands[5] = {2.25, 2.0, 1.75, 1.5, 1.33};
    return grownHp(tankEnemyMaxHp, killBandFactor(achTankKillsValue, bands));
}

double GameManager::calcTechEnemyMaxHp() {
    static constexpr double bands[5] = {1.333, 1.25, 1.2, 1.175, 1.15};
    return grownHp(techEnemyMaxHp, killBandFactor(achTechKillsValue, bands));
}
