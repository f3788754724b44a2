#include "_scripts/screen/BonusRewards.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "_scripts/record/NumberRules.h"

namespace {

constexpr double kBonusGoldFloor = 750.0;
constexpr double kBonusGoldShare = 0.125;
constexpr float kBonusEnergyShare = 0.125f;
constexpr int kBonusEnergyFloor = 50;

// 0.08 as the single-precision value the rule was written with, taken in double.
constexpr double kDailyGoldShare = 0.07999999821186066;
constexpr double kDailyGoldFloor = 1250.0;
constexpr float kDailyEnergyShare = 0.08f;
constexpr int kDailyEnergyFloor = 75;

// trunc((f x 3 + 1) x share x P) in single precision, with f the part still missing to wave 5,000
// (0 from there on) and P the energy pack.
int energyShare(int highestWave, int energyPack, float share) {
    const float young = std::max(0.0f, 1.0f - static_cast<float>(highestWave) / 5000.0f);
    return NumberRules::truncToInt((young * 3.0f + 1.0f) * share * static_cast<float>(energyPack));
}

}  // namespace

double BonusRewards::bonusGold(double goldPack) {
    return std::max(kBonusGoldFloor, std::nearbyint(goldPack * kBonusGoldShare)) * 2.0;
}

int BonusRewards::bonusEnergy(int highestWave, int energyPack) {
    return std::max(kBonusEnergyFloor, energyShare(highestWave, energyPack, kBonusEnergyShare));
}

double BonusRewards::dailyGold(double goldPack, int multiplier) {
    return std::max(kDailyGoldFloor, std::nearbyint(goldPack * kDailyGoldShare * multiplier));
}

int BonusRewards::dailyEnergy(int highestWave, int energyPack, int multiplier) {
    const std::int64_t energy = static_cast<std::int64_t>(multiplier) * energyShare(highestWave, energyPack, kDailyEnergyShare);
    return std::max(kDailyEnergyFloor, NumberRules::addSaturated(0, energy));
}

int BonusRewards::neverBelowHighest(int amount, int& highest) {
    if (highest < amount) highest = amount;
    return highest;
}
