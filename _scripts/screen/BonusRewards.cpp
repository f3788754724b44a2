#include "_scripts/screen/BonusRewards.h"

#include <algorithm>

#include "_scripts/record/GameManager.h"
#include "_scripts/record/NumberRules.h"

int BonusRewards::energyBase(GameManager& gm, float share) {
    const float youngShare = std::max(0.0f, 1.0f - static_cast<float>(gm.achHighestWaveValue) / 5000.0f);
    const float pack = static_cast<float>(gm.calcResPackBlocks(1));
    return NumberRules::truncToInt((youngShare * 3.0f + 1.0f) * share * pack);
}

int BonusRewards::neverBelowHighest(int amount, int& highest) {
    if (highest < amount) highest = amount;
    return highest;
}
