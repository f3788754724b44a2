// The saved parts of towers and commanders that the container carries.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "_scripts/battle/Commander.h"
#include "_scripts/battle/Tower.h"
#include "tests/record/RecordValues.h"

namespace recordtest {
namespace {

std::vector<std::string> keysOf(const std::string& json) {
    std::vector<std::string> keys;
    // The ordered variant keeps the keys as they stand in the text. The plain nlohmann::json sorts
    // them, and the order could no longer be checked.
    const auto parsed = nlohmann::ordered_json::parse(json);
    for (const auto& [key, value] : parsed.items()) keys.push_back(key);
    return keys;
}

// prefix<m>_<n> for map m = 0..5 (outer) and loadout n = 1..8.
std::vector<std::string> series(const std::string& prefix) {
    std::vector<std::string> out;
    // The map number changes slowest: 0_1 to 0_8, then 1_1, up to 5_8, which makes 48 names.
    for (int m = 0; m <= 5; ++m)
        for (int n = 1; n <= 8; ++n) out.push_back(prefix + std::to_string(m) + "_" + std::to_string(n));
    return out;
}

TEST(TowerRecord, KeysInOrder) {
    std::vector<std::string> expected{"onPlaceNum", "cards", "cardsMilestoneLevel", "cardsMilestoneLastAmt",
                                      "cardsMilestoneNextReq", "level", "levelCost", "baseDps", "levelDps",
                                      "skillBossOnly1", "skillBossOnly2", "skillBossOnly3", "skillBossOnly4",
                                      "targetPriority", "targetFocusBosses", "targetSkillSupport", "statKills",
                                      "rangeAdj", "evolveLvl", "evolveCurrExp", "evolveNextExp"};
    for (const auto& k : series("targetLoadoutMap")) expected.push_back(k);
    expected.push_back("petActiveNum");
    // All five levels come before the five kill counts; the two are not interleaved by pet.
    for (const char* p : {"petLvl", "petKills"})
        for (int i = 1; i <= 5; ++i) expected.push_back(p + std::to_string(i));
    for (const auto& k : series("petLoadoutMap")) expected.push_back(k);
    // This checks the list above, not the tower: 21 single keys, 48 target loadouts, the active
    // pet, 10 pet values and 48 pet loadouts make 128.
    ASSERT_EQ(expected.size(), 128u);
    Tower tower;
    EXPECT_EQ(keysOf(tower.saveData()), expected);
}

TEST(CommanderRecord, KeysInOrder) {
    std::vector<std::string> expected{"onPlaceNum", "level", "progVal", "upgPoints", "row1_col1", "row2_col1",
                                      "row3_col1", "row3_col2", "row4_col1", "row4_col2"};
    // Rows 5 to 7 have four columns each, so 12 keys join the 10 written out above.
    for (int row = 5; row <= 7; ++row)
        for (int col = 1; col <= 4; ++col) expected.push_back("row" + std::to_string(row) + "_col" + std::to_string(col));
    ASSERT_EQ(expected.size(), 22u);
    Commander commander;
    EXPECT_EQ(keysOf(commander.saveData()), expected);
}

// A tower's or commander's reader of its saved fields alone is readSaved; its loadData also places
// it in a scene.
bool readSavedInto(Tower& tower, const std::string& text) { return tower.readSaved(text); }
// The two overloads give the template below one name for both types.
bool readSavedInto(Commander& commander, const std::string& text) { return commander.readSaved(text); }

// The assertion returns from this helper alone, so a test that calls it carries on after a
// failure.
template <class T>
void expectRoundTrip() {
    T written;
    fillDistinct(written);
    // A separate object receives the text, so a field that saveData leaves out keeps its initial
    // value and shows up as a difference.
    T read;
    ASSERT_TRUE(readSavedInto(read, written.saveData()));
    EXPECT_EQ(savedValues(read), savedValues(written));
}

// A record may lack keys, and a reader that reset the missing ones would wipe values already in
// place.
TEST(TowerRecord, RoundTripAndLoadingKeepsMissingKeys) {
    expectRoundTrip<Tower>();
    Tower tower;
    // The text below has no level, so this value must survive the read, while the two keys that
    // are present take effect.
    tower.level = 30;
    ASSERT_TRUE(tower.readSaved(R"({"cards":12,"targetLoadoutMap5_8":"1,2"})"));
    EXPECT_EQ(tower.level, 30);
    EXPECT_EQ(tower.cards, 12);
    EXPECT_EQ(tower.targetLoadoutMap5_8, "1,2");
}

TEST(CommanderRecord, RoundTrip) { expectRoundTrip<Commander>(); }

}  // namespace
}  // namespace recordtest
