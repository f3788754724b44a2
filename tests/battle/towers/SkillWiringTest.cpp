// The check that every skill title of the tower data is applied by exactly one piece of code: broken
// copies of the shipped data, and broken copies of the wiring table, each named by its error.
#include "_scripts/battle/SkillWiring.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "_scripts/battle/TowerDefinitions.h"
#include "tests/battle/towers/SpoiledTowerData.h"

using ::testing::HasSubstr;

namespace {

// Checks that the shipped tower data and the skill wiring table agree, then breaks one side at a
// time and reads the errors. Data cases edit a JSON copy and send it through the loader; table
// cases edit a vector copy of the rows and call SkillWiring::check directly. Every case starts
// from a fresh copy, so no fault leaks into the next. The index used here counts from 0 while
// messages count entries from 1: index 38 is the scorpion, entry 39. The result is a reference, so
// edits land in `data` itself.
nlohmann::json& skills(nlohmann::json& data, std::size_t index) { return data["towers"][index]["skills"]; }


TEST(SkillWiringTest, TheShippedDataAndTheTableAgree) {
    const TowerDefinitions defs = TowerDefinitions::load(TowerDefinitions::shippedFile());
    std::vector<std::string> errors;
    SkillWiring::check(defs.towers(), SkillWiring::table(), "towers.json", errors);
    EXPECT_TRUE(errors.empty()) << joinedLines(errors);
    // One row for every title of the data.
    std::size_t titles = 0;
    // An empty title means an unused slot and is not counted. The count complements the check
    // above: a table with fewer or more rows than there are titles fails here on its own.
    for (const auto& t : defs.towers())
        for (const std::string* title : {&t.info.skillTitle1, &t.info.skillTitle2, &t.info.skillTitle3, &t.info.skillTitle4})
            titles += title->empty() ? 0 : 1;
    EXPECT_EQ(SkillWiring::table().size(), titles);
}

struct DataFault {
    const char* name;
    std::function<void(nlohmann::json&)> spoil;
    // The number of parts matters too, because the test expects as many error lines as there are
    // parts. Swapping two titles breaks two slots and so lists two parts; the other faults list
    // one.
    std::vector<std::string> expected;  // each a part of one error line
};
void PrintTo(const DataFault& c, std::ostream* os) { *os << c.name; }

class BrokenTowerDataTest : public ::testing::TestWithParam<DataFault> {};

TEST_P(BrokenTowerDataTest, TheLoaderNamesTheTowerTheSlotAndTheTitle) {
    nlohmann::json data = shippedTowerJson();
    GetParam().spoil(data);
    const std::vector<std::string> errors = towerDataErrors(data);
    // Stops here when the loader takes the spoiled data, so the failure reads "accepted" rather
    // than a list of missing parts.
    ASSERT_FALSE(errors.empty()) << "accepted";
    for (const std::string& part : GetParam().expected) EXPECT_THAT(joinedLines(errors), HasSubstr(part));
    EXPECT_EQ(errors.size(), GetParam().expected.size()) << joinedLines(errors);
}

// Positions in the JSON start at 0 and wiring slots at 1, so the message's skills[0] is slot 1.
// The faults cover both directions of a mismatch: a row whose title is different or gone, and a
// title that has no row, such as the "Slow I" appended to the bee.
INSTANTIATE_TEST_SUITE_P(
    Data, BrokenTowerDataTest,
    ::testing::Values(
        DataFault{"TitleMovedToAnotherSlot",
                  [](auto& d) { std::swap(skills(d, 0)[0], skills(d, 0)[1]); },
                  {"data/towers.json: tower \"bee\" (entry 1): field \"skills[0]\": \"Berserk I\" is not the skill the "
                   "code applies here, \"Pierce Shot I\"",
                   "tower \"bee\" (entry 1): field \"skills[1]\": \"Pierce Shot I\" is not the skill the code applies "
                   "here, \"Berserk I\""}},
        DataFault{"TierChanged", [](auto& d) { skills(d, 38)[2] = "Stun III"; },
                  {"tower \"scorpion\" (entry 39): field \"skills[2]\": \"Stun III\" is not the skill the code applies "
                   "here, \"Stun IV\""}},
        DataFault{"TitleRemoved", [](auto& d) { skills(d, 19).erase(2); },
                  {"tower \"bomb\" (entry 20): field \"skills[2]\": the code applies \"Restore I\" here, but the tower "
                   "has no skill in this slot"}},
        DataFault{"TitleNoCodeApplies", [](auto& d) { skills(d, 0).push_back("Slow I"); },
                  {"tower \"bee\" (entry 1): field \"skills[2]\": \"Slow I\": no code applies this skill to this "
                   "tower in this slot"}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

struct TableFault {
    const char* name;
    // Takes the rows by reference and may change, copy or add some; the tower data stays as
    // shipped.
    std::function<void(std::vector<SkillWire>&)> spoil;
    std::string expected;
};
void PrintTo(const TableFault& c, std::ostream* os) { *os << c.name; }

class BrokenWiringTest : public ::testing::TestWithParam<TableFault> {};

// The pair of tower and slot must exist in `wiring`, because the search result is dereferenced
// without a test for the end. Slots count from 1. The reference points into the vector, so a
// push_back may invalidate it; fetch the row again after adding one.
SkillWire& row(std::vector<SkillWire>& wiring, std::string_view tower, int slot) {
    return *std::find_if(wiring.begin(), wiring.end(),
                         [&](const SkillWire& w) { return w.tower == tower && w.slot == slot; });
}

TEST_P(BrokenWiringTest, TheCheckNamesTheTowerTheSlotAndWhatIsWrong) {
    const TowerDefinitions defs = TowerDefinitions::load(TowerDefinitions::shippedFile());
    // The copy lets spoil edit rows without touching the table that the other tests read.
    std::vector<SkillWire> wiring(SkillWiring::table().begin(), SkillWiring::table().end());
    GetParam().spoil(wiring);
    std::vector<std::string> errors;
    SkillWiring::check(defs.towers(), wiring, "data/towers.json", errors);
    // Exactly one error is required, so a fault must not set off a second complaint about the same
    // row. The assertion also guards errors[0] below.
    ASSERT_EQ(errors.size(), 1u) << joinedLines(errors);
    EXPECT_THAT(errors[0], HasSubstr(GetParam().expected));
}

// The amount cases change one number or unit each. The mushroom's 0.04 misses its tier value of
// 0.03. The skeleton's amounts[1] is the high bound, so 2.5 against 2 is reported as such. The
// dog's amount of 1 is in chance points, worth 0.01; read as a fraction it stays 1, a hundred
// times the tier value. The mole's Teleport has no tier values, so giving its row a unit that
// carries an amount is itself the error.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenWiringTest,
    ::testing::Values(
        TableFault{"DuplicateClaim", [](auto& w) { w.push_back(row(w, "worm", 2)); },
                   "tower \"worm\" (entry 24): field \"skills[1]\": \"Stun II\" is applied by 2 rows of the skill "
                   "wiring; exactly one must apply it"},
        TableFault{"ActiveTitleOnAPassivePath",
                   [](auto& w) {
                       row(w, "bee", 1).path = SkillPath::PassiveDamage;
                       row(w, "bee", 1).reach = SkillReach::Aura;
                   },
                   "tower \"bee\" (entry 1): field \"skills[0]\": \"Pierce Shot I\": it fires every 15 s, but "
                   "the code applies it outside the skill intake: it would fire with no effect"},
        TableFault{"PassiveTitleOnTheIntake",
                   [](auto& w) {
                       row(w, "skeleton", 2).path = SkillPath::Intake;
                       row(w, "skeleton", 2).effect = SkillEffect::Explosive;
                   },
                   "tower \"skeleton\" (entry 11): field \"skills[1]\": \"Splash I\": it is a passive skill that "
                   "never fires, but the code applies it in the skill intake"},
        TableFault{"AmountOffItsTier", [](auto& w) { row(w, "mushroom", 2).amounts[0] = 0.04; },
                   "tower \"mushroom\" (entry 9): field \"skills[1]\": \"Poison I\": the code applies it with 0.04, "
                   "the tier value is 0.03"},
        TableFault{"HighBoundOffItsTier", [](auto& w) { row(w, "skeleton", 1).amounts[1] = 2.5; },
                   "\"Hit-or-Miss I\": the code applies it with a high bound of 2.5, the tier value is 2"},
        TableFault{"ChancePointsReadAsAFraction",
                   [](auto& w) { row(w, "dog", 3).unit = AmountUnit::Fraction; },
                   "\"Energy Aura I\": the code applies it with 1, the tier value is 0.01"},
        TableFault{"AnAmountForTeleport",
                   [](auto& w) { row(w, "mole", 1).unit = AmountUnit::Same; },
                   "\"Teleport I\": the code applies it with an amount, but the skill has no tier values"},
        TableFault{"RowForNoRosterTower",
                   [](auto& w) {
                       // The bee's own row stays in place and only the added copy is renamed, so
                       // the bee's slot is still claimed once and the unknown "wasp" is the single
                       // error. Passing push_back an element of the same vector is allowed, even
                       // when it has to grow.
                       w.push_back(row(w, "bee", 1));
                       w.back().tower = "wasp";
                   },
                   "data/towers.json: the skill wiring applies \"Pierce Shot I\" to \"wasp\" slot 1, which is no "
                   "roster tower's skill slot"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
