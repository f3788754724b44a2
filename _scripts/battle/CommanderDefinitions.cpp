#include "_scripts/battle/CommanderDefinitions.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "_scripts/battle/DataEntryReader.h"
#include "_scripts/battle/TowerDefinitions.h"
#include "engine/core/JsonFault.h"
#include "platform/DataDirectory.h"

namespace {

using nlohmann::json;

std::string describeEntry(const std::string& fileName, std::size_t index, const json& entry) {
    std::string where = fileName + ": commander ";
    if (entry.is_object())
        if (auto id = entry.find("id"); id != entry.end() && id->is_string()) where += "\"" + id->get<std::string>() + "\" ";
    return where + "(entry " + std::to_string(index + 1) + ")";
}

CommanderDefinition readEntry(const json& entry, std::size_t index, const std::string& fileName,
                              std::vector<std::string>& errors) {
    const std::string where = describeEntry(fileName, index, entry);
    CommanderDefinition def;
    if (!entry.is_object()) {
        errors.push_back(where + ": must be an object");
        return def;
    }
    EntryReader r(entry, where, errors);
    r.onlyKnownKeys(entry, {"id", "name", "icon", "type"}, "");
    def.id = r.text(entry, "id", "id");
    // A loadout's layout text names towers and commanders by these names, separated by ",".
    if (def.id.find(',') != std::string::npos) r.fail("id", "must not hold \",\", which separates a loadout's names");
    const auto& towers = TowerDefinitions::rosterOrder;
    if (std::find(towers.begin(), towers.end(), def.id) != towers.end())
        r.fail("id", "\"" + def.id + "\" names a tower too; a loadout could not tell them apart");
    def.name = r.text(entry, "name", "name");
    def.icon = r.text(entry, "icon", "icon");
    def.towerType = r.integer("type", 1, CommanderDefinitions::commanderCount, 0);
    return def;
}

}  // namespace

std::filesystem::path CommanderDefinitions::shippedFile() { return platform::DataDirectory::shipped() / "commanders.json"; }

CommanderDefinitions CommanderDefinitions::load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw TowerDataError({file.string() + ": cannot be read"});
    std::ostringstream text;
    text << in.rdbuf();
    return fromText(text.str(), file.string());
}

CommanderDefinitions CommanderDefinitions::fromText(std::string_view text, const std::string& fileName) {
    json parsed;
    try {
        parsed = json::parse(text);
    } catch (const json::exception&) {
        throw TowerDataError({fileName + ": not valid JSON: " + engine::describeJsonFault(text)});
    }
    auto list = parsed.is_object() ? parsed.find("commanders") : parsed.end();
    if (!parsed.is_object() || list == parsed.end() || !list->is_array())
        throw TowerDataError({fileName + ": must be an object whose \"commanders\" is the list of commander definitions"});
    std::vector<std::string> errors;
    if (list->size() != static_cast<std::size_t>(commanderCount))
        errors.push_back(fileName + ": \"commanders\" must list the " + std::to_string(commanderCount) +
                         " commanders, one of each type 1 to 5, found " + std::to_string(list->size()));
    std::vector<CommanderDefinition> read;
    for (std::size_t i = 0; i < list->size(); ++i) read.push_back(readEntry((*list)[i], i, fileName, errors));

    // The tower manager's five fields and the record's five keys are one per type; the scene finds
    // a commander by its object name.
    std::array<int, commanderCount> perType{};
    std::set<std::string> ids;
    for (std::size_t i = 0; i < read.size(); ++i) {
        const CommanderDefinition& def = read[i];
        if (def.towerType >= 1) ++perType[static_cast<std::size_t>(def.towerType - 1)];
        if (!def.id.empty() && !ids.insert(def.id).second)
            errors.push_back(describeEntry(fileName, i, (*list)[i]) + ": field \"id\": \"" + def.id +
                             "\" names another commander too");
    }
    std::string typeFaults;
    for (int type = 1; type <= commanderCount; ++type)
        if (const int n = perType[static_cast<std::size_t>(type - 1)]; n != 1)
            typeFaults += (typeFaults.empty() ? "" : ", ") + ("type " + std::to_string(type) + " has " + std::to_string(n));
    // Checked on sound entries only: a bad type already has its own line.
    if (!typeFaults.empty() && errors.empty())
        errors.push_back(fileName + ": each type 1 to 5 needs exactly one commander: " + typeFaults);
    if (!errors.empty()) throw TowerDataError(std::move(errors));

    CommanderDefinitions defs;
    defs.commanders_ = std::move(read);
    std::sort(defs.commanders_.begin(), defs.commanders_.end(),
              [](const CommanderDefinition& a, const CommanderDefinition& b) { return a.towerType < b.towerType; });
    return defs;
}
