// Skill power and the skill descriptions it scales: the evolution term and its stop, the support
// commander's bonus for support towers of every kind, the snake's aura on the snake, and the
// description of every layout with its edge cases.
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "_scripts/battle/TowerManager.h"
#include "tests/battle/towers/TowerBoard.h"

namespace {

using SkillPowerTest = TowerBoard;

TEST_F(SkillPowerTest, EvolutionAddsATenthALevelUpToOne) {
    Tower& bee = load("bee");
    // The first element names std::pair because the bare braces after it give the list no type to
    // deduce. Evolution 11 is where the tenths first reach the stop; 15 would give 2.4 without it,
    // so the last two pairs check the limit itself and a value beyond it.
    for (const auto& [evolution, power] : {std::pair{1, 1.0f}, {6, 1.5f}, {11, 2.0f}, {15, 2.0f}}) {
        bee.evolveLvl = evolution;
        EXPECT_FLOAT_EQ(bee.getSkillBonusAmt("null"), power) << "evolution " << evolution;
    }
}

TEST_F(SkillPowerTest, TheSupportCommanderRaisesSupportTowersForEveryKind) {
    Commander& support = placedCommander(towers->commanderSupport, 2, "commanderSupport");
    // Five points in this cell make 1.0 into 1.1 for the rabbit. The bee, read under the same
    // commander, has to stay at 1.0 for each kind, which shows that the tower's type decides and
    // not the kind of skill.
    support.row7_col1 = 5;  // + 0.1 for support towers
    Tower& rabbit = load("rabbit");
    Tower& bee = load("bee");
    for (const char* kind : {"null", "aura", "combo", "mastery", "weaken", "assassinate"}) {
        EXPECT_FLOAT_EQ(rabbit.getSkillBonusAmt(kind), 1.1f) << kind;
        EXPECT_FLOAT_EQ(bee.getSkillBonusAmt(kind), 1.0f) << kind << ": a damage tower";
    }
}

TEST_F(SkillPowerTest, TheSnakesAuraReachesTheSnake) {
    // The snake has to stand on the map to have passive values, so this goes through loadBoard and
    // its final recalculation instead of load. It is the only tower placed, so the values below
    // can come only from its own auras. Chance is counted in points (8.0), the other three as
    // fractions.
    loadBoard({{"snake", 1}});
    Tower& snake = tower("snake");
    EXPECT_FLOAT_EQ(snake.passiveGetDps(), 0.5f);
    EXPECT_FLOAT_EQ(snake.passiveGetAttSpeed(), 0.08f);
    EXPECT_FLOAT_EQ(snake.passiveGetCritDmg(), 0.5f);
    EXPECT_FLOAT_EQ(snake.passiveGetCritChance(), 8.0f);
}

struct DescriptionCase {
    const char* name;
    const char* towerId;
    int skillNum;
    const char* title;  // replaces the tower's title of that slot; null keeps it
    int evolution;      // skill power 1 + 0.1 x (evolution - 1), at most 2
    int globalPower;    // the support commander's row1_col1: + 0.25 each, every tower
    std::string expected;
    // Last and defaulted, so rows that need no aura power can leave it out; only the rabbit's row
    // sets it.
    int auraPower = 0;  // the support commander's row5_col2: + 0.05 each, aura skills only
};
// GoogleTest finds this by argument-dependent lookup and prints the case name on a failure instead
// of the bytes of the struct.
void PrintTo(const DescriptionCase& c, std::ostream* os) { *os << c.name; }

class SkillDescriptionTest : public TowerBoard, public ::testing::WithParamInterface<DescriptionCase> {};

TEST_P(SkillDescriptionTest, WritesTheScaledTierValueBetweenTheTexts) {
    const DescriptionCase& c = GetParam();
    // The commander is placed for each row, even with both powers at 0, so every description is
    // computed with the same board and only the row's numbers differ.
    Commander& support = placedCommander(towers->commanderSupport, 2, "commanderSupport");
    support.row1_col1 = c.globalPower;
    support.row5_col2 = c.auraPower;
    Tower& t = load(c.towerId);
    t.evolveLvl = c.evolution;
    std::string* titles[] = {&t.towerInfo.skillTitle1, &t.towerInfo.skillTitle2, &t.towerInfo.skillTitle3,
                             &t.towerInfo.skillTitle4};
    // A row that gives a title must use a skill number from 1 to 4, since the number less one
    // indexes the array. The rows for skills 0 and 5 keep the title null, so they skip this line
    // and test only how getSkillDesc handles the number.
    if (c.title != nullptr) *titles[c.skillNum - 1] = c.title;
    EXPECT_EQ(TowerManager::getSkillDesc(t, c.skillNum), c.expected);
}

// Evolution 6 gives power 1.5, which turns a slow of 50% into 75%, a stun of 6 s into 9 and a high
// bound of 250% into 375%, while the low bound stays at 35%. The rabbit's aura power of 2 adds
// 0.1, so 15% reads 16.5%. A known name without a valid tier still gets its sentence with 0%, but
// Teleport without a tier, an unknown name, an empty slot and a number outside 1 to 4 give an
// empty text.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkillDescriptionTest,
    ::testing::Values(
        // 250 x 1.1f is exactly 275 in single precision; in double it would read "275.0".
        DescriptionCase{"PierceShotIAtPower1_1", "bee", 1, nullptr, 2, 0,
                        "This attack deals <b><color=yellow>275%</color></b> damage to the enemy."},
        DescriptionCase{"SplashIIICappedAt100", "darkdragon", 4, nullptr, 11, 2,
                        "This tower deals <b><color=yellow>100%</color></b> splash damage to all nearby enemies."},
        DescriptionCase{"SlowIV", "icemage", 2, nullptr, 6, 0,
                        "This attack slows all nearby enemies' movement speed by <b><color=yellow>75%</color></b> for "
                        "<b>5</b> seconds."},
        DescriptionCase{"PierceShotIVHasNoValue", "bee", 1, "Pierce Shot IV", 1, 0,
                        "This attack deals <b><color=yellow>0%</color></b> damage to the enemy."},
        DescriptionCase{"StunIVShowsTheScorpionsSixSeconds", "scorpion", 3, nullptr, 6, 0,
                        "This attack stuns the enemy in place for <b><color=yellow>9</color></b> seconds."},
        DescriptionCase{"HitOrMissScalesOnlyTheHighBound", "ballbot", 3, nullptr, 6, 0,
                        "This tower's attacks randomly deal between <b><color=yellow>35%</color></b> and "
                        "<b><color=yellow>375%</color></b> damage."},
        DescriptionCase{"EnergySourceRounded", "ghost", 1, nullptr, 6, 0,
                        "This attack marks the enemy to give <b><color=yellow>+1.5</color></b> (rounded to "
                        "<b><color=yellow>2</color></b>) energy when killed."},
        DescriptionCase{"EnergySourceWhole", "soul", 2, nullptr, 1, 0,
                        "This attack marks the enemy to give <b><color=yellow>+2</color></b> energy when killed."},
        DescriptionCase{"AnAuraIsScaledByAuraPower", "rabbit", 1, nullptr, 1, 0,
                        "All towers within range gain <b><color=yellow>+16.5%</color></b> damage.", 2},
        DescriptionCase{"TeleportII", "oneeyebot", 1, nullptr, 1, 0,
                        "This attack will teleport the enemy back to the entrance (medium cooldown)."},
        DescriptionCase{"TitleWithoutTier", "bee", 1, "Pierce Shot", 1, 0,
                        "This attack deals <b><color=yellow>0%</color></b> damage to the enemy."},
        DescriptionCase{"TeleportWithoutTier", "mole", 1, "Teleport", 1, 0, ""},
        DescriptionCase{"TitleNamingNoSkill", "bee", 1, "Sting I", 1, 0, ""},
        DescriptionCase{"EmptySlot", "bee", 3, nullptr, 1, 0, ""},
        DescriptionCase{"SkillZero", "bee", 0, nullptr, 1, 0, ""},
        DescriptionCase{"SkillFive", "bee", 5, nullptr, 1, 0, ""}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
