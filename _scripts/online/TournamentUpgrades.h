#pragma once
#include <climits>
#include <cstdint>
#include <span>
#include <string_view>

class GameManager;

// The 19 tournament upgrades as one table: the record field each raises, the step of its
// description amount, whether one purchase buys the chosen amount of levels, the recalculation a
// purchase runs and how a multi-level price holds each level's cost. Tier, base cost, highest level
// and icon are scene values (the shop's cell table).
class TournamentUpgrades {
public:
    // How the cost of one level of a multi-level upgrade is held.
    enum class LevelCap {
        none,
        at150,
        at250,
        at5000,
        killExp,  // x5 / x3 / x2 above 15 / 10 / 5 (counted with the level), then at most 5000
    };
    struct Upgrade {
        std::string_view cellId;
        int GameManager::*level = nullptr;
        int amountStep = 1;
        bool multiLevel = false;
        LevelCap cap = LevelCap::none;
        void (GameManager::*recalc)() = nullptr;
        // The highest maxLevel the scene may give (an effect that must stay positive or capped).
        int highestMaxLevel = INT_MAX;
    };

    static std::span<const Upgrade> all();
    // The upgrade of that key, or null.
    static const Upgrade* find(std::string_view cellId);

    // Prices are 64-bit and stop at the largest 64-bit value: a price beyond what a points balance
    // can hold is shown and never affordable, instead of wrapping to a small or negative one.
    // The next level from `level`: baseCost x (L + 1), x 5 from 0.9 x maxLevel, else x 2 from 0.6 x
    // maxLevel (both rounded half up in single precision).
    static std::int64_t singlePrice(int baseCost, int maxLevel, int level);
    // `amount` levels from `level` (the caller limits the amount to the levels left): level i costs
    // baseCost x (l + i - 1), l = max(L, 1), held by the upgrade's cap.
    static std::int64_t multiPrice(const Upgrade& upgrade, int baseCost, int level, int amount);
};
