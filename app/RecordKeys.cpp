/*
 * Finds the keys of a saved container that loading would ignore, by running the records' own
 * visitSaved over them instead of keeping a separate list. The top level is checked against
 * DataManager; then entries whose text is itself a JSON object are checked against the record type
 * chosen by their key. The findings gather in one list, top level first.
 */
#include "app/RecordKeys.h"

#include <set>
#include <string_view>

#include "_scripts/battle/Commander.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "platform/JsonRecord.h"

namespace app {

namespace {

// A visitor that only notes the names a record offers. The field is neither read nor changed, so
// one template serves every field type.
struct FieldNames {
    std::set<std::string, std::less<>> names;
    template <class Field>
    void operator()(std::string_view key, Field&) {
        names.emplace(key);
    }
};

// Asks T's own reader about each key, so the answer is the game's.
template <class T>
void collect(const nlohmann::ordered_json& object, const std::string& prefix, std::vector<std::string>& unread) {
    T record;
    FieldNames known;
    record.visitSaved(known);
    for (const auto& [key, value] : object.items()) {
        if (!known.names.count(key)) {
            unread.push_back(prefix + key + " (unknown)");
            continue;
        }
        // The reader gets an object with this single key, such as {"gold": 5}, so a skip count
        // above zero can only be about this key.
        const nlohmann::json one = {{key, value}};
        platform::RecordReader reader;
        if (!reader.parse(one.dump())) continue;
        record.visitSaved(reader);
        if (reader.skipped() > 0) unread.push_back(prefix + key + " (a value of the wrong type)");
    }
}

// A text shorter than `start` gives a shorter piece and so no match; substr from 0 does not throw.
bool startsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

}  // namespace

std::vector<std::string> unreadRecordKeys(std::string_view containerJson) {
    std::vector<std::string> unread;
    const auto container = nlohmann::ordered_json::parse(containerJson, nullptr, false);
    // Text that is not a JSON object gives an empty list, the same answer as a container with no
    // unread keys.
    if (!container.is_object()) return unread;
    collect<DataManager>(container, "", unread);
    for (const auto& [key, value] : container.items()) {
        if (!value.is_string()) continue;
        const auto inner = nlohmann::ordered_json::parse(value.get<std::string>(), nullptr, false);
        if (!inner.is_object()) continue;
        const std::string prefix = key + ".";
        if (key == "GameManagerData") collect<GameManager>(inner, prefix, unread);
        else if (startsWith(key, "Commander")) collect<Commander>(inner, prefix, unread);
        else if (startsWith(key, "Tower")) collect<Tower>(inner, prefix, unread);
    }
    return unread;
}

}  // namespace app
