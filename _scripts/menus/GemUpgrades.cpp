/*
 * Holds the table of gem upgrades and works out what a purchase would cost and whether it can be
 * made. The table ties a cell key to a GameManager field through a member pointer, so quote reads
 * a level without knowing which upgrade it has. Nothing here spends gems: the quotes only report,
 * and the caller pays, raises the level and then runs the row's recalc.
 */
#include "_scripts/menus/GemUpgrades.h"

#include <array>

#include "_scripts/battle/TowerManager.h"
#include "_scripts/record/GameManager.h"

namespace {

using Upgrade = GemUpgrades::Upgrade;
using GM = GameManager;

void recalcKillExp(GM& gm) { gm.calcBaseKillExp(); }
void recalcKillGold(GM& gm) { gm.calcBaseKillGold(); }
void recalcGameSpeed(GM& gm) { gm.setGameSpeed(); }
void recalcPetPerks(GM&) {
    if (TowerManager::Instance != nullptr) TowerManager::Instance->updAllPetPerks();
}

// An entry missing from the 14 would be filled with a null level pointer, which quote must not be
// given, so the size and the rows change together.
const std::array<Upgrade, 14> kUpgrades{{
    {.cellId = "dps", .level = &GM::gemDps, .amountStep = 50},
    {.cellId = "killExp", .level = &GM::gemKillExp, .amountStep = 5, .recalc = recalcKillExp},
    {.cellId = "killExpPct", .level = &GM::gemKillExpPct, .amountStep = 5, .recalc = recalcKillExp},
    {.cellId = "goldDrop", .level = &GM::gemGoldDrop, .amountStep = 10, .recalc = recalcKillGold},
    {.cellId = "goldWaveBonus", .level = &GM::gemGoldWaveBonus, .amountStep = 5, .recalc = recalcKillGold,
     .ownIcon = "icon_gold"},
    {.cellId = "goldDropPct", .level = &GM::gemGoldDropPct, .amountStep = 10, .recalc = recalcKillGold},
    {.cellId = "goldDrop10x", .level = &GM::gemGoldDrop10x, .amountStep = 2},
    {.cellId = "bossEnergy", .level = &GM::gemBossEnergy, .amountStep = 1},
    {.cellId = "tournPts", .level = &GM::gemTournPts, .amountStep = 10},
    {.cellId = "techPts", .level = &GM::gemTechPts, .amountStep = 2},
    {.cellId = "topHeroChance", .level = &GM::gemTopHeroChance, .amountStep = 3},
    {.cellId = "petKills", .level = &GM::gemPetKills, .amountStep = 1, .ownTitle = "Pet Kills", .ownIcon = "icon_pet_perks"},
    {.cellId = "petTriggerChance", .level = &GM::gemPetTriggerChance, .amountStep = 50, .recalc = recalcPetPerks,
     .ownTitle = "Pet Perk Chance", .ownIcon = "icon_pet_perks"},
    {.cellId = "gameSpeed", .level = &GM::gemGameSpeed, .amountStep = 10, .recalc = recalcGameSpeed},
}};

}  // namespace

std::span<const Upgrade> GemUpgrades::all() { return kUpgrades; }

const Upgrade* GemUpgrades::find(std::string_view cellId) {
    for (const Upgrade& upgrade : kUpgrades)
        if (upgrade.cellId == cellId) return &upgrade;
    return nullptr;
}

GemUpgrades::Quote GemUpgrades::quote(const Upgrade& upgrade, int price, int maxLevel, const GameManager& gm) {
    Quote q{.cellId = upgrade.cellId, .level = gm.*upgrade.level, .price = price};
    q.maxed = q.level >= maxLevel;
    // With 30 gems, price 30 and level 4 of 5 this is true; at level 5 it is maxed. A price below
    // 1 is refused, so no level is given away.
    q.enabled = !q.maxed && q.level >= 0 && price >= 1 && gm.resGems >= price;
    return q;
}

int GemUpgrades::packPrice(int packNum) {
    switch (packNum) {
        case 1: return 100;
        case 2: return 250;
        case 3: return 500;
        default: return 0;
    }
}

GemUpgrades::PackQuote GemUpgrades::packQuote(int packNum, int gems) {
    const int price = packPrice(packNum);
    // An unknown pack has price 0, which even 0 gems would reach, so the price is tested first.
    return {.packNum = packNum, .price = price, .enabled = price > 0 && gems >= price};
}
