#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/backend/BackendTypes.h"

namespace platform {

// How a statistic's values add up when a player sends a new one.
enum class StatisticAggregation {
    Last,  // the new value replaces the stored one
    Sum,   // the new value is added (clamped to 32 bits)
    Max,   // the higher of the two stays
};

// When a statistic starts a new, empty season.
enum class StatisticSeason {
    Monthly,     // at 00:00 UTC of every first day of a month
    Tournament,  // at 00:00 UTC of every tournament day (Sundays and Wednesdays)
};

// Applies to a statistic whose name equals `name`, or starts with it when `prefix` is set.
struct StatisticRule {
    std::string name;
    bool prefix = false;
    StatisticAggregation aggregation = StatisticAggregation::Last;
    StatisticSeason season = StatisticSeason::Monthly;
};

// The local backend's operator files. Both throw std::runtime_error naming the file and the entry
// when the file is missing or malformed, so a backend never starts on half its configuration.

// A JSON object of key -> text.
TitleData readTitleDataFile(const std::filesystem::path& file);

// A JSON object of statistic name -> "last" | "sum" | "max" (monthly seasons), or -> {"aggregation":
// one of those, "season": "monthly" | "tournament"}; a name ending in '*' covers every statistic that
// starts with the text before it.
std::vector<StatisticRule> readStatisticRulesFile(const std::filesystem::path& file);

}  // namespace platform
