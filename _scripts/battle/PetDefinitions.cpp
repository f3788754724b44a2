/*
 * Reads the pet list from JSON and returns it only if it has no fault at all. load fetches the
 * text and fromText does the rest: each entry is read and checked by itself, then the list as a
 * whole is checked for order and repeated ids. These steps add their findings to one shared error
 * list, thrown as a single TowerDataError at the end, so one run shows them together. An
 * unreadable file, invalid JSON or a missing "pets" list throws at once, because there is nothing
 * further to check.
 */
#include "_scripts/battle/PetDefinitions.h"

#include <array>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "_scripts/battle/DataEntryReader.h"
#include "_scripts/battle/PetPerks.h"
#include "engine/core/JsonFault.h"
#include "platform/DataDirectory.h"

namespace {

using nlohmann::json;

// A fraction perk's base stays below this, so twice it with the talents stays below 1.
constexpr double kFractionLimit = 0.4;
// How far below its tower a pet may stand, in world units.
constexpr double kMaxAdjPosY = 1.0;

// Builds the start of an error message, counting entries from 1: index 2 with the id "x" gives
// file: pet "x" (entry 3). It also runs on entries that are no objects or lack a text id, and then
// leaves the id out.
std::string describeEntry(const std::string& fileName, std::size_t index, const json& entry) {
    std::string where = fileName + ": pet ";
    if (entry.is_object())
        if (auto id = entry.find("id"); id != entry.end() && id->is_string()) where += "\"" + id->get<std::string>() + "\" ";
    return where + "(entry " + std::to_string(index + 1) + ")";
}

// The perk values hang on the pet's slot, which the tier gives: checked once type and tier read well.
void checkPerk(EntryReader& r, const PetDefinition& def) {
    // Whether a perk is active is decided by the table in PetPerks, not by the data, so giving a
    // perk an effect there or removing it also changes which trigger chances are accepted here.
    const bool active = PetPerk::active(def.type, def.tier) != nullptr;
    if (active && !(def.baseTriggerChance > 0.0f))
        r.fail("triggerChance", "must be above 0: this pet's perk is an active one");
    if (!active && def.baseTriggerChance != 0.0f)
        r.fail("triggerChance", "must be 0: this pet's perk is a passive one, which never rolls");
    // Asking for the second power as a fraction is true for one slot only, type 3 tier 6, so it
    // doubles as the test for Mass Reset.
    const bool massReset = PetPerk::isFraction(def.type, def.tier, true);
    if (massReset && !(def.basePerkPower2 > 0.0f)) r.fail("perkPower2", "must be above 0 for the Mass Reset perk");
    if (!massReset && def.basePerkPower2 != 0.0f) r.fail("perkPower2", "must be 0: only the Mass Reset perk has one");
    // A base of 0.39 passes and doubles to 0.78. Exactly 0.4 is refused: the stored float is
    // slightly above the double it is compared with.
    if (PetPerk::isFraction(def.type, def.tier, false) && !(def.basePerkPower1 < kFractionLimit))
        r.fail("perkPower1", "must be below 0.4: this perk's power is a share");
    if (massReset && !(def.basePerkPower2 < kFractionLimit))
        r.fail("perkPower2", "must be below 0.4: the cooldown cut is a share");
}

// Returns a definition even for a faulty entry, so that the results keep the same indexes as the
// JSON list. Faults travel only through errors.
PetDefinition readEntry(const json& entry, std::size_t index, const std::string& fileName,
                        std::vector<std::string>& errors) {
    const std::string where = describeEntry(fileName, index, entry);
    PetDefinition def;
    if (!entry.is_object()) {
        errors.push_back(where + ": must be an object");
        return def;
    }
    EntryReader r(entry, where, errors);
    // A misspelled optional key such as perkPower2 would otherwise pass unnoticed and count as
    // absent.
    r.onlyKnownKeys(entry, {"id", "name", "icon", "idle", "attack", "type", "tier", "adjPosY", "triggerChance",
                            "perkPower1", "perkPower2"},
                    "");
    // Taken after the key check, so an unknown key alone does not hold back the perk check; a
    // field that could not be read does, since the perk rules would then judge values that are not
    // in the data.
    const std::size_t before = errors.size();
    def.id = r.text(entry, "id", "id");
    def.look = TowerLookDefinition{r.text(entry, "name", "name"), r.text(entry, "icon", "icon"),
                                   r.clip(entry, "idle", "idle"), r.clip(entry, "attack", "attack")};
    def.type = r.integer("type", 1, PetDefinitions::typeCount, 0);
    def.tier = r.integer("tier", 1, PetDefinitions::petsPerType, 0);
    def.adjPosY = r.between(entry, "adjPosY", "adjPosY", 0.0, kMaxAdjPosY);
    def.baseTriggerChance = r.between(entry, "triggerChance", "triggerChance", 0.0, 100.0);
    def.basePerkPower1 = r.positive(entry, "perkPower1", "perkPower1");
    // An absent second power becomes 0, the value checkPerk demands of every perk except Mass
    // Reset.
    def.basePerkPower2 = entry.contains("perkPower2") ? r.positive(entry, "perkPower2", "perkPower2") : 0.0f;
    if (errors.size() == before) checkPerk(r, def);
    return def;
}

}  // namespace

std::filesystem::path PetDefinitions::shippedFile() { return platform::DataDirectory::shipped() / "pets.json"; }

// The path becomes the file name that begins each error message.
PetDefinitions PetDefinitions::load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw TowerDataError({file.string() + ": cannot be read"});
    std::ostringstream text;
    text << in.rdbuf();
    return fromText(text.str(), file.string());
}

PetDefinitions PetDefinitions::fromText(std::string_view text, const std::string& fileName) {
    json parsed;
    try {
        parsed = json::parse(text);
    } catch (const json::exception&) {
        throw TowerDataError({fileName + ": not valid JSON: " + engine::describeJsonFault(text)});
    }
    // The key is looked up only in an object; for anything else the end iterator stands in, and
    // the next test stops at is_object before using it.
    auto list = parsed.is_object() ? parsed.find("pets") : parsed.end();
    if (!parsed.is_object() || list == parsed.end() || !list->is_array())
        throw TowerDataError({fileName + ": must be an object whose \"pets\" is the list of pet definitions"});
    std::vector<std::string> errors;
    constexpr std::size_t petCount = typeCount * petsPerType;
    // A wrong count is noted but does not stop the reading, so the faults of the single entries
    // are still reported.
    if (list->size() != petCount)
        errors.push_back(fileName + ": \"pets\" must list the " + std::to_string(petCount) +
                         " pets, six of each type 1 to 4, found " + std::to_string(list->size()));
    std::vector<PetDefinition> read;
    for (std::size_t i = 0; i < list->size(); ++i) read.push_back(readEntry((*list)[i], i, fileName, errors));

    // A tower stores its pet as the tier, and its loading takes the pet at that place of its
    // type's list: the n-th pet of a type must be its tier n.
    std::array<int, typeCount> seen{};
    std::set<std::string> ids;
    for (std::size_t i = 0; i < read.size(); ++i) {
        const PetDefinition& def = read[i];
        const std::string where = describeEntry(fileName, i, (*list)[i]);
        // A type below 1 has no counter in seen and would index before the array, so such an entry
        // is left out of the order check.
        if (def.type >= 1 && def.tier >= 1) {
            // Counted per type: if the pets of type 2 come with tiers 1, 3, 2, the second is at
            // place 2 with tier 3 and the third at place 3 with tier 2, and both are reported.
            const int place = ++seen[static_cast<std::size_t>(def.type - 1)];
            if (def.tier != place)
                errors.push_back(where + ": field \"tier\": is " + std::to_string(def.tier) + " but the pet is number " +
                                 std::to_string(place) + " of type " + std::to_string(def.type) +
                                 "; each type lists its pets by tier 1 to 6");
        }
        // Empty ids are passed over, so several of them are not called duplicates. insert reports
        // false for an id already in the set, so the fault lands on the later pet.
        if (!def.id.empty() && !ids.insert(def.id).second)
            errors.push_back(where + ": field \"id\": \"" + def.id + "\" names another pet too");
    }
    std::string typeFaults;
    for (int type = 1; type <= typeCount; ++type)
        if (const int n = seen[static_cast<std::size_t>(type - 1)]; n != petsPerType)
            typeFaults += (typeFaults.empty() ? "" : ", ") + ("type " + std::to_string(type) + " has " + std::to_string(n));
    if (!typeFaults.empty() && errors.empty())
        errors.push_back(fileName + ": each type 1 to 4 needs exactly six pets: " + typeFaults);
    if (!errors.empty()) throw TowerDataError(std::move(errors));

    PetDefinitions defs;
    defs.pets_ = std::move(read);
    return defs;
}
