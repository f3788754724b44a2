/*
 * Reads two kinds of JSON configuration file into title data and statistic rules. Both readers go
 * through one helper that insists on a JSON object at the top level, then check every entry as
 * they convert it. The first bad entry throws, so a caller gets the complete result or none.
 */
#include "platform/backend/BackendSeedFiles.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace platform {
namespace {

// Parsing runs with exceptions off, so bad JSON comes back as a discarded value and is reported
// with the file's name. The ordered type keeps entries in file order, which becomes the order of
// the statistic rules.
nlohmann::ordered_json readObject(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    auto parsed = nlohmann::ordered_json::parse(in, nullptr, false);
    if (parsed.is_discarded()) throw std::runtime_error(file.string() + ": not valid JSON");
    if (!parsed.is_object()) throw std::runtime_error(file.string() + ": not a JSON object");
    return parsed;
}

}  // namespace

TitleData readTitleDataFile(const std::filesystem::path& file) {
    TitleData out;
    // The object needs a name of its own: items() only refers to it, and the loop reads from it
    // throughout.
    const auto object = readObject(file);
    for (const auto& [key, value] : object.items()) {
        if (!value.is_string()) throw std::runtime_error(file.string() + ": \"" + key + "\" must be a text");
        out[key] = value.get<std::string>();
    }
    return out;
}

std::vector<StatisticRule> readStatisticRulesFile(const std::filesystem::path& file) {
    std::vector<StatisticRule> out;
    const auto object = readObject(file);
    for (const auto& [key, value] : object.items()) {
        StatisticRule rule;
        rule.name = key;
        // "wins*" becomes the name "wins" with prefix set. A lone "*" leaves an empty name, which
        // every statistic starts with.
        if (!rule.name.empty() && rule.name.back() == '*') {
            rule.name.pop_back();
            rule.prefix = true;
        }
        const std::string where = file.string() + ": \"" + key + "\"";
        // A value that is not a text turns into an empty one, which matches none of the accepted
        // words and so ends in the same error as a misspelt word.
        auto textOf = [](const auto& v) { return v.is_string() ? v.template get<std::string>() : std::string(); };
        // Points at the entry itself in the short form and at its "aggregation" member in the long
        // form, so one check below serves both.
        const auto* how = &value;
        if (value.is_object()) {
            // Refusing unknown keys keeps a misspelt "season" from quietly becoming the monthly
            // default.
            for (const auto& [field, ignored] : value.items())
                if (field != "aggregation" && field != "season") throw std::runtime_error(where + ": unknown key \"" + field + "\"");
            if (!value.contains("aggregation")) throw std::runtime_error(where + ": \"aggregation\" is missing");
            how = &value.at("aggregation");
            const std::string season = value.contains("season") ? textOf(value.at("season")) : "monthly";
            if (season == "monthly") rule.season = StatisticSeason::Monthly;
            else if (season == "tournament") rule.season = StatisticSeason::Tournament;
            else throw std::runtime_error(where + ": \"season\" must be \"monthly\" or \"tournament\"");
        }
        const std::string kind = textOf(*how);
        if (kind == "last") rule.aggregation = StatisticAggregation::Last;
        else if (kind == "sum") rule.aggregation = StatisticAggregation::Sum;
        else if (kind == "max") rule.aggregation = StatisticAggregation::Max;
        else throw std::runtime_error(where + " must be \"last\", \"sum\" or \"max\"");
        out.push_back(std::move(rule));
    }
    return out;
}

}  // namespace platform
