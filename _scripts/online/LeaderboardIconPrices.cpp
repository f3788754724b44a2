/*
 * Reads the icon price list from JSON and accepts it only as a whole. Load turns the file into
 * text and hands it to fromText, which checks each entry against the icon table of
 * LeaderboardFlair. Unreadable files and a wrong outer shape stop at once; faults within entries
 * are collected and thrown together, so one run shows them all. A returned object therefore has a
 * checked price in every slot.
 */
#include "_scripts/online/LeaderboardIconPrices.h"

#include <fstream>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/JsonFault.h"
#include "platform/DataDirectory.h"

namespace {

// The newline goes between lines only, so a single fault gives a message without a line break.
std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += (out.empty() ? "" : "\n") + line;
    return out;
}

}  // namespace

LeaderboardIconPrices::DataError::DataError(const std::vector<std::string>& errors) : std::runtime_error(joined(errors)) {}

std::filesystem::path LeaderboardIconPrices::shippedFile() {
    return platform::DataDirectory::shipped() / "leaderboard-icons.json";
}

LeaderboardIconPrices LeaderboardIconPrices::load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw DataError({file.string() + ": cannot be read"});
    std::ostringstream text;
    text << in.rdbuf();
    return fromText(text.str(), file.string());
}

LeaderboardIconPrices LeaderboardIconPrices::fromText(std::string_view text, const std::string& fileName) {
    nlohmann::json parsed;
    try {
        parsed = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception&) {
        throw DataError({fileName + ": not valid JSON: " + engine::describeJsonFault(text)});
    }
    // The iterator is looked into only after the tests before it have passed, so the order of this
    // condition matters.
    const auto icons = parsed.is_object() ? parsed.find("icons") : parsed.end();
    if (!parsed.is_object() || icons == parsed.end() || !icons->is_array())
        throw DataError({fileName + ": expected an object with a list \"icons\""});

    LeaderboardIconPrices out;
    std::vector<std::string> errors;
    std::array<bool, LeaderboardFlair::kIconCount> seen{};
    bool anyPrice = false;
    for (std::size_t i = 0; i < icons->size(); ++i) {
        const nlohmann::json& e = (*icons)[i];
        const std::string where = fileName + ": entry " + std::to_string(i + 1);
        // Reads as double so that a fraction survives to the checks below and is not silently cut
        // off.
        auto number = [&](const char* key) -> std::optional<double> {
            const auto it = e.is_object() ? e.find(key) : e.end();
            if (it == e.end() || !it->is_number()) {
                errors.push_back(where + ": \"" + key + "\" must be a number");
                return std::nullopt;
            }
            return it->get<double>();
        };
        const auto id = number("id");
        const auto bonus = number("bonusAmt");
        const auto gold = number("goldCost");
        const auto energy = number("energyCost");
        const auto gems = number("gemsCost");
        // All five fields were read first, so an entry with two bad ones reports both. A skipped
        // entry leaves its slot unseen, and its icon is then also reported as having no entry.
        if (!id || !bonus || !gold || !energy || !gems) continue;
        const LeaderboardFlair::Icon* icon = LeaderboardFlair::icon(static_cast<int>(*id));
        // The comparison catches fractions: 7.5 is cut to 7, a known icon, but differs from it.
        if (icon == nullptr || *id != static_cast<int>(*id)) {
            errors.push_back(where + ": id " + e["id"].dump() + " is not an icon id 1..42");
            continue;
        }
        const std::size_t slot = static_cast<std::size_t>(*id - 1);
        // A second entry overwrites the first in the table, but the recorded fault keeps that
        // table from being returned.
        if (seen[slot]) errors.push_back(where + ": id " + std::to_string(static_cast<int>(*id)) + " is listed twice");
        seen[slot] = true;
        // Icon 1 reads 20 %, so its bonusAmt must be exactly 10; 10.5 fails.
        if (*bonus * 2 != icon->percent)
            errors.push_back(where + ": bonusAmt " + e["bonusAmt"].dump() + " is not half of icon " +
                             std::to_string(static_cast<int>(*id)) + "'s " + std::to_string(icon->percent) + " %");
        if (*gold < 0 || *energy < 0 || *gems < 0) errors.push_back(where + ": a price is below 0");
        if (*energy != static_cast<int>(*energy) || *gems != static_cast<int>(*gems))
            errors.push_back(where + ": energy and gem prices are whole numbers");
        anyPrice |= *gold > 0 || *energy > 0 || *gems > 0;
        out.prices_[slot] = {static_cast<int>(*bonus), *gold, static_cast<int>(*energy), static_cast<int>(*gems)};
    }
    for (std::size_t slot = 0; slot < seen.size(); ++slot)
        if (!seen[slot]) errors.push_back(fileName + ": icon " + std::to_string(slot + 1) + " has no entry");
    if (!anyPrice) errors.push_back(fileName + ": no icon has a price above 0");
    if (!errors.empty()) throw DataError(errors);
    return out;
}
