// Every stored number of the record, the towers and the commanders set in turn to an extreme value
// (and every text to junk), loaded from the device and played for a few seconds: the game must load,
// keep running, and keep each stored number inside the range the loading repairs it to. Under the
// sanitizer build (VORLANTH_SANITIZE) every field runs and any integer overflow ends the program;
// the ordinary build runs every seventh field unless VORLANTH_FULL_SWEEP=1 is set.
// VORLANTH_SWEEP_SECONDS sets the play time.
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "_scripts/battle/Commander.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerDefinitions.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/SavedForm.h"
#include "_scripts/record/StoredValueRepairs.h"
#include "engine/core/Log.h"
#include "tests/support/BattleHarness.h"

namespace {

using Table = StoredValueRepairs::Table;
using StoredValue = std::variant<int, float, double, std::string>;

struct Field {
    Table table;
    std::string name;
    std::vector<StoredValue> extremes;
};

const char* tableName(Table table) {
    switch (table) {
        case Table::Record: return "record";
        case Table::Tower: return "tower";
        case Table::Commander: return "commander";
    }
    return "?";
}

// Junk for the texts: broken UTF-8, control characters, rich-text tags, separators of the list
// fields and numbers no int holds.
const std::string kJunk = "\xff\xfe\x01<b><color=#zz>{\"a\":[,]}\\\t,,;-2147483649,99999999999,x," +
                          std::string(300, '9');

// The fields of one saved class in declaration order, each with the values it is swept through.
struct FieldLister {
    Table table;
    std::vector<Field>& out;
    void operator()(std::string_view key, int&) { out.push_back({table, std::string(key), {INT_MAX, INT_MIN, -1}}); }
    void operator()(std::string_view key, float&) {
        out.push_back({table, std::string(key), {FLT_MAX, -FLT_MAX, -1.0f}});
    }
    void operator()(std::string_view key, double&) {
        out.push_back({table, std::string(key), {1e308, -1e308, -1.0}});
    }
    void operator()(std::string_view, bool&) {}
    void operator()(std::string_view key, std::string&) { out.push_back({table, std::string(key), {kJunk}}); }
};

const std::vector<Field>& allFields() {
    static const std::vector<Field> fields = [] {
        std::vector<Field> out;
        GameManager record;
        FieldLister recordFields{Table::Record, out};
        record.visitSaved(recordFields);
        Tower tower;
        FieldLister towerFields{Table::Tower, out};
        tower.visitSaved(towerFields);
        Commander commander;
        FieldLister commanderFields{Table::Commander, out};
        commander.visitSaved(commanderFields);
        return out;
    }();
    return fields;
}

// Sets the named field of a saved object to the value.
struct FieldSetter {
    std::string_view name;
    const StoredValue& value;
    template <class T>
    void operator()(std::string_view key, T& field) {
        if (key != name) return;
        if constexpr (!std::is_same_v<T, bool>)
            if (const T* v = std::get_if<T>(&value)) field = *v;
    }
};

template <class Saved>
void setField(Saved& saved, const Field& field, const StoredValue& value) {
    FieldSetter setter{field.name, value};
    saved.visitSaved(setter);
}

// A player past the tutorial with every one-time upgrade still to run except the one that resets
// the base damage (so a swept base damage stays) and three strong towers on the first map, so that
// a few seconds see kills, payouts and a completed wave. The damage commander stands on the first
// commander slot, so its swept fields count in the formulas.
std::string sweptContainer(const Field& field, const StoredValue& value) {
    nlohmann::ordered_json container{{"doneTut", true}, {"hasV1", false}, {"hasV2", false}, {"hasV3", false},
                                     {"hasV4", false},  {"hasV5", true},  {"hasV8", false}};
    GameManager record;
    record.baseEnemyHp = record.baseHpAtStage = 5.0;
    record.gemGameSpeed = 40;  // four times the speed: a wave or two within the play time
    if (field.table == Table::Record) setField(record, field, value);
    container["GameManagerData"] = record.saveData();

    const auto& roster = TowerDefinitions::rosterOrder;
    for (std::size_t k = 0; k < roster.size(); ++k) {
        Tower tower;
        tower.evolveLvl = 1;  // a tower loaded before, so its stored level and costs stay
        tower.baseDps = tower.levelDps = 1000.0;
        tower.evolveNextExp = 2000.0;
        if (roster[k] == "bee") tower.onPlaceNum = 3;
        if (roster[k] == "bird") tower.onPlaceNum = 5;
        if (roster[k] == "spider") tower.onPlaceNum = 7;
        if (field.table == Table::Tower) setField(tower, field, value);
        container["Tower" + std::to_string(k) + "Data"] = tower.saveData();
    }
    const char* commanderKeys[] = {"CommanderDpsData", "CommanderSupportData", "CommanderDebuffData",
                                   "CommanderSpecialData", "CommanderExoticData"};
    for (const char* key : commanderKeys) {
        Commander commander;
        if (std::string_view(key) == "CommanderDpsData") commander.onPlaceNum = 11;
        commander.level = 3;
        if (field.table == Table::Commander) setField(commander, field, value);
        container[key] = commander.saveData();
    }
    return encoding::encodeSavedForm(container.dump());
}

std::string shown(const StoredValue& value) {
    std::ostringstream out;
    std::visit([&](const auto& v) {
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) out << "junk text";
        else out << v;
    }, value);
    return out.str();
}

// Every stored number that left its repaired range while playing, as "owner field = value".
struct RangeCheck {
    Table table;
    std::string owner;
    std::vector<std::string>& faults;
    template <class T>
    void operator()(std::string_view key, const T& v) {
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            const StoredValueRepairs::Range range = StoredValueRepairs::rangeOf(table, key);
            const double d = static_cast<double>(v);
            if (std::isnan(d) || d < range.lowest || d > range.highest)
                faults.push_back(owner + " " + std::string(key) + " = " + std::to_string(d));
        }
    }
};

std::vector<std::string> valuesOutOfRange(BattleHarness& h) {
    std::vector<std::string> faults;
    RangeCheck record{Table::Record, "record", faults};
    h.gm().visitSaved(record);
    for (Tower* tower : h.towers().allTowers) {
        RangeCheck check{Table::Tower, "tower " + tower->towerInfo.towerId, faults};
        tower->visitSaved(check);
    }
    for (Commander* commander : {h.towers().commanderDps, h.towers().commanderSupport, h.towers().commanderDebuff,
                                 h.towers().commanderSpecial, h.towers().commanderExotic}) {
        RangeCheck check{Table::Commander, "commander", faults};
        if (commander) commander->visitSaved(check);
    }
    return faults;
}

// Four seconds by default; VORLANTH_SWEEP_SECONDS plays longer, for a deeper look.
float playSeconds() {
    const char* seconds = std::getenv("VORLANTH_SWEEP_SECONDS");
    return seconds != nullptr && std::atof(seconds) > 0.0 ? static_cast<float>(std::atof(seconds)) : 4.0f;
}
constexpr float kStep = 1.0f / 30.0f;

// Loads the swept record into h and plays it; the failures found, empty when it held.
std::vector<std::string> playSwept(BattleHarness& h, const Field& field, const StoredValue& value) {
    std::vector<std::string> failures;
    const std::string what = std::string(tableName(field.table)) + " " + field.name + " = " + shown(value) + ": ";
    h.data().preferences->setString(DataManager::kUserDataKey, sweptContainer(field, value));
    // The engine logs a callback that throws and goes on; for the sweep any such line is a fault,
    // since no stored value may make a component throw.
    std::vector<std::string> thrown;
    engine::Log::Sink previous;
    previous = engine::Log::setSink([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error && text.find(" threw: ") != std::string_view::npos)
            thrown.emplace_back(text);
        if (previous) previous(level, text);
    });
    h.frame(kStep);
    if (!h.data().gameIsLoaded) failures.push_back(what + "the game did not load");
    for (float t = 0.0f, end = playSeconds(); t < end; t += kStep) h.frame(kStep);
    if (!h.data().gameIsLoaded) failures.push_back(what + "the game stopped");
    engine::Log::setSink(std::move(previous));
    for (const std::string& line : thrown) failures.push_back(what + line);
    for (const std::string& fault : valuesOutOfRange(h)) failures.push_back(what + "out of range after play: " + fault);
    return failures;
}

bool fullSweep() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#else
    const char* all = std::getenv("VORLANTH_FULL_SWEEP");
    return all != nullptr && std::string(all) == "1";
#endif
}

// The fields run in shards, so that ctest can spread them over its jobs.
constexpr int kShards = 24;
constexpr int kSampleEvery = 7;

class StoredValueSweep : public ::testing::TestWithParam<int> {};

TEST_P(StoredValueSweep, ExtremeStoredValuesLoadAndPlayWithinRange) {
    const int shard = GetParam();
    const auto& fields = allFields();
    ASSERT_GT(fields.size(), static_cast<std::size_t>(kShards));
    const bool full = fullSweep();
    int played = 0;
    for (std::size_t i = static_cast<std::size_t>(shard); i < fields.size(); i += kShards) {
        if (!full && (i / kShards) % kSampleEvery != 0) continue;
        for (const StoredValue& value : fields[i].extremes) {
            BattleHarness h;
            for (const std::string& failure : playSwept(h, fields[i], value)) ADD_FAILURE() << failure;
            ++played;
        }
    }
    RecordProperty("cases", played);
}

INSTANTIATE_TEST_SUITE_P(Shards, StoredValueSweep, ::testing::Range(0, kShards));

// The board the sweep starts from must reach the payouts and counters within its play time, or
// the sweep would prove nothing about them.
TEST(StoredValueSweepBoard, KillsArePaidWithinThePlayTime) {
    BattleHarness h;
    const Field unchanged{Table::Record, "adsWatched", {}};
    EXPECT_TRUE(playSwept(h, unchanged, 0).empty());
    EXPECT_GT(h.gm().achEnemyKillsValue, 0);
    EXPECT_GT(h.gm().resGold, 5.0);
    EXPECT_GT(h.gm().statCurrRunTime, 0);
    EXPECT_GT(h.gm().onWaveNum, 1);
}

}  // namespace
