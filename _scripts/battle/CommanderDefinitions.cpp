/*
 * Reads the commander definitions from JSON and either returns a full, ordered set or throws. load
 * reads the file and hands its text to fromText, which calls readEntry for each commander, and
 * that calls readTree and readCell. These add their faults to one shared errors list and carry on
 * with placeholder values, so a single TowerDataError can report many mistakes at once. Checks
 * across entries, such as unique ids and one commander per type, come after all entries are read.
 * Nothing is returned while the list holds a fault.
 */
#include "_scripts/battle/CommanderDefinitions.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "_scripts/battle/DataEntryReader.h"
#include "_scripts/battle/TowerDefinitions.h"
#include "_scripts/screen/UpgradeTexts.h"
#include "engine/core/JsonFault.h"
#include "platform/DataDirectory.h"

namespace {

using nlohmann::json;

// Index 0 is printed as "entry 1". The number is given even when the entry has a readable id, so
// entries with a missing or repeated id can still be found.
std::string describeEntry(const std::string& fileName, std::size_t index, const json& entry) {
    std::string where = fileName + ": commander ";
    if (entry.is_object())
        if (auto id = entry.find("id"); id != entry.end() && id->is_string()) where += "\"" + id->get<std::string>() + "\" ";
    return where + "(entry " + std::to_string(index + 1) + ")";
}

// The highest level a cell must have because a rule reads it as a switch or a count with a
// ceiling: the root (index 0) is held once from the unlock on; the support commander's extra
// hauler (index 16) counts to 2; the debuff commander's two splash cells (12 and 16) are on or off.
int requiredMaxLevel(int towerType, std::size_t index) {
    if (index == 0) return 1;
    if (towerType == 2 && index == 16) return 2;
    if (towerType == 3 && (index == 12 || index == 16)) return 1;
    // Zero means that no rule fixes the level; readCell then accepts any maxLevel from 1 up.
    return 0;
}

// A whole number of a cell, from `low` on; the fault names the cell's path.
int wholeFrom(EntryReader& r, const json& cell, const char* name, const std::string& path, int low) {
    const auto it = cell.find(name);
    // The type test comes first, so get runs only on integers; 2.0 is parsed as a float and
    // refused. Reading as long long lets 3000000000 be seen as above INT_MAX instead of being cut
    // to an int. A number too large even for that, such as 18446744073709551615, turns into -1 and
    // fails the lower bound.
    if (it == cell.end() || !it->is_number_integer() || it->get<long long>() < low || it->get<long long>() > INT_MAX) {
        r.fail(path, "must be a whole number from " + std::to_string(low) + " to " + std::to_string(INT_MAX) + ", found " +
                         (it == cell.end() ? std::string("nothing") : it->dump()));
        return low;
    }
    return it->get<int>();
}

TalentCellDefinition readCell(const json& cell, const std::string& path, int towerType, std::size_t index, EntryReader& r) {
    TalentCellDefinition def;
    if (!cell.is_object()) {
        r.fail(path, "must be an object");
        return def;
    }
    r.onlyKnownKeys(cell, {"cellId", "maxLevel", "upgValue", "icon"}, path + ".");
    def.cellId = r.text(cell, "cellId", path + ".cellId");
    // An empty cellId skips the lookup, so the message never quotes an empty key.
    if (!def.cellId.empty() && (UpgradeTexts::title(def.cellId).empty() || UpgradeTexts::description(def.cellId) == nullptr))
        r.fail(path + ".cellId", "\"" + def.cellId + "\" is not an upgrade key with a title and a description");
    def.maxLevel = wholeFrom(r, cell, "maxLevel", path + ".maxLevel", 1);
    if (const int required = requiredMaxLevel(towerType, index); required > 0 && def.maxLevel != required)
        r.fail(path + ".maxLevel", "this cell's rule reads it up to " + std::to_string(required) + ", so it must be " +
                                       std::to_string(required) + ", found " + std::to_string(def.maxLevel));
    def.upgValue = wholeFrom(r, cell, "upgValue", path + ".upgValue", 0);
    // The icon may be left out only if the upgrade key brings a sprite field of its own. If both
    // exist, the cell's own icon is the one stored.
    if (cell.contains("icon")) def.icon = r.text(cell, "icon", path + ".icon");
    else if (!def.cellId.empty() && !UpgradeTexts::iconSpriteField(def.cellId))
        r.fail(path + ".icon", "missing: \"" + def.cellId + "\" has no icon of its own");
    return def;
}

std::vector<TalentCellDefinition> readTree(int towerType, EntryReader& r) {
    std::vector<TalentCellDefinition> tree;
    const json* list = r.field("tree");
    if (list == nullptr) return tree;
    // With a wrong count no cell is read at all. The rules in requiredMaxLevel go by index, so one
    // missing cell would shift the later ones and blame them for levels that belong to their
    // neighbours.
    if (!list->is_array() || list->size() != static_cast<std::size_t>(CommanderDefinitions::talentCellCount)) {
        r.fail("tree", "must list the " + std::to_string(CommanderDefinitions::talentCellCount) +
                           " talent cells in index order, found " +
                           (list->is_array() ? std::to_string(list->size()) + " cells" : list->dump()));
        return tree;
    }
    for (std::size_t k = 0; k < list->size(); ++k)
        tree.push_back(readCell((*list)[k], "tree[" + std::to_string(k) + "]", towerType, k, r));
    return tree;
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
    r.onlyKnownKeys(entry, {"id", "name", "icon", "type", "tree"}, "");
    def.id = r.text(entry, "id", "id");
    // A loadout's layout text names towers and commanders by these names, separated by ",".
    if (def.id.find(',') != std::string::npos) r.fail("id", "must not hold \",\", which separates a loadout's names");
    const auto& towers = TowerDefinitions::rosterOrder;
    if (std::find(towers.begin(), towers.end(), def.id) != towers.end())
        r.fail("id", "\"" + def.id + "\" names a tower too; a loadout could not tell them apart");
    def.name = r.text(entry, "name", "name");
    def.icon = r.text(entry, "icon", "icon");
    def.towerType = r.integer("type", 1, CommanderDefinitions::commanderCount, 0);
    def.tree = readTree(def.towerType, r);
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
    // find is used only on an object, and the test below keeps its order for the same reason: list
    // is dereferenced only once it is known not to be the end iterator.
    auto list = parsed.is_object() ? parsed.find("commanders") : parsed.end();
    if (!parsed.is_object() || list == parsed.end() || !list->is_array())
        throw TowerDataError({fileName + ": must be an object whose \"commanders\" is the list of commander definitions"});
    std::vector<std::string> errors;
    if (list->size() != static_cast<std::size_t>(commanderCount))
        errors.push_back(fileName + ": \"commanders\" must list the " + std::to_string(commanderCount) +
                         " commanders, one of each type 1 to 5, found " + std::to_string(list->size()));
    std::vector<CommanderDefinition> read;
    // Pushes one definition per entry, even for a faulty one, so index i means the same commander
    // in read and in the JSON list. The loop below needs this to describe an entry by its
    // position.
    for (std::size_t i = 0; i < list->size(); ++i) read.push_back(readEntry((*list)[i], i, fileName, errors));

    // The tower manager's five fields and the record's five keys are one per type; the scene finds
    // a commander by its object name.
    std::array<int, commanderCount> perType{};
    std::set<std::string> ids;
    for (std::size_t i = 0; i < read.size(); ++i) {
        const CommanderDefinition& def = read[i];
        // The counter's index is the type minus 1, so type 5 uses index 4. A type of 0 must be
        // skipped, as it would index far outside the array.
        if (def.towerType >= 1) ++perType[static_cast<std::size_t>(def.towerType - 1)];
        // insert reports false from the second use of an id on, so the fault lands on the later
        // entry and the first one keeps the name.
        if (!def.id.empty() && !ids.insert(def.id).second)
            errors.push_back(describeEntry(fileName, i, (*list)[i]) + ": field \"id\": \"" + def.id +
                             "\" names another commander too");
    }
    // Types 1, 1, 3, 4 and 5 give "type 1 has 2, type 2 has 0": the count is right, but one type
    // is doubled and another is absent.
    std::string typeFaults;
    for (int type = 1; type <= commanderCount; ++type)
        if (const int n = perType[static_cast<std::size_t>(type - 1)]; n != 1)
            typeFaults += (typeFaults.empty() ? "" : ", ") + ("type " + std::to_string(type) + " has " + std::to_string(n));
    // Checked on sound entries only: a bad type already has its own line.
    if (!typeFaults.empty() && errors.empty())
        errors.push_back(fileName + ": each type 1 to 5 needs exactly one commander: " + typeFaults);
    // The last point of failure: the definitions are moved out of read only after this, with the
    // entry count, the ids and the types all checked.
    if (!errors.empty()) throw TowerDataError(std::move(errors));

    CommanderDefinitions defs;
    defs.commanders_ = std::move(read);
    // Each type from 1 to 5 occurs exactly once by now, so sorting puts type t at index t - 1, for
    // example type 3 at index 2, whatever the order in the file.
    std::sort(defs.commanders_.begin(), defs.commanders_.end(),
              [](const CommanderDefinition& a, const CommanderDefinition& b) { return a.towerType < b.towerType; });
    return defs;
}
