#pragma once

// What the bonus button and the daily reward offer, from the first gold and energy packs: a share
// of each pack with a floor, the energy share larger for young players, and an energy offer that
// never falls below the largest one made before.
class BonusRewards {
public:
    // The bonus button's gold as granted: an eighth of the gold pack (half even), at least 750,
    // doubled.
    static double bonusGold(double goldPack);
    // The bonus button's energy before its doubling (the amount its record keeps): the energy
    // share of an eighth of the pack, at least 50.
    static int bonusEnergy(int highestWave, int energyPack);
    // The daily gold: the pack x 0.08 x the multiplier (half even), at least 1,250.
    static double dailyGold(double goldPack, int multiplier);
    // The daily energy: the multiplier x the energy share of 0.08 of the pack, at least 75.
    static int dailyEnergy(int highestWave, int energyPack, int multiplier);
    // The offer never falls: `highest` rises to `amount`, or `amount` becomes `highest`.
    static int neverBelowHighest(int amount, int& highest);
};
