/*
 * Turns the JSON tower list into checked definitions, gathering faults so that one load can report
 * them together. load reads the file and passes its text to fromText, which reads the entries in
 * roster order, runs the checks across towers, and throws a single TowerDataError if anything was
 * noted. An unreadable file, broken JSON or a missing list stops the work at once. A faulty skill
 * title or look keeps its default, so partly filled definitions still reach the later checks but
 * are not returned.
 */
#include "_scripts/battle/TowerDefinitions.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "_scripts/battle/DataEntryReader.h"
#include "_scripts/battle/SkillTitles.h"
#include "_scripts/battle/SkillWiring.h"
#include "engine/core/JsonFault.h"
#include "platform/DataDirectory.h"

namespace {

using nlohmann::json;

std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += (text.empty() ? "" : "\n") + line;
    return text;
}

void readSkills(EntryReader& r, const json* skills, TowerInfo& info) {
    if (!skills) return;
    // A list of the wrong size is refused whole; one to three titles leave the rest empty, which
    // means no skill.
    if (!skills->is_array() || skills->empty() || skills->size() > 4) {
        r.fail("skills", "must be a list of 1 to 4 skill titles");
        return;
    }
    std::array<std::string*, 4> titles{&info.skillTitle1, &info.skillTitle2, &info.skillTitle3, &info.skillTitle4};
    for (std::size_t i = 0; i < skills->size(); ++i) {
        const json& title = (*skills)[i];
        std::string path = "skills[" + std::to_string(i) + "]";
        // The type is tested first because reading a string from another JSON type throws. A bad
        // title is noted and the loop goes on to the next.
        if (!title.is_string() || !SkillTitles::isKnown(title.get<std::string>())) {
            r.fail(path, "not a skill title the skill tables know: " + title.dump());
            continue;
        }
        *titles[i] = title.get<std::string>();
    }
}

void readLooks(EntryReader& r, const json* looks, TowerDefinition& def) {
    if (!looks) return;
    if (!looks->is_array() || looks->size() != 3) {
        r.fail("looks", "must be a list of the 3 evolution looks");
        return;
    }
    // A look that is not an object is skipped, yet the others are still read, so their faults show
    // up in the same load.
    for (std::size_t i = 0; i < 3; ++i) {
        const json& look = (*looks)[i];
        std::string path = "looks[" + std::to_string(i) + "]";
        if (!look.is_object()) {
            r.fail(path, "must be an object");
            continue;
        }
        r.onlyKnownKeys(look, {"name", "icon", "idle", "attack"}, path + ".");
        def.looks[i] = TowerLookDefinition{r.text(look, "name", path + ".name"), r.text(look, "icon", path + ".icon"),
                                           r.clip(look, "idle", path + ".idle"),
                                           r.clip(look, "attack", path + ".attack")};
    }
}

TowerDefinition readEntry(const json& entry, std::size_t index, const std::string& fileName,
                          std::vector<std::string>& errors) {
    std::string_view expected = TowerDefinitions::rosterOrder[index];
    std::string where = TowerDefinitions::describeEntry(fileName, index);
    TowerDefinition def;
    // The id comes from the roster place and not from the file, so a wrong id is reported but
    // cannot move a tower to another save slot.
    def.info.towerId = std::string(expected);
    if (!entry.is_object()) {
        errors.push_back(where + ": must be an object");
        // Returned with its defaults, so checkRoster counts this entry as rarity 1.
        return def;
    }
    EntryReader r(entry, where, errors);
    r.onlyKnownKeys(entry, {"id", "type", "rarity", "attSpeed", "skills", "startCards", "looks"}, "");
    if (const json* id = r.field("id"); id && (!id->is_string() || id->get<std::string>() != expected))
        r.fail("id", "must be \"" + std::string(expected) + "\" at this place of the roster, found " + id->dump());
    def.info.towerType = r.integer("type", 1, 4, 1);
    def.info.rarity = r.integer("rarity", 1, TowerDefinitions::rarityCount, 1);
    def.info.attSpeed = r.positive(entry, "attSpeed", "attSpeed");
    readSkills(r, r.field("skills"), def.info);
    def.startCards = r.integer("startCards", 0, 1000000, 0, false);
    readLooks(r, r.field("looks"), def);
    return def;
}

// The rules across towers: every rarity a card deck can draw has towers, and a new player owns
// exactly one tower, as the first card deck and the tutorial expect.
void checkRoster(const std::vector<TowerDefinition>& towers, const std::string& fileName,
                 std::vector<std::string>& errors) {
    std::array<int, TowerDefinitions::rarityCount> perRarity{};
    int owned = 0;
    for (const auto& t : towers) {
        // Needs a rarity of 1 to 8, the range readEntry asks for; rarity 8 counts in element 7.
        ++perRarity[static_cast<std::size_t>(t.info.rarity - 1)];
        // Counts towers, not cards: one tower starting with 5 cards adds 1.
        if (t.startCards > 0) ++owned;
    }
    for (int rarity = 1; rarity <= TowerDefinitions::rarityCount; ++rarity)
        if (perRarity[static_cast<std::size_t>(rarity - 1)] == 0)
            errors.push_back(fileName + ": no tower has rarity " + std::to_string(rarity) +
                             "; the card decks draw from every rarity");
    if (owned != 1)
        errors.push_back(fileName + ": exactly one tower must have \"startCards\" above 0 (the tower a new player "
                                    "owns), found " + std::to_string(owned));
}

}  // namespace

// The base class is built before the member, so joinLines reads the list before it is moved away.
TowerDataError::TowerDataError(std::vector<std::string> errors)
    : std::runtime_error(joinLines(errors)), errors_(std::move(errors)) {}

// The index is zero-based and must lie inside the roster; the entry number is one higher, so index
// 0 reads as tower "bee" (entry 1).
std::string TowerDefinitions::describeEntry(const std::string& fileName, std::size_t index) {
    return fileName + ": tower \"" + std::string(rosterOrder[index]) + "\" (entry " + std::to_string(index + 1) + ")";
}

std::filesystem::path TowerDefinitions::shippedFile() { return platform::DataDirectory::shipped() / "towers.json"; }

TowerDefinitions TowerDefinitions::load(const std::filesystem::path& file) {
    std::ifstream in(file);
    // Tests only that the file opened; an empty one goes on and is reported as invalid JSON.
    if (!in) throw TowerDataError({file.string() + ": cannot be read"});
    std::ostringstream text;
    text << in.rdbuf();
    return fromText(text.str(), file.string());
}

TowerDefinitions TowerDefinitions::fromText(std::string_view text, const std::string& fileName) {
    json parsed;
    try {
        parsed = json::parse(text);
    } catch (const json::exception&) {
        throw TowerDataError({fileName + ": not valid JSON: " + engine::describeJsonFault(text)});
    }
    std::vector<std::string> errors;
    auto towers = parsed.is_object() ? parsed.find("towers") : parsed.end();
    if (!parsed.is_object() || towers == parsed.end() || !towers->is_array()) {
        throw TowerDataError({fileName + ": must be an object whose \"towers\" is the list of tower definitions"});
    }
    if (towers->size() != rosterOrder.size())
        errors.push_back(fileName + ": \"towers\" must list the " + std::to_string(rosterOrder.size()) +
                         " roster towers, found " + std::to_string(towers->size()));
    TowerDefinitions defs;
    // Reads only the places both lists have: 41 entries give a count fault and 40 definitions, 38
    // give a count fault and 38 definitions, and the checks below may then add faults of their
    // own.
    for (std::size_t i = 0; i < towers->size() && i < rosterOrder.size(); ++i)
        defs.towers_.push_back(readEntry((*towers)[i], i, fileName, errors));
    checkRoster(defs.towers_, fileName, errors);
    SkillWiring::check(defs.towers_, SkillWiring::table(), fileName, errors);
    if (!errors.empty()) throw TowerDataError(std::move(errors));
    return defs;
}

// The reference points into this object's list, so it must not outlive the object.
const TowerDefinition& TowerDefinitions::get(std::string_view towerId) const {
    for (const auto& t : towers_)
        if (t.info.towerId == towerId) return t;
    throw std::out_of_range("no tower \"" + std::string(towerId) + "\" in the roster");
}
