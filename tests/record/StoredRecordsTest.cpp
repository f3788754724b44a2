// Stored records written by earlier builds must keep loading with the same values, and the
// readable form of a container must give back exactly the container it came from.
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "_scripts/battle/Commander.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/ExpandedContainer.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/SavedForm.h"
#include "tests/record/RecordValues.h"

namespace recordtest {
namespace {

std::string storedRecord(const std::string& name) {
    std::ifstream in(std::string(VORLANTH_TEST_DATA "/records/") + name, std::ios::binary);
    // The braces keep this from being parsed as a function declaration. A missing file gives an
    // empty text, which then fails when it is decoded. Line ends at the end of the file are cut
    // off next because the Base64 decoder refuses them.
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

// Decodes a stored record into a container, its record, tower 7 and the exotic commander.
struct Loaded {
    DataManager container;
    GameManager record;
    Tower tower7;
    Commander exotic;
    // The order matters: the container must be loaded first, since the record, the tower and the
    // commander are read from text fields that it fills. A constructor cannot use the fatal
    // assertions, so a failed decode is recorded and the members keep their initial values.
    explicit Loaded(const std::string& stored) {
        encoding::SavedFormError error;
        auto json = encoding::decodeSavedForm(stored, error);
        EXPECT_TRUE(json) << error.message();
        if (!json) return;
        EXPECT_TRUE(container.loadContainer(*json));
        EXPECT_TRUE(record.loadData(container.GameManagerData));
        EXPECT_TRUE(tower7.readSaved(container.Tower7Data));
        EXPECT_TRUE(exotic.readSaved(container.CommanderExoticData));
    }
};

TEST(StoredRecords, ANewGameRecordLoadsAsANewGame) {
    Loaded loaded(storedRecord("new-game.txt"));
    EXPECT_FALSE(loaded.container.doneTut);
    EXPECT_EQ(loaded.record.onWaveNum, 1);
    EXPECT_EQ(loaded.record.resGold, 5.0);
    EXPECT_EQ(loaded.tower7.level, 1);
    // Even a new game's container carries a text for each tower that towerData lists.
    for (const std::string* text : loaded.container.towerData()) EXPECT_FALSE(text->empty());
}

TEST(StoredRecords, APlayedRecordKeepsNamesExtremesAndLoadouts) {
    Loaded loaded(storedRecord("played-game.txt"));
    EXPECT_TRUE(loaded.container.doneTut);
    EXPECT_TRUE(loaded.container.hasV1);
    // The expected name is UTF-8: an e with diaeresis in two bytes, a space and a snowman in
    // three.
    EXPECT_EQ(loaded.record.playerName, "Zo\xc3\xab \xe2\x98\x83");
    // Close to the largest double, about 1.8e308, so the value must not pass through a narrower
    // type or be scaled up on its way.
    EXPECT_EQ(loaded.record.resGold, 1.5e308);
    EXPECT_EQ(loaded.record.onWaveNum, 1234);
    EXPECT_EQ(loaded.record.lbTitleDpsBoost, 3.5f);
    EXPECT_EQ(loaded.record.achTimePlayedValue, 86400);
    // The record is a JSON text inside the container's JSON, so the line break, the quotes and the
    // backslash are escaped twice and must be unescaped twice.
    EXPECT_EQ(loaded.record.map0Name2, "line1\nline \"two\" \\ end");
    EXPECT_EQ(loaded.tower7.level, 321);
    EXPECT_EQ(loaded.tower7.targetLoadoutMap2_3, "1,0,1");
    EXPECT_EQ(loaded.exotic.row7_col4, 5);
}

TEST(ExpandedContainer, ExpandingAndCollapsingGivesBackTheSameContainer) {
    DataManager container;
    GameManager record;
    // Distinct values matter for this comparison: two fields swapped on the way would go unnoticed
    // if they were equal.
    fillDistinct(record);
    container.GameManagerData = record.saveData();
    Tower tower;
    fillDistinct(tower);
    // Each tower field gets the same text, so checking one of them after the round trip stands for
    // the way they are all handled.
    for (std::string* text : container.towerData()) *text = tower.saveData();
    container.hasV8 = true;
    const std::string json = container.containerJson();

    std::string error;
    auto expanded = encoding::expandContainer(json, error);
    ASSERT_TRUE(expanded) << error;
    // The part is now a nested object, where the container had it as an escaped text.
    EXPECT_TRUE(nlohmann::json::parse(*expanded)["GameManagerData"].is_object());
    auto collapsed = encoding::collapseContainer(*expanded, error);
    ASSERT_TRUE(collapsed) << error;

    DataManager back;
    ASSERT_TRUE(back.loadContainer(*collapsed));
    GameManager backRecord;
    ASSERT_TRUE(backRecord.loadData(back.GameManagerData));
    // The comparison is of the values read back, not of the JSON texts, so it does not depend on
    // how the collapsed text is formatted.
    EXPECT_EQ(savedValues(backRecord), savedValues(record));
    Tower backTower;
    ASSERT_TRUE(backTower.readSaved(back.Tower39Data));
    EXPECT_EQ(savedValues(backTower), savedValues(tower));
    EXPECT_TRUE(back.hasV8);
    // A second expansion must equal the first, so repeated trips through the readable form do not
    // drift. Both sides are optional, and a failed expansion would compare unequal.
    EXPECT_EQ(encoding::expandContainer(*collapsed, error), expanded);
}

TEST(ExpandedContainer, BadEntriesNameWhatIsWrong) {
    std::string error;
    // The value has the right type, a text, but that text breaks off after "level":, so the fault
    // appears only when the part itself is parsed.
    EXPECT_FALSE(encoding::expandContainer(R"({"Tower3Data":"{\"level\":"})", error));
    EXPECT_EQ(error, "Tower3Data is not valid JSON");
    // An array is valid JSON but neither of the two shapes a part may have in the readable form.
    EXPECT_FALSE(encoding::collapseContainer(R"({"Tower3Data":[1]})", error));
    EXPECT_EQ(error, "Tower3Data must be an object or a text");
    EXPECT_FALSE(encoding::collapseContainer("[]", error));
    EXPECT_EQ(error, "the input is not a JSON object");
}

// An overflowing value must never make the whole record unreadable.
TEST(GameManagerRecordNumbers, NonFiniteValuesAreWrittenAsTheNearestFiniteOnes) {
    GameManager record;
    // JSON has no notation for infinities or NaN, so saveData must replace them before the text is
    // written.
    record.resGold = std::numeric_limits<double>::infinity();
    record.tankEnemyMaxHp = -std::numeric_limits<double>::infinity();
    record.baseEnemyHp = std::nan("");
    record.gameSpeed = std::numeric_limits<float>::infinity();
    record.settingsVolume = std::nanf("");
    GameManager read;
    ASSERT_TRUE(read.loadData(record.saveData()));
    EXPECT_EQ(read.resGold, std::numeric_limits<double>::max());
    EXPECT_EQ(read.tankEnemyMaxHp, std::numeric_limits<double>::lowest());
    // NaN has no nearest finite number, so zero takes its place.
    EXPECT_EQ(read.baseEnemyHp, 0.0);
    // The limit is that of the field's own type. The largest double would not fit into this float
    // when read back.
    EXPECT_EQ(read.gameSpeed, std::numeric_limits<float>::max());
    EXPECT_EQ(read.settingsVolume, 0.0f);
}

}  // namespace
}  // namespace recordtest
