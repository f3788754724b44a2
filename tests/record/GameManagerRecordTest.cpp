// The game record's saved part: the key list, the round trip, and what loading leaves alone.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "_scripts/record/GameManager.h"
#include "engine/core/Engine.h"
#include "tests/record/RecordValues.h"

// Reads values that loading must leave alone and that the saved list does not cover, so
// savedValues cannot show them.
struct GameManagerProbe {
    static int lastDayNum(const GameManager& g) { return g.lastDayNum; }
    static int getTitleDataTimer(const GameManager& g) { return g.getTitleDataTimer; }
    static float updateLeaderboardsTimer(const GameManager& g) { return g.updateLeaderboardsTimer; }
};

namespace recordtest {
namespace {

// Skips blank lines. A file that cannot be opened gives an empty list and no error, so callers
// check the number of lines before using them.
std::vector<std::string> readLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

// Uses ordered_json because it keeps the keys in the order of the text; the plain json type sorts
// them, which would hide a change in the saved order.
std::vector<std::string> keysOf(const std::string& json) {
    std::vector<std::string> keys;
    const auto parsed = nlohmann::ordered_json::parse(json);
    for (const auto& [key, value] : parsed.items()) keys.push_back(key);
    return keys;
}

// The saved keys in order, and the run values, as listed group by group for the record.
TEST(GameManagerRecord, WritesExactlyTheSavedKeysInDeclarationOrder) {
    const auto golden = readLines(VORLANTH_TEST_DATA "/records/gamemanager-saved-keys.txt");
    // Stops here if the key list is missing or incomplete, before the long comparison. A newly
    // saved field needs its line in the file and a new count.
    ASSERT_EQ(golden.size(), 693u);
    GameManager record;
    EXPECT_EQ(keysOf(record.saveData()), golden);
}

TEST(GameManagerRecord, WritesNoWhiteSpaceAndPlainNumbers) {
    GameManager record;
    record.onWaveNum = 250;
    record.resGold = 12.5;
    std::string json = record.saveData();
    // Covers the string values too, so it also relies on a new record holding no text with a space
    // in it.
    EXPECT_EQ(json.find_first_of(" \n\t"), std::string::npos);
    // Matching only at position 0 makes this a check of how the text starts, which fixes the first
    // three keys and their order.
    EXPECT_EQ(json.rfind("{\"onMapNum\":0,\"mapNumSelected\":0,\"mapPerk1\":\"\",", 0), 0u);
    EXPECT_NE(json.find(",\"onWaveNum\":250,"), std::string::npos);
    EXPECT_NE(json.find(",\"resGold\":12.5,"), std::string::npos);
}

TEST(GameManagerRecord, EverySavedFieldComesBackExactly) {
    GameManager written;
    fillDistinct(written);
    std::string json = written.saveData();
    EXPECT_EQ(json.find_first_of("\x80\xff"), std::string::npos) << "the text must be pure ASCII";

    // Reads into a new record, so a field that was not saved keeps its starting value and differs
    // from the filled one.
    GameManager read;
    ASSERT_TRUE(read.loadData(json));
    auto expected = savedValues(written), actual = savedValues(read);
    // The loop below indexes both lists by the same position, so their sizes have to agree first.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(actual[i], expected[i]) << expected[i].key;
}

TEST(GameManagerRecord, RunValuesAreNeitherWrittenNorRead) {
    const auto runKeys = readLines(VORLANTH_TEST_DATA "/records/gamemanager-run-keys.txt");
    ASSERT_EQ(runKeys.size(), 32u);
    GameManager record;
    record.baseKillGold = 5.0;
    record.gameIsPaused = true;
    record.spellDpsActiveTime = 2.0f;
    record.tournStatus = 3;
    record.spell7Wave = 12;
    std::string json = record.saveData();
    // The quotes and the colon make this match a whole key, so a longer key that contains the same
    // name does not count.
    for (const auto& key : runKeys) EXPECT_EQ(json.find("\"" + key + "\":"), std::string::npos) << key;

    GameManager fresh;
    // Run values in the text are passed over without an error: loading succeeds, yet each field
    // checked below keeps its starting value.
    ASSERT_TRUE(fresh.loadData(R"({"gameIsPaused":true,"baseKillGold":5,"tournStatus":4,"spell1Wave":9,)"
                               R"("spellFreezeActiveTime":1.5,"tournCurrDate":"1/1/2026","lastDayNum":5,)"
                               R"("getTitleDataTimer":1,"updateLeaderboardsTimer":2})"));
    EXPECT_FALSE(fresh.gameIsPaused);
    EXPECT_EQ(fresh.baseKillGold, 0.0);
    EXPECT_EQ(fresh.tournStatus, 0);
    EXPECT_EQ(fresh.spell1Wave, 0);
    EXPECT_EQ(fresh.spellFreezeActiveTime, 0.0f);
    EXPECT_EQ(fresh.tournCurrDate, "");
    // Private timers keep their construction values: the first server-time answer is a new day.
    EXPECT_EQ(GameManagerProbe::lastDayNum(fresh), 99);
    EXPECT_EQ(GameManagerProbe::getTitleDataTimer(fresh), 10);
    EXPECT_EQ(GameManagerProbe::updateLeaderboardsTimer(fresh), 999.0f);
}

TEST(GameManagerRecord, LoadingKeepsWhatTheTextDoesNotCarry) {
    GameManager record;
    record.onWaveNum = 77;
    record.resGems = 40;
    // Carries a known key, an unknown one and one of the wrong type. Only the first changes the
    // record, and the other two do not make loading fail.
    ASSERT_TRUE(record.loadData(R"({"resGems":41,"someFutureField":true,"resEnergy":"not a number"})"));
    EXPECT_EQ(record.onWaveNum, 77) << "a missing key keeps the value";
    EXPECT_EQ(record.resGems, 41);
    EXPECT_EQ(record.resEnergy, GameManager().resEnergy) << "a value of the wrong type is skipped";

    EXPECT_TRUE(record.loadData("")) << "an empty text changes nothing";
    EXPECT_EQ(record.resGems, 41);

    std::string error;
    // The closing brace is missing. The resGems value of 1 comes before the break but must not be
    // applied, so a damaged text leaves the record at 41.
    EXPECT_FALSE(record.loadData("{\"resGems\":1", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(record.resGems, 41);
}

TEST(GameManagerRecord, ConstructionDefaultsAndANewGameThatCanBePlayed) {
    GameManager record;
    EXPECT_EQ(record.tournBestPlace, 999999);
    EXPECT_EQ(record.towersBuyMultSetting, 1);
    // Compares addresses: the record must point to the shared culture object, not to an equal
    // copy.
    EXPECT_EQ(record.enUS, &platform::Culture::enUS());
    // Only lower bounds are checked for the wave and the enemy health, so their starting values
    // can be tuned without touching this test.
    EXPECT_GE(record.onWaveNum, 1);
    EXPECT_GT(record.baseEnemyHp, 0.0);
    EXPECT_EQ(record.resGold, 5.0);
    EXPECT_EQ(record.lastPlayTime, "");
    EXPECT_EQ(record.misTitle1, "");
    EXPECT_TRUE(record.settingsMusic && record.settingsSounds && record.settingsParticleEffects);
    EXPECT_EQ(record.settingsFps, 0);

    // A saved best place replaces the construction value; a record without it keeps 999999.
    ASSERT_TRUE(record.loadData(R"({"tournBestPlace":3})"));
    EXPECT_EQ(record.tournBestPlace, 3);
}

TEST(GameManagerRecord, TheLatestRecordIsPublished) {
    engine::Engine eng;
    auto& first = eng.activeScene().createObject("record1").addComponent<GameManager>();
    // Checked before the second record exists, to show that adding the component publishes it at
    // once, without a frame being run.
    EXPECT_EQ(GameManager::Instance, &first);
    auto& second = eng.activeScene().createObject("record2").addComponent<GameManager>();
    EXPECT_EQ(GameManager::Instance, &second);
}

}  // namespace
}  // namespace recordtest
