/*
 * Holds the fixed table of research upgrades and works out what their levels cost. Callers look an
 * upgrade up by its key and pass the entry back with the scene's base cost and the current level,
 * so nothing here keeps state. One price function serves upgrades bought a level at a time, the
 * other those with an amount row. Both multiply in 64 bits with saturation and narrow to int at
 * the end, so a huge level gives a price held at the ceiling.
 */
#include "_scripts/menus/ResearchUpgrades.h"

#include <algorithm>
#include <cstdint>

#include "_scripts/battle/Commander.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/UtilityMethods.h"

namespace {

using Upgrade = ResearchUpgrades::Upgrade;
using Bulk = ResearchUpgrades::BulkBelow750;
using GM = GameManager;
// "skillCd" and "enemyHp" take 0.02 a level off a factor of 1, which must stay above 0.
constexpr int kBelowFactorZero = 49;

// The level and recalc entries are pointers to members, applied to a GameManager by whoever holds
// one, so the table itself needs no instance. Designated initializers must follow the field order
// of Upgrade. The array size is spelled out: one entry too many fails to compile, but a missing
// one leaves a blank upgrade with an empty key and a null level pointer.
constexpr std::array<Upgrade, 19> kUpgrades{{
    {.cellId = "dps", .level = &GM::resDps, .amountStep = 5, .commanderCell = &Commander::row6_col1, .amountRowTier = 1,
     .levelCaps = {500, 1000, 1500, 2000, 2500, 5000}, .bulkBelow750 = Bulk::underCap},
    {.cellId = "critDmg", .level = &GM::resCritDmg, .amountStep = 5},
    {.cellId = "enemyHp", .level = &GM::resEnemyHp, .amountStep = 2, .highestMaxLevel = kBelowFactorZero},
    {.cellId = "prestigePts", .level = &GM::resPrestigePtsUpg, .amountStep = 10, .commanderCell = &Commander::row7_col1,
     .amountRowTier = 1, .levelCaps = {1000, 2000, 3000, 4000, 5000, 10000}, .bulkBelow750 = Bulk::every},
    {.cellId = "skillCd", .level = &GM::resSkillCd, .amountStep = 2, .highestMaxLevel = kBelowFactorZero},
    {.cellId = "goldDrop", .level = &GM::resGoldDrop, .amountStep = 1, .commanderCell = &Commander::row6_col1,
     .recalc = &GM::calcBaseKillGold, .amountRowTier = 1, .levelCaps = {750, 1500, 2250, 3000, 3750, 7500},
     .bulkBelow750 = Bulk::underCap},
    {.cellId = "goldWaveBonus", .level = &GM::resGoldWaveBonus, .amountStep = 1, .recalc = &GM::calcBaseKillGold},
    {.cellId = "bossDmg", .level = &GM::resBossDmg, .amountStep = 5},
    {.cellId = "killExp", .level = &GM::resKillExp, .amountStep = 1, .commanderCell = &Commander::row7_col1,
     .recalc = &GM::calcBaseKillExp, .amountRowTier = 2, .levelCaps = {300000, 300000, 300000, 300000, 300000, 300000}},
    {.cellId = "range", .level = &GM::resRange, .amountStep = 2, .squaredPrice = true},
    {.cellId = "bossGold", .level = &GM::resBossGold, .amountStep = 5},
    {.cellId = "gameSpeed", .level = &GM::resGameSpeed, .amountStep = 5, .recalc = &GM::setGameSpeed},
    {.cellId = "midHeroChance", .level = &GM::resMidHeroChance, .amountStep = 2},
    {.cellId = "dps2", .level = &GM::resDps2, .amountStep = 50},
    {.cellId = "killExpPct", .level = &GM::resKillExpPct, .amountStep = 5, .recalc = &GM::calcBaseKillExp},
    {.cellId = "goldDropPct", .level = &GM::resGoldDropPct, .amountStep = 10, .recalc = &GM::calcBaseKillGold},
    {.cellId = "swarmGold", .level = &GM::resSwarmGold, .amountStep = 25},
    {.cellId = "tankGold", .level = &GM::resTankGold, .amountStep = 50},
    {.cellId = "techPts", .level = &GM::resTechPtsLvl, .amountStep = 3},
}};

// Products of non-negative factors, stopping at the largest 64-bit value instead of wrapping.
std::int64_t timesSaturated(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    // The builtin reports overflow and leaves the wrapped result in product, which is then
    // dropped. A negative factor would break the rule, as its overflow would also turn into the
    // largest positive value.
    return __builtin_mul_overflow(a, b, &product) ? INT64_MAX : product;
}

int asPrice(std::int64_t price) { return static_cast<int>(std::min<std::int64_t>(price, ResearchUpgrades::kPriceCeiling)); }

// The bounds are inclusive tops, tested upwards, so the first match is the band: level 999 takes
// the first cap, 1000 the second.
int capOfBand(const Upgrade& upgrade, std::int64_t level) {
    if (level <= 999) return upgrade.levelCaps[0];
    if (level <= 2499) return upgrade.levelCaps[1];
    if (level <= 4999) return upgrade.levelCaps[2];
    if (level <= 9999) return upgrade.levelCaps[3];
    if (level <= 19999) return upgrade.levelCaps[4];
    return upgrade.levelCaps[5];
}

}  // namespace

std::span<const Upgrade> ResearchUpgrades::all() { return kUpgrades; }

// Exact, case-sensitive match by linear search. The pointer leads into the static table, so it
// stays valid and must not be freed.
const Upgrade* ResearchUpgrades::find(std::string_view cellId) {
    for (const Upgrade& upgrade : kUpgrades)
        if (upgrade.cellId == cellId) return &upgrade;
    return nullptr;
}

// With baseCost 10, maxLevel 50 and tier 2, level 40 costs 10 x 41 x 2 = 820 and level 47 costs 10
// x 48 x 5 = 2400. In tier 4 the same levels cost 410 and 480.
int ResearchUpgrades::singlePrice(const Upgrade& upgrade, int baseCost, int maxLevel, int tierNum, int level) {
    if (level < 0 || baseCost < 1) return 0;
    const std::int64_t next = std::int64_t{level} + 1;
    std::int64_t price = timesSaturated(baseCost, next);
    if (upgrade.squaredPrice) price = timesSaturated(price, next);
    if (tierNum <= 3) {
        // The higher threshold is tested first, because a level past 0.9 of the maximum also
        // passes the 0.6 test and would otherwise only double.
        if (level >= UtilityMethods::roundFloatToInt(0.9f * static_cast<float>(maxLevel))) price = timesSaturated(price, 5);
        else if (level >= UtilityMethods::roundFloatToInt(0.6f * static_cast<float>(maxLevel))) price = timesSaturated(price, 2);
    }
    return asPrice(price);
}

int ResearchUpgrades::multiPrice(const Upgrade& upgrade, int baseCost, int level, int amount) {
    if (level < 0 || baseCost < 1 || amount < 1) return 0;
    // Level 0 is priced as level 1, since a factor of 0 would make the first level free.
    const std::int64_t from = std::max(level, 1);
    auto levelPrice = [&](std::int64_t j) { return std::min<std::int64_t>(timesSaturated(baseCost, j), capOfBand(upgrade, j)); };
    // One level is priced here, cap included, and never meets the bulk rule below. For the "every"
    // kind that matters: at level 700 with baseCost 10 the cap holds the price at 1000, where the
    // bulk term would be 7000.
    if (amount == 1) return asPrice(levelPrice(from));
    std::int64_t sum = 0;
    for (std::int64_t i = 1; i <= amount; ++i) {
        // The cap follows j, so it can change within one purchase. For "dps" with baseCost 10, ten
        // levels from 995 cost 5 x 500 + 5 x 1000 = 7500.
        const std::int64_t j = from + i - 1;
        std::int64_t price = levelPrice(j);
        // The starting level decides for the whole purchase, even when it runs past 750. For "dps"
        // with baseCost 10, three levels from 20 cost 200 + 400 + 600 = 1200, against 630 level by
        // level. From level 100 the plain price of 1000 is over the cap of 500, so the capped
        // price stays.
        if (from < 750) {
            const bool withinCap = timesSaturated(baseCost, j) <= capOfBand(upgrade, j);
            if (upgrade.bulkBelow750 == BulkBelow750::every || (upgrade.bulkBelow750 == BulkBelow750::underCap && withinCap))
                price = timesSaturated(timesSaturated(from, i), baseCost);
        }
        // Each term is at most the ceiling, so the sum stops there long before it could wrap.
        sum += std::min<std::int64_t>(price, kPriceCeiling);
        // Leaving here also cuts short the loop for a large amount whose price has already reached
        // the ceiling.
        if (sum >= kPriceCeiling) return kPriceCeiling;
    }
    return asPrice(sum);
}

// Level 100 in one of the three is enough. "killExp" is bought in bulk too but does not count
// here, its row belonging to tier 2.
bool ResearchUpgrades::bulkBuyingShown(const GameManager& gm) {
    return gm.resDps > 99 || gm.resGoldDrop > 99 || gm.resPrestigePtsUpg > 99;
}
