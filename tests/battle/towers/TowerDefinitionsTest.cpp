// The tower definitions file: the shipped one meets the rules the formulas rely on, and every kind
// of fault is reported with the file, the tower and the field.
#include "_scripts/battle/TowerDefinitions.h"

#include <fstream>

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "_scripts/battle/SkillTitles.h"
#include "tests/battle/towers/SpoiledTowerData.h"

using ::testing::HasSubstr;

namespace {

// Loads the shipped tower file and pins the facts other code relies on, then spoils JSON copies of
// it to see that each fault is named. The roster's order, five towers per rarity and certain skill
// slots are checked by value. In between, the skill title table is probed with titles it must take
// and refuse. Fault cases go through shippedTowerJson, one edit and towerDataErrors, which returns
// an empty list when the loader accepts the data.
TEST(TowerDefinitionsTest, TheShippedFileHoldsTheRosterWithTheHardWiredSkills) {
    TowerDefinitions defs = TowerDefinitions::load(TowerDefinitions::shippedFile());
    ASSERT_EQ(defs.towers().size(), 40u);
    for (std::size_t i = 0; i < 40; ++i) {
        const TowerInfo& info = defs.towers()[i].info;
        EXPECT_EQ(info.towerId, TowerDefinitions::rosterOrder[i]);
        EXPECT_EQ(info.rarity, static_cast<int>(i / 5 + 1)) << info.towerId << ": five towers per rarity";
    }
    // Skill slots are what the enemy's skill intake reads by number.
    EXPECT_EQ(defs.get("bee").info.skillTitle1, "Pierce Shot I");
    EXPECT_EQ(defs.get("bomb").info.skillTitle3, "Restore I");
    EXPECT_EQ(defs.get("wolf").info.skillTitle3, "Drain II");
    EXPECT_EQ(defs.get("darkdragon").info.skillTitle2, "Explosive Shot III");
    EXPECT_EQ(defs.get("windmage").info.skillTitle4, "Restore II");
    EXPECT_EQ(defs.get("snake").info.skillTitle4, "Chance Aura III");
    // Splash works only for damage towers.
    for (const char* splash : {"skeleton", "wolf", "darkdragon"}) EXPECT_EQ(defs.get(splash).info.towerType, 1) << splash;
    EXPECT_EQ(defs.get("bee").startCards, 1);
    EXPECT_EQ(defs.get("bee").looks[2].towerName, "Ancient Bee");
}

TEST(SkillTitlesTest, KnowsNamesUpToTheirHighestTier) {
    for (const char* known : {"Slow IV", "Teleport III", "Execute I", "Hit-or-Miss II", "Stun IV", "Restore II"})
        EXPECT_TRUE(SkillTitles::isKnown(known)) << known;
    // Each title fails for its own reason: a tier above that skill's highest, no tier at all, a
    // tier no skill has, a name that merely starts like a known one, an empty text, and a
    // lower-case first letter. "Stun IV" is known while "Pierce Shot IV" is not, so the highest
    // tier depends on the skill.
    for (const char* unknown : {"Pierce Shot IV", "Slow", "Slow V", "Slowly I", "Gold Aura IV", "", "slow I"})
        EXPECT_FALSE(SkillTitles::isKnown(unknown)) << unknown;
}

struct FaultCase {
    const char* name;
    std::function<void(nlohmann::json&)> spoil;
    std::string expected;  // a part of one error line
};

class TowerDataFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(TowerDataFaultTest, NamesTheFileTheTowerAndTheField) {
    nlohmann::json data = shippedTowerJson();
    GetParam().spoil(data);
    const std::vector<std::string> errors = towerDataErrors(data);
    ASSERT_FALSE(errors.empty()) << "accepted";
    // Only one line has to contain the expected part; a fault may cause further errors, and their
    // number is left open. Every line must still name the file, which is checked next.
    EXPECT_THAT(joinedLines(errors), HasSubstr(GetParam().expected));
    for (const auto& line : errors) EXPECT_THAT(line, HasSubstr("data/towers.json: ")) << line;
}

// Counts from 0, one less than the entry number in the messages: index 1 is the bird, entry 2.
nlohmann::json& tower(nlohmann::json& data, std::size_t index) { return data["towers"][index]; }

// Rarity is index / 5 + 1, so indexes 10 to 14 are all the towers of rarity 3, and moving them to
// 4 leaves that rarity empty. Erasing index 39 leaves 39 towers. The NotJson value is dumped as a
// quoted string, which parses as JSON, so the error comes from the missing object and not from the
// parser.
INSTANTIATE_TEST_SUITE_P(
    Faults, TowerDataFaultTest,
    ::testing::Values(
        FaultCase{"TypeOutOfRange", [](auto& d) { tower(d, 1)["type"] = 5; },
                  "tower \"bird\" (entry 2): field \"type\": must be a whole number from 1 to 4, found 5"},
        FaultCase{"TypeNotWhole", [](auto& d) { tower(d, 1)["type"] = 1.5; }, "field \"type\""},
        FaultCase{"UnknownSkill", [](auto& d) { tower(d, 2)["skills"][1] = "Haste Aura IV"; },
                  "tower \"rabbit\" (entry 3): field \"skills[1]\": not a skill title the skill tables know: \"Haste Aura IV\""},
        FaultCase{"TooManySkills", [](auto& d) { tower(d, 39)["skills"].push_back("Slow I"); }, "field \"skills\""},
        FaultCase{"EmptyRarity", [](auto& d) { for (int i = 10; i < 15; ++i) tower(d, i)["rarity"] = 4; },
                  "no tower has rarity 3"},
        FaultCase{"RosterOrderBroken", [](auto& d) { std::swap(tower(d, 0), tower(d, 1)); },
                  "tower \"bee\" (entry 1): field \"id\": must be \"bee\""},
        FaultCase{"MissingTower", [](auto& d) { d["towers"].erase(39); }, "must list the 40 roster towers, found 39"},
        FaultCase{"NoIntervalAboveZero", [](auto& d) { tower(d, 4)["attSpeed"] = 0; }, "tower \"sunflower\" (entry 5): field \"attSpeed\""},
        FaultCase{"TwoLooks", [](auto& d) { tower(d, 5)["looks"].erase(2); }, "field \"looks\": must be a list of the 3"},
        FaultCase{"LookWithoutIcon", [](auto& d) { tower(d, 6)["looks"][1].erase("icon"); }, "field \"looks[1].icon\""},
        FaultCase{"Typo", [](auto& d) { tower(d, 7)["rarty"] = 2; }, "field \"rarty\": unknown field"},
        FaultCase{"NobodyOwned", [](auto& d) { tower(d, 0).erase("startCards"); }, "exactly one tower must have \"startCards\""},
        FaultCase{"NotJson", [](auto& d) { d = "x"; }, "must be an object whose \"towers\""}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// A file that cannot be opened and a text cut off in the middle both have to surface as
// TowerDataError, the type that towerDataErrors catches, and not as the JSON library's own
// exception.
TEST(TowerDefinitionsTest, AnUnreadableFileIsAnError) {
    EXPECT_THROW(TowerDefinitions::load("/nonexistent/towers.json"), TowerDataError);
    EXPECT_THROW(TowerDefinitions::fromText("{\"towers\": [", "t.json"), TowerDataError);
}

}  // namespace
