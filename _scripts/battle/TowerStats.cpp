/*
 * Works out a tower's range, DPS, attack interval, damage per hit and crit values from its own
 * data and the upgrade levels in the record. The getters build on each other: getDps divides by
 * the interval of getAttSpeed, getDmg multiplies the two, and getCritDmg starts from getDmg.
 * bypassSkills leaves out timed spells and perks, bypassPassives leaves out passive skills and
 * pets, and both flags are handed down the chain. updStats runs them all with nothing left out and
 * stores the results in the tower's use fields. GameManager and TowerManager must exist, as they
 * are used without a test.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

#include "_scripts/battle/Pet.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/record/CommanderCells.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/NumberRules.h"
#include "_scripts/screen/UIManager.h"

// The stat formulas: every getter turns the record's upgrade levels into one stat. Factors of the
// form (1 + level x step) are single precision; a run of them is applied one by one, in the written
// order, each widened on its own where it meets a double (see docs/numbers.md).

namespace {

constexpr double dpsCap = 9.9999e280;   // before the interval ratio, so the ratio cannot overflow
constexpr double overflowValue = 1e305;  // what any non-finite DPS or damage becomes
constexpr float attackIntervalFloor = 0.1f;

GameManager& record() { return *GameManager::Instance; }
TowerManager& towers() { return *TowerManager::Instance; }

float event4Factor() { return record().isEventActive(4) ? 1.1f : 1.0f; }
// What the damage commander adds to every damage spell.
float spellCommanderFactor() { return 1.0f + 0.1f * CommanderCells::dps(&Commander::row5_col2); }
// A float product taken left to right, in the order the factors are listed.
float product(std::initializer_list<float> factors) {
    float p = 1.0f;
    for (float f : factors) p *= f;
    return p;
}
int tempBoost(const std::string& id) { return record().getPrestigeTempBoostLevel(id); }
// Zero while the perk is inactive, so callers can add it to a sum or to 1 without asking first.
float mapPerk(const std::string& id, float perPerkBonus) {
    return record().isMapPerkActive(id) ? perPerkBonus * record().getMapPerkBonus() : 0.0f;
}
double finiteOr(double value, double fallback) { return std::isfinite(value) ? value : fallback; }

}  // namespace

// The bonuses are summed into one fraction, and useRangeAdj scales that fraction, not the base.
// Rarity 3 and type 3 give 5.5 x 1.1 = 6.05; a bonus of 0.2 with an adjustment of 1 makes it 7.26,
// and an adjustment of 0 leaves 6.05.
float Tower::getRange(bool bypassPassives, float useRangeAdj) {
    static constexpr std::array<float, 8> baseByRarity{5.0f, 5.3f, 5.5f, 5.8f, 6.0f, 6.2f, 6.4f, 6.5f};
    int rarity = towerInfo.rarity;
    // A rarity outside 1 to 8 gets 5.0 instead of reading past the table.
    float base = rarity >= 1 && rarity <= 8 ? baseByRarity[static_cast<std::size_t>(rarity - 1)] : 5.0f;
    if (towerInfo.towerType == 2) base *= 0.8f;
    else if (towerInfo.towerType == 3) base *= 1.1f;
    else if (towerInfo.towerType == 4) base *= 0.9f;
    float bonus = 0.0f;
    if (towerInfo.towerType == 2) bonus += 0.03f * CommanderCells::support(&Commander::row6_col1);
    bonus += getRangeGlobalBonus();
    if (!bypassPassives) {
        float pet = petPassiveRange();
        if (pet > 0.0f) bonus += pet;
    }
    return base * (1.0f + bonus * useRangeAdj);
}

float Tower::getRangeGlobalBonus() { return getRangeGlobalBonus(evolveLvl); }

// The parameter hides the member of the same name, so the sum can be asked for an evolution level
// other than the tower's own.
float Tower::getRangeGlobalBonus(int evolveLvl) {
    GameManager& gm = record();
    return 0.02f * CommanderCells::support(&Commander::row3_col1) + towers().getAttrRange(evolveLvl) +
           0.02f * gm.resRange + 0.02f * gm.techRange + mapPerk("range", 0.1f);
}

// useLevelDps is the starting value, so a caller can ask what another level's DPS would yield with
// the same bonuses. The order counts: permanent factors, cap, interval ratio, passives and pet
// share, then timed boosts.
double Tower::getDps(bool bypassSkills, bool bypassPassives, double useLevelDps) {
    float typeFactor = towerInfo.towerType == 2 ? 0.6f : (towerInfo.towerType == 3 || towerInfo.towerType == 4 ? 0.8f : 1.0f);
    double dps = useLevelDps * typeFactor;
    dps *= 1.0 + towers().getAttrDps(*this, false);
    // Duplicates beyond the first card; a locked tower has none, not minus one.
    const int repeats = std::max(0, NumberRules::addSaturated(cards, -1));
    dps = NumberRules::times(dps, {1.0f + 0.01f * towers().getRepeatCardDpsBonus(*this, repeats),
                                   static_cast<float>(cardsMilestoneLevel)});
    dps *= getDpsGlobalBonus();
    // Written as a negated test so that NaN, which fails every comparison, is capped too.
    if (!(dps <= dpsCap)) dps = dpsCap;
    // A shorter interval raises the DPS. With no bonuses getAttSpeed returns 0.75 of attSpeed, so
    // the ratio is 1 / 0.75, about 1.33, unless the interval floor applies.
    dps *= towerInfo.attSpeed / getAttSpeed(bypassSkills, bypassPassives);
    if (!bypassPassives) {
        dps *= 1.0f + passiveGetDps();
        float share = petPassiveDps();
        if (share > 0.0f) {
            // The pet must have a tower whenever the share is above zero. The carrier is asked
            // without passives, which keeps this from calling itself again through its own share.
            // Its spells are left out as well, because the block below multiplies the whole sum,
            // share included.
            Tower& carrier = *towers().pet(1, 4)->assignedTower;
            dps += carrier.getDps(true, false, carrier.levelDps) * share;
        }
    }
    if (!bypassSkills) {
        GameManager& gm = record();
        if (gm.spellDpsActiveTime > 0.0f)
            dps = NumberRules::times(dps, {1.0f + 0.25f * gm.spellDpsLvl, spellCommanderFactor(), event4Factor()});
        if (UIManager::Instance != nullptr && UIManager::Instance->videoAdDmgBoostTimer > 0.0f) dps *= 2.0;
    }
    return std::nearbyint(finiteOr(dps, overflowValue));
}

// The result is the time between attacks, so smaller is faster and the spell divides. An attSpeed
// of 2 gives 1.5; an attribute of 0.2 makes that 1.2, and a level 5 spell alone divides by 1.5,
// giving 0.8.
float Tower::getAttSpeed(bool bypassSkills, bool bypassPassives) {
    float interval = getAttSpeedGlobalBonus() * (towerInfo.attSpeed * 0.75f * (1.0f - towers().getAttrSpeed(evolveLvl)));
    if (!bypassPassives) interval *= 1.0f - passiveGetAttSpeed();
    GameManager& gm = record();
    if (!bypassSkills && gm.spellAttSpeedActiveTime > 0.0f)
        interval /= product({1.0f + 0.1f * gm.spellAttSpeedLvl, spellCommanderFactor(), event4Factor()});
    // A NaN interval fails this test and becomes the floor as well, so getDps does not divide by
    // zero or NaN.
    return interval > attackIntervalFloor ? interval : attackIntervalFloor;
}

// Reductions multiply instead of adding up: 10 levels of prestigeAttSpeed and 20 of techAttSpeed
// leave 0.9 x 0.8 = 0.72 of the interval, not 0.70.
float Tower::getAttSpeedGlobalBonus() {
    GameManager& gm = record();
    return (1.0f - 0.02f * CommanderCells::dps(&Commander::row3_col2)) * (1.0f - 0.01f * gm.prestigeAttSpeed) *
           (1.0f - 0.01f * tempBoost("attSpeed")) * (1.0f - 0.01f * gm.techAttSpeed);
}

// The interval cancels out for the tower's own DPS: 100 before the ratio with attSpeed 1 and
// interval 0.5 is 200 DPS, yet still 100 per hit. A pet's share joins after the ratio, so its part
// per hit shrinks as the tower speeds up. Both calls need the same flags for this to hold.
double Tower::getDmg(bool bypassSkills, bool bypassPassives) {
    double dmg = getDps(bypassSkills, bypassPassives, levelDps) * getAttSpeed(bypassSkills, bypassPassives);
    return std::isfinite(dmg) ? std::nearbyint(dmg) : overflowValue;
}

double Tower::getCritDmg(bool bypassSkills, bool bypassPassives) {
    float typeFactor = towerInfo.towerType == 1 ? 2.0f : 1.5f;
    double crit = getDmg(bypassSkills, bypassPassives) * typeFactor * (1.0f + towers().getAttrCritDmg(evolveLvl)) *
                  getCritDmgGlobalBonus();
    if (!bypassPassives) crit *= 1.0f + passiveGetCritDmg();
    if (!bypassSkills) {
        GameManager& gm = record();
        if (gm.spellCritDmgActiveTime > 0.0f)
            crit = NumberRules::times(crit, {1.0f + 0.1f * gm.spellCritDmgLvl, spellCommanderFactor(), event4Factor()});
        // The same timer also adds 100 points in getCritChance.
        if (perkEagleEyeTimer > 0.0f) crit *= 2.0;
    }
    return std::nearbyint(finiteOr(crit, overflowValue));
}

float Tower::getCritDmgGlobalBonus() {
    GameManager& gm = record();
    return (1.0f + 0.05f * CommanderCells::dps(&Commander::row4_col1)) * (1.0f + 0.05f * gm.resCritDmg) *
           (1.0f + 0.1f * gm.artCritDmg) * (1.0f + 0.05f * tempBoost("critDmg")) * (1.0f + 0.1f * gm.tournCritDmg) *
           (gm.lbTitleScorpionKing ? 1.25f : 1.0f);
}

// Counted in percentage points that add up, starting at 1. A level 2 spell adds 6 points before
// the commander and event factors. The sum may pass 100 and is not cut here; updStats turns the
// surplus into damage.
float Tower::getCritChance(bool bypassSkills, bool bypassPassives) {
    float chance = 1.0f + towers().getAttrCritChance(evolveLvl) + getCritChanceGlobalBonus();
    if (!bypassPassives) chance += passiveGetCritChance();
    if (!bypassSkills) {
        GameManager& gm = record();
        if (gm.spellCritChanceActiveTime > 0.0f)
            chance += 3.0f * gm.spellCritChanceLvl * spellCommanderFactor() * event4Factor();
        if (perkEagleEyeTimer > 0.0f) chance += 100.0f;
    }
    return chance;
}

float Tower::getCritChanceGlobalBonus() {
    GameManager& gm = record();
    return 2.0f * CommanderCells::dps(&Commander::row4_col2) + gm.prestigeCritChance + tempBoost("critChance") +
           gm.tournCritChance + (gm.lbTitleArachnid ? 5.0f : 0.0f) + mapPerk("critChance", 5.0f);
}

// Kept apart from getDps and getDmg, which do not include it.
float Tower::getBossDmgGlobalBonus() {
    GameManager& gm = record();
    return (1.0f + 0.05f * gm.resBossDmg) * (1.0f + 0.05f * gm.techBossDmg);
}

// Artifacts share one factor while the other sources multiply: 5 levels each of artDps1 and
// artDps2 give 1 + 0.5 + 1.0 = 2.5, not 1.5 x 2 = 3. The product is a float and can become
// infinite; getDps then falls back to its cap.
float Tower::getDpsGlobalBonus() {
    GameManager& gm = record();
    const float icons = gm.ownedIconSum(LeaderboardFlair::IconKind::Damage);
    float artifacts = 0.1f * gm.artDps1 + 0.2f * gm.artDps2 + 0.35f * gm.artDps3 + 0.5f * gm.artDps4 + 1.5f * gm.artDps5 +
                      4.0f * gm.artDps6 + 1.0f * gm.artJackpot + 2.5f * gm.artJackpot2;
    // One float product, factor by factor in the written order.
    return product({
        1.0f + CommanderCells::dps(&Commander::row1_col1),
        1.0f + 0.1f * CommanderCells::dps(&Commander::row2_col1),
        1.0f + 0.25f * CommanderCells::dps(&Commander::row3_col1),
        1.0f + 0.1f * CommanderCells::debuff(&Commander::row2_col1),
        1.0f + 0.05f * gm.resDps * (1.0f + 0.1f * CommanderCells::exotic(&Commander::row6_col1)),
        1.0f + 0.5f * gm.resDps2,
        1.0f + artifacts,
        1.0f + 0.1f * gm.prestigeDps * (1.0f + 0.25f * CommanderCells::debuff(&Commander::row6_col1)),
        1.0f + 0.05f * tempBoost("dps"),
        1.0f + gm.lbTitleDpsBoost,
        1.0f + 0.15f * gm.techDps * (1.0f + 0.1f * CommanderCells::exotic(&Commander::row6_col2)),
        1.0f + 0.2f * gm.tournDps,
        1.0f + 2.0f * icons,
        gm.lbTitleEvo3 ? 1.25f : 1.0f,
        gm.lbTitleTotalEvolutions ? 1.5f : 1.0f,
        gm.lbTitleTheStinger ? 1.25f : 1.0f,
        gm.lbTitleDragonTamer ? 1.5f : 1.0f,
        gm.lbTitleReaper ? 1.25f : 1.0f,
        1.0f + 0.5f * gm.gemDps,
        1.0f + 0.1f * gm.adMilestones,
        1.0f + mapPerk("dps", 0.25f),
        3.0f,
        gm.isEventActive(1) ? 2.0f : 1.0f,
        gm.tournActive ? 2.0f : 1.0f,
    });
}

// The crit chance has to be stored before the surplus is weighed. A chance of 120 multiplies
// useCritDmg by 1 + 0.05 x 20 = 2, while useCritChance itself stays at 120. Code that calls
// getCritDmg directly does not see this surplus.
void Tower::updStats() {
    useRange = getRange(false, rangeAdj);
    useDps = getDps(false, false, levelDps);
    useDmg = getDmg(false, false);
    useAttSpeed = getAttSpeed(false, false);
    useCritDmg = getCritDmg(false, false);
    useCritChance = getCritChance(false, false);
    // Chance beyond certainty is not wasted: every attack crits, harder.
    if (useCritChance > 100.0f) useCritDmg = std::nearbyint(useCritDmg * (1.0f + 0.05f * (useCritChance - 100.0f)));
    writeAnimationSpeed();
}
