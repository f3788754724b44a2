// The global bonus getters the tower stats and the card decks read, each term worked out by hand,
// and the ceiling of the DPS chain.
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "_scripts/battle/Commander.h"
#include "tests/battle/towers/TowerBoard.h"

namespace {

// The record, the five commanders standing on their slots (their cells count) and the bee, off
// the map (no passives), for one case.
struct Bonuses {
    // All members are references to objects the board holds, so a Bonuses is valid only inside the
    // test that builds it, and whatever setUp changes is what the getters then read.
    GameManager& gm;
    TowerManager& towers;
    // The order matters: the test fills the struct by position, and the five commanders share one
    // type, so a swapped pair would still compile and send cell values to the wrong commander.
    Commander &dps, &support, &debuff, &special, &exotic;
    Tower& bee;
};

struct GlobalBonusCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything and reach the
    // board only through their argument.
    void (*setUp)(Bonuses&);
    // Returns double for every case; lambdas around float getters state that return type, since a
    // deduced float would not convert to this pointer type.
    double (*value)(Bonuses&);
    // Has to differ from 0, because the tolerance is a millionth of it and would shrink to
    // nothing.
    double expected;
};
void PrintTo(const GlobalBonusCase& c, std::ostream* os) { *os << c.name; }

class TowerGlobalBonusTest : public TowerBoard, public ::testing::WithParamInterface<GlobalBonusCase> {};

TEST_P(TowerGlobalBonusTest, MatchesTheValueWorkedByHand) {
    const GlobalBonusCase& c = GetParam();
    // Each commander gets its type number, 1 to 5, and is stored in the manager's matching slot.
    // Their cells all start without effect, which the DamageWithNothing case confirms for damage
    // with its bare factor of 3.
    Bonuses b{*gm,
              *towers,
              placedCommander(towers->commanderDps, 1, "commanderDps"),
              placedCommander(towers->commanderSupport, 2, "commanderSupport"),
              placedCommander(towers->commanderDebuff, 3, "commanderDebuff"),
              placedCommander(towers->commanderSpecial, 4, "commanderSpecial"),
              placedCommander(towers->commanderExotic, 5, "commanderExotic"),
              load("bee")};
    // Runs after everything is placed and before the getter is called, so the getter has to work
    // from the current levels.
    c.setUp(b);
    // Float getters carry a few roundings of single precision; a wrong step or amount is far off.
    EXPECT_NEAR(c.value(b), c.expected, 1e-6 * std::abs(c.expected));
}

double dpsFactor(Bonuses& b) { return b.bee.getDpsGlobalBonus(); }
// The given level replaces the tower's own. For 1e6 the chain is 1e6 x 3 x (1 / 0.75) = 4e6. For
// 1e300, for 1.5e308, which overflows to infinity when multiplied by 3, and for infinity itself,
// the result must be the same finite ceiling times that interval ratio, about 1.33e281.
double dpsOf(Bonuses& b, double levelDps) { return b.bee.getDps(true, false, levelDps); }
// Below the ceiling times the interval ratio of an unplaced bee (1.0 s over 0.75 s, a float
// quotient).
const double kCappedDps = 9.9999e280 * static_cast<double>(1.0f / 0.75f);

// Each case sets a few levels and leaves the rest alone, so the expected product or sum names
// every term that may take part. The suffix is the case name, which has to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Getters, TowerGlobalBonusTest,
    ::testing::Values(
        // ---- damage: one product, then x 3 ----
        GlobalBonusCase{"DamageWithNothing", [](Bonuses&) {}, dpsFactor, 3.0},
        GlobalBonusCase{"DamageCommanderCells",
                        [](Bonuses& b) {
                            b.dps.row1_col1 = 1;     // x 2
                            b.dps.row2_col1 = 2;     // x 1.2
                            b.dps.row3_col1 = 1;     // x 1.25
                            // This cell belongs to the debuff commander but enters the same damage
                            // product: 2 x 1.2 x 1.25 x 1.3 x 3 = 11.7.
                            b.debuff.row2_col1 = 3;  // x 1.3
                        },
                        dpsFactor, 2 * 1.2 * 1.25 * 1.3 * 3},
        GlobalBonusCase{"DamageResearchWithTheExoticTalent",
                        [](Bonuses& b) {
                            // The talent multiplies the bonus and not the whole factor: 0.2 x 1.5
                            // = 0.3 gives 1.3, where 1.2 x 1.5 would give 1.8. The second research
                            // is a factor of its own, so the total is 1.3 x 1.5 x 3 = 5.85.
                            b.gm.resDps = 4;         // 0.2 ...
                            b.exotic.row6_col1 = 5;  // ... x 1.5
                            b.gm.resDps2 = 1;        // x 1.5
                        },
                        dpsFactor, 1.3 * 1.5 * 3},
        GlobalBonusCase{"DamageArtifactsAreOneSum",
                        [](Bonuses& b) {
                            // The eight bonuses add up to 10.5 and form one factor of 11.5, or
                            // 34.5 after the 3. Multiplied one by one they would reach about 294
                            // before the 3, so the case tells a sum from a product.
                            for (int* level : {&b.gm.artDps1, &b.gm.artDps2, &b.gm.artDps3, &b.gm.artDps4, &b.gm.artDps5,
                                               &b.gm.artDps6, &b.gm.artJackpot, &b.gm.artJackpot2})
                                *level = 1;
                            b.gm.artDps3 = 2;
                        },
                        dpsFactor, (1 + 0.1 + 0.2 + 0.7 + 0.5 + 1.5 + 4 + 1 + 2.5) * 3},
        GlobalBonusCase{"DamagePrestigeWithTheDebuffTalentAndTheTemporaryBoost",
                        [](Bonuses& b) {
                            b.gm.prestigeDps = 2;    // 0.2 ...
                            b.debuff.row6_col1 = 2;  // ... x 1.5
                            // The type text chooses which getter uses the level of the same
                            // number. Other cases put their boost in pair 1 or 2, so all three
                            // pairs are covered.
                            b.gm.prestigeTempType3 = "dps";
                            b.gm.prestigeTempLevel3 = 4;  // x 1.2
                        },
                        dpsFactor, 1.3 * 1.2 * 3},
        GlobalBonusCase{"DamageLadderTechAndTournament",
                        [](Bonuses& b) {
                            // Holds the bonus itself, 0.5, while the tech and tournament fields
                            // hold levels. The talent again scales only the added part: 0.3 x 1.5
                            // = 0.45, so the factor is 1.45.
                            b.gm.lbTitleDpsBoost = 0.5f;  // x 1.5
                            b.gm.techDps = 2;             // 0.3 ...
                            b.exotic.row6_col2 = 5;       // ... x 1.5
                            b.gm.tournDps = 1;            // x 1.2
                        },
                        dpsFactor, 1.5 * 1.45 * 1.2 * 3},
        GlobalBonusCase{"DamageIconsCountTwice",
                        [](Bonuses& b) { b.gm.lbIconDps1 = b.gm.lbIconDps13 = b.gm.lbIconDps14 = true; },
                        dpsFactor, (1 + 2 * (0.1 + 1.5 + 2.5)) * 3},
        GlobalBonusCase{"DamageTitles",
                        [](Bonuses& b) {
                            // Titles multiply with each other, 1.25 x 1.5 x 1.25 x 1.5 x 1.25, or
                            // about 4.39 before the 3. The icons in the case above are added first
                            // and doubled: 1 + 2 x 4.1 = 9.2.
                            b.gm.lbTitleEvo3 = b.gm.lbTitleTotalEvolutions = b.gm.lbTitleTheStinger = true;
                            b.gm.lbTitleDragonTamer = b.gm.lbTitleReaper = true;
                        },
                        dpsFactor, 1.25 * 1.5 * 1.25 * 1.5 * 1.25 * 3},
        GlobalBonusCase{"DamageGemsAdsAndMapPerk",
                        [](Bonuses& b) {
                            b.gm.gemDps = 1;        // x 1.5
                            b.gm.adMilestones = 2;  // x 1.2
                            b.gm.mapPerk2 = "dps";
                            // Map perk tech enlarges the perk and is no bonus alone: two levels
                            // make 0.25 into 0.3. The critical chance case shows the same with one
                            // level, 5 x 1.1 = 5.5.
                            b.gm.techMapPerks = 2;  // x (1 + 0.25 x 1.2)
                        },
                        dpsFactor, 1.5 * 1.2 * 1.3 * 3},
        GlobalBonusCase{"DamageEventAndTournamentDouble",
                        [](Bonuses& b) {
                            // Event and tournament each double the result, so 3 becomes 12 and not
                            // 9 or 6.
                            b.gm.eventActive = b.gm.tournActive = true;
                            b.gm.eventType = 1;
                        },
                        dpsFactor, 12.0},
        // ---- the DPS chain stops at 9.9999e280 before the interval ratio ----
        GlobalBonusCase{"DpsBelowTheCeiling", [](Bonuses&) {}, [](Bonuses& b) { return dpsOf(b, 1e6); }, 4e6},
        GlobalBonusCase{"DpsAboveTheCeiling", [](Bonuses&) {}, [](Bonuses& b) { return dpsOf(b, 1e300); }, kCappedDps},
        GlobalBonusCase{"DpsOfAStoredExtreme", [](Bonuses&) {}, [](Bonuses& b) { return dpsOf(b, 1.5e308); }, kCappedDps},
        GlobalBonusCase{"DpsOfAnInfiniteLevel",
                        [](Bonuses&) {},
                        [](Bonuses& b) { return dpsOf(b, std::numeric_limits<double>::infinity()); }, kCappedDps},
        // ---- critical damage and chance ----
        GlobalBonusCase{"CriticalDamage",
                        [](Bonuses& b) {
                            // Five sources at x 1.1 multiply to 1.1 to the fifth power, 1.61051;
                            // added up they would give only 1.5.
                            b.dps.row4_col1 = 2;  // each x 1.1
                            b.gm.resCritDmg = 2;
                            b.gm.artCritDmg = 1;
                            b.gm.prestigeTempType1 = "critDmg";
                            b.gm.prestigeTempLevel1 = 2;
                            b.gm.tournCritDmg = 1;
                            b.gm.lbTitleScorpionKing = true;  // x 1.25
                        },
                        [](Bonuses& b) -> double { return b.bee.getCritDmgGlobalBonus(); }, 1.61051 * 1.25},
        GlobalBonusCase{"CriticalChance",
                        [](Bonuses& b) {
                            // Chance is a sum of points, 25.5 in all, unlike the factors used for
                            // damage.
                            b.dps.row4_col2 = 3;  // 6
                            b.gm.prestigeCritChance = 2;
                            b.gm.prestigeTempType2 = "critChance";
                            b.gm.prestigeTempLevel2 = 3;
                            b.gm.tournCritChance = 4;
                            b.gm.lbTitleArachnid = true;  // 5
                            b.gm.mapPerk3 = "critChance";
                            b.gm.techMapPerks = 1;  // 5 x 1.1
                        },
                        [](Bonuses& b) -> double { return b.bee.getCritChanceGlobalBonus(); }, 6 + 2 + 3 + 4 + 5 + 5.5},
        // ---- attack interval and range ----
        GlobalBonusCase{"AttackInterval",
                        [](Bonuses& b) {
                            // The result scales the time between attacks, so smaller is faster:
                            // the four reductions multiply to 0.6156 instead of adding up.
                            b.dps.row3_col2 = 5;  // x 0.9
                            b.gm.prestigeAttSpeed = 10;  // x 0.9
                            b.gm.prestigeTempType1 = "attSpeed";
                            b.gm.prestigeTempLevel1 = 5;  // x 0.95
                            b.gm.techAttSpeed = 20;       // x 0.8
                        },
                        [](Bonuses& b) -> double { return b.bee.getAttSpeedGlobalBonus(); }, 0.9 * 0.9 * 0.95 * 0.8},
        GlobalBonusCase{"Range",
                        [](Bonuses& b) {
                            // Range bonuses are added as fractions: 0.04 + 0.1 + 0.02 + 0.04 + 0.1
                            // = 0.3. Evolution takes part here without any commander or record
                            // level.
                            b.support.row3_col1 = 2;  // 0.04
                            b.bee.evolveLvl = 3;      // 0.1
                            b.gm.resRange = 1;        // 0.02
                            b.gm.techRange = 2;       // 0.04
                            b.gm.mapPerk1 = "range";  // 0.1
                        },
                        [](Bonuses& b) -> double { return b.bee.getRangeGlobalBonus(); }, 0.3},
        // The player's range setting scales the bonus part only: 5 x (1 + 0.3 x r).
        GlobalBonusCase{"RangeWithTheSettingAtZero",
                        [](Bonuses& b) {
                            b.gm.resRange = 15;
                            // At 0 the tower keeps its base range of 5 and loses just the bonus.
                            b.bee.rangeAdj = 0.0f;
                        },
                        [](Bonuses& b) -> double { return b.bee.getRange(false, b.bee.rangeAdj); }, 5.0},
        GlobalBonusCase{"RangeWithTheSettingAtHalf",
                        [](Bonuses& b) {
                            b.gm.resRange = 15;
                            // Half of the 0.3 bonus remains: 5 x 1.15 = 5.75. The setting is
                            // passed as an argument as well as stored on the tower, and both have
                            // to agree.
                            b.bee.rangeAdj = 0.5f;
                        },
                        [](Bonuses& b) -> double { return b.bee.getRange(false, b.bee.rangeAdj); }, 5.75},
        // ---- boss damage and the card decks ----
        GlobalBonusCase{"BossDamage",
                        [](Bonuses& b) {
                            // Two levels give 1.1 and four give 1.2; the two sources multiply to
                            // 1.32.
                            b.gm.resBossDmg = 2;
                            b.gm.techBossDmg = 4;
                        },
                        [](Bonuses& b) -> double { return b.bee.getBossDmgGlobalBonus(); }, 1.1 * 1.2},
        GlobalBonusCase{"CardsInDeck",
                        [](Bonuses& b) {
                            // Read from the manager and not from a tower, since decks belong to no
                            // single tower. The exotic commander's cell still counts: 1.1 x 1.2 x
                            // 1.2 x 1.25 = 1.98.
                            b.gm.artCardsInDeck = 1;
                            b.gm.techCardsInDeck = 1;
                            b.exotic.row5_col2 = 2;
                            b.gm.lbTitleCardPacks = true;
                        },
                        [](Bonuses& b) -> double { return b.towers.getCardsInDeckGlobalBonus(); }, 1.1 * 1.2 * 1.2 * 1.25},
        GlobalBonusCase{"RepeatCards",
                        [](Bonuses& b) {
                            // The levels 1, 2 and 3 all differ, so a source that is left out or
                            // counted twice changes the product of 1.716.
                            b.gm.artRepeatCards = 1;
                            b.gm.prestigeRepeatCards = 2;
                            b.gm.techRepeatCards = 3;
                        },
                        [](Bonuses& b) -> double { return b.towers.getRepeatCardsGlobalBonus(); }, 1.1 * 1.2 * 1.3},
        GlobalBonusCase{"MidRarityChance",
                        [](Bonuses& b) {
                            // The rarity chances are points and start from 0 rather than 1: these
                            // five levels give 10.
                            b.gm.resMidHeroChance = 2;
                            b.gm.techMidHeroChance = 3;
                        },
                        [](Bonuses& b) -> double { return b.towers.getMidRarityChanceGlobalBonus(); }, 10.0},
        GlobalBonusCase{"TopRarityChance",
                        [](Bonuses& b) {
                            // Six levels spread over prestige, tournament and gems add up to 12
                            // points, with no factor between the sources.
                            b.gm.prestigeTopHeroChance = 1;
                            b.gm.tournTopHeroChance = 2;
                            b.gm.gemTopHeroChance = 3;
                        },
                        [](Bonuses& b) -> double { return b.towers.getTopRarityChanceGlobalBonus(); }, 12.0}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
