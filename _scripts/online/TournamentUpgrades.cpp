/*
 * Holds the constant table of tournament upgrades and prices their levels. A cell's key leads
 * through find to its row, whose member pointers say which GameManager field and which
 * recalculation belong to it. Single-level prices depend on how close the level is to its maximum,
 * while multi-level prices add up level by level under the row's cap. Both go through saturating
 * arithmetic, and nothing here changes the record or takes points.
 */
#include "_scripts/online/TournamentUpgrades.h"

#include <algorithm>
#include <array>

#include "_scripts/record/GameManager.h"
#include "_scripts/record/UtilityMethods.h"

namespace {

using Upgrade = TournamentUpgrades::Upgrade;
using Cap = TournamentUpgrades::LevelCap;
using GM = GameManager;

// Fields left out keep the defaults of Upgrade: one level per purchase, no cap, no recalculation.
// Designated initialisers must follow the order in which the struct declares its fields. A cap
// matters only to multiPrice, so it has no effect on a row without multiLevel.
constexpr std::array<Upgrade, 19> kUpgrades{{
    {.cellId = "dps", .level = &GM::tournDps, .amountStep = 20, .multiLevel = true, .cap = Cap::at150},
    {.cellId = "critChance", .level = &GM::tournCritChance, .amountStep = 1},
    {.cellId = "critDmg", .level = &GM::tournCritDmg, .amountStep = 10},
    // Takes 0.02 a level off the spell cooldowns, which must stay above 0.
    {.cellId = "spellCd", .level = &GM::tournSpellCd, .amountStep = 2, .highestMaxLevel = 49},
    {.cellId = "spellDuration", .level = &GM::tournSpellDuration, .amountStep = 2},
    {.cellId = "killExp", .level = &GM::tournKillExp, .amountStep = 3, .multiLevel = true, .cap = Cap::killExp,
     .recalc = &GM::calcBaseKillExp},
    {.cellId = "killExpPct", .level = &GM::tournKillExpPct, .amountStep = 5, .multiLevel = true,
     .recalc = &GM::calcBaseKillExp},
    {.cellId = "goldDrop", .level = &GM::tournGoldDrop, .amountStep = 4, .multiLevel = true, .cap = Cap::at250,
     .recalc = &GM::calcBaseKillGold},
    {.cellId = "goldWaveBonus", .level = &GM::tournGoldWaveBonus, .amountStep = 2, .recalc = &GM::calcBaseKillGold},
    {.cellId = "goldDropPct", .level = &GM::tournGoldDropPct, .amountStep = 5, .multiLevel = true, .cap = Cap::at5000,
     .recalc = &GM::calcBaseKillGold},
    {.cellId = "bossEnergy", .level = &GM::tournBossEnergy, .amountStep = 1},
    {.cellId = "prestigePts", .level = &GM::tournPrestigePts, .amountStep = 15, .multiLevel = true, .cap = Cap::at250},
    {.cellId = "swarmGold", .level = &GM::tournSwarmGold, .amountStep = 15},
    // Takes 0.05 a level off the mob's cooldown, which must stay above 0.
    {.cellId = "swarmCd", .level = &GM::tournSwarmCd, .amountStep = 5, .highestMaxLevel = 19},
    {.cellId = "tankEnergy", .level = &GM::tournTankEnergy, .amountStep = 250},
    {.cellId = "tankGems", .level = &GM::tournTankGems, .amountStep = 3},
    {.cellId = "techPts", .level = &GM::tournTechPts, .amountStep = 1},
    {.cellId = "topHeroChance", .level = &GM::tournTopHeroChance, .amountStep = 1},
    // The game speed's bonus stops at level 5.
    {.cellId = "gameSpeed", .level = &GM::tournGameSpeed, .amountStep = 5, .recalc = &GM::setGameSpeed,
     .highestMaxLevel = 5},
}};

// The builtin reports overflow instead of wrapping; the result then stops at the end of the range
// that matches the true product's sign.
std::int64_t timesSaturated(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    return __builtin_mul_overflow(a, b, &product) ? (((a < 0) != (b < 0)) ? INT64_MIN : INT64_MAX) : product;
}

std::int64_t plusSaturated(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    // A sum can overflow only when both terms have the same sign, so the sign of b alone tells
    // which end was passed.
    return __builtin_add_overflow(a, b, &sum) ? (b < 0 ? INT64_MIN : INT64_MAX) : sum;
}

std::int64_t heldLevelCost(Cap cap, std::int64_t cost, std::int64_t countedLevel) {
    switch (cap) {
        case Cap::none: return cost;
        case Cap::at150: return std::min<std::int64_t>(cost, 150);
        case Cap::at250: return std::min<std::int64_t>(cost, 250);
        case Cap::at5000: return std::min<std::int64_t>(cost, 5000);
        case Cap::killExp: {
            // The multiplier comes before the cap: a cost of 300 at counted level 12 becomes 900,
            // while 2000 at 16 would be 10000 and is held at 5000.
            const int factor = countedLevel > 15 ? 5 : countedLevel > 10 ? 3 : countedLevel > 5 ? 2 : 1;
            return std::min<std::int64_t>(timesSaturated(cost, factor), 5000);
        }
    }
    return cost;
}

}  // namespace

// The span views a constant with static lifetime, so it and pointers to its rows stay valid
// throughout the program.
std::span<const Upgrade> TournamentUpgrades::all() { return kUpgrades; }

const Upgrade* TournamentUpgrades::find(std::string_view cellId) {
    for (const Upgrade& upgrade : kUpgrades)
        if (upgrade.cellId == cellId) return &upgrade;
    return nullptr;
}

std::int64_t TournamentUpgrades::singlePrice(int baseCost, int maxLevel, int level) {
    // The level is widened before the 1 is added, so even the largest int does not overflow.
    std::int64_t price = timesSaturated(baseCost, std::int64_t{level} + 1);
    // The higher threshold is tested first, so only one surcharge applies. With base cost 10 and
    // maximum 20, level 12 costs 130 x 2 = 260 and level 18 costs 190 x 5 = 950.
    if (level >= UtilityMethods::roundFloatToInt(0.9f * static_cast<float>(maxLevel))) price = timesSaturated(price, 5);
    else if (level >= UtilityMethods::roundFloatToInt(0.6f * static_cast<float>(maxLevel))) price = timesSaturated(price, 2);
    return price;
}

// With base cost 10 and no cap, three levels from level 3 cost 30 + 40 + 50 = 120. An amount of 0
// or less costs 0.
std::int64_t TournamentUpgrades::multiPrice(const Upgrade& upgrade, int baseCost, int level, int amount) {
    // Levels 0 and 1 both start from 1 and so have the same price; without this the first level
    // from 0 would be free.
    const std::int64_t from = level == 0 ? 1 : level;
    std::int64_t sum = 0;
    for (std::int64_t i = 1; i <= amount; ++i) {
        const std::int64_t cost = timesSaturated(baseCost, from + i - 1);
        // The cap counts one level higher than the cost's multiplier. For killExp from level 5 at
        // base cost 10, the first level costs 50 but counts as level 6, so it is doubled to 100.
        // Each level is held before it is added, so a cap never limits the whole sum.
        sum = plusSaturated(sum, heldLevelCost(upgrade.cap, cost, i + from));
    }
    return sum;
}
