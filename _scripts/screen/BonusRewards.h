#pragma once

class GameManager;

// The energy the bonus button and the daily reward offer: a share of the energy pack that is
// larger for young players, and an offer that never falls below the largest one made before.
class BonusRewards {
public:
    // trunc((f x 3 + 1) x share x P) in single precision, with f the part still missing to wave
    // 5,000 (0 from there on) and P the first energy pack.
    static int energyBase(GameManager& gm, float share);
    // The offer never falls: `highest` rises to `amount`, or `amount` becomes `highest`.
    static int neverBelowHighest(int amount, int& highest);
};
