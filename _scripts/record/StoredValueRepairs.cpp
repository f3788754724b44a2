#include "_scripts/record/StoredValueRepairs.h"

#include <array>
#include <charconv>
#include <limits>
#include <span>
#include <string>
#include <type_traits>

#include "_scripts/battle/Commander.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/record/GameManager.h"
#include "engine/core/Log.h"

namespace {

constexpr double kNoLimit = std::numeric_limits<double>::infinity();

struct RangeRule {
    std::string_view field;
    StoredValueRepairs::Range range;
};

// The fields whose range is not "0 or more"; every other stored number, a field added later
// included, follows that default.
constexpr RangeRule kRecordRules[] = {
    {"onWaveNum", {1, GameManager::kWaveCap}},
    {"resEnergy", {0, GameManager::kEnergyCeiling}},
    // Enemy health is never gone before the first hit.
    {"baseEnemyHp", {1, kNoLimit}},
    {"baseHpAtStage", {1, kNoLimit}},
    {"tankEnemyMaxHp", {1, kNoLimit}},
    {"techEnemyMaxHp", {1, kNoLimit}},
    // A special enemy killed just before closing is stored with no health left; the loading gives
    // it back a share of its full health instead.
    {"tankEnemyCurrHp", {-kNoLimit, kNoLimit}},
    {"techEnemyCurrHp", {-kNoLimit, kNoLimit}},
    // A long run's tournament score can fall below zero.
    {"tournScore", {-kNoLimit, kNoLimit}},
    {"gameSpeedSlider", {0, 1}},
    {"settingsVolume", {0, 1}},
};

// Evolution 0 marks a tower record never loaded; after loading a tower is at evolution 1 or more.
constexpr RangeRule kTowerRules[] = {
    {"level", {1, kNoLimit}},
    {"evolveLvl", {1, kNoLimit}},
    {"cardsMilestoneLevel", {1, kNoLimit}},
    {"rangeAdj", {0, 1}},
};

std::span<const RangeRule> rulesOf(StoredValueRepairs::Table table) {
    switch (table) {
        case StoredValueRepairs::Table::Record: return kRecordRules;
        case StoredValueRepairs::Table::Tower: return kTowerRules;
        case StoredValueRepairs::Table::Commander: break;
    }
    return {};
}

std::string shown(double value) {
    std::array<char, 32> text{};
    auto [end, ec] = std::to_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() ? std::string(text.data(), end) : std::string("?");
}

// Visits one object's saved fields and clamps each stored number to its range.
class Clamper {
public:
    Clamper(StoredValueRepairs::Table table, std::string owner) : table_(table), owner_(std::move(owner)) {}

    template <class T>
    void operator()(std::string_view field, T& value) {
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            const StoredValueRepairs::Range range = StoredValueRepairs::rangeOf(table_, field);
            // Both bounds are whole numbers or infinite, so each is exact in the field's own type
            // once it lies inside that type's range.
            const double stored = static_cast<double>(value);
            double repaired = stored;
            if (stored < range.lowest) repaired = range.lowest;
            if (stored > range.highest) repaired = range.highest;
            if (repaired == stored) return;
            value = static_cast<T>(repaired);
            engine::Log::warning(owner_ + ": the stored " + std::string(field) + " " + shown(stored) +
                                 " is out of range and loads as " + shown(repaired));
        }
    }

private:
    StoredValueRepairs::Table table_;
    std::string owner_;
};

template <class Saved>
void clampFields(Saved& saved, StoredValueRepairs::Table table, std::string owner) {
    Clamper clamper(table, std::move(owner));
    saved.visitSaved(clamper);
}

}  // namespace

StoredValueRepairs::Range StoredValueRepairs::rangeOf(Table table, std::string_view field) {
    for (const RangeRule& rule : rulesOf(table))
        if (rule.field == field) return rule.range;
    return {0, kNoLimit};
}

void StoredValueRepairs::apply(GameManager& record, TowerManager& towers) {
    clampFields(record, Table::Record, "record");
    for (Tower* tower : towers.allTowers)
        if (tower) clampFields(*tower, Table::Tower, "tower " + tower->towerInfo.towerId);
    const std::array<std::pair<Commander*, const char*>, 5> commanders{{{towers.commanderDps, "Dps"},
                                                                        {towers.commanderSupport, "Support"},
                                                                        {towers.commanderDebuff, "Debuff"},
                                                                        {towers.commanderSpecial, "Special"},
                                                                        {towers.commanderExotic, "Exotic"}}};
    for (const auto& [commander, name] : commanders)
        if (commander) clampFields(*commander, Table::Commander, std::string("commander ") + name);
}
