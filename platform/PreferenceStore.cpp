/*
 * Keeps preferences in memory as two maps, one of typed values and one of JSON values it does not
 * interpret, and moves them to and from disk through a StoreFile. The constructor loads the main
 * file or else the backup; setters and deletions then touch memory only, and flush() writes both
 * maps out as one object. A key sits in at most one of the maps.
 */
#include "platform/PreferenceStore.h"

#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "platform/UserOnlyFile.h"

namespace platform {

namespace {
bool fitsInt(const nlohmann::json& value) {
    // The parser stores non-negative integers as unsigned, so they are compared as such:
    // 3000000000 exceeds 2147483647 and is refused. Going through int64 first could wrap a very
    // large number into range.
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    if (!value.is_number_integer()) return false;
    auto v = value.get<std::int64_t>();
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}
}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file)
    : store_(std::move(file), "preferences", kUserOnlyFile, StoreFile::Backup::Keep) {
    store_.removeLeftoverTemp();
    auto parser = [this](const std::string& text) {
        // Parsed into locals, so values_ and kept_ change only when the whole text was accepted.
        Values read;
        Kept kept;
        auto error = readValues(text, read, kept);
        if (!error) {
            values_ = std::move(read);
            kept_ = std::move(kept);
        }
        return error;
    };
    auto found = store_.load(store_.path(), parser);
    if (found == StoreFile::Found::Loaded) return;
    // Tried when the main file is missing as well as when it is unusable. With both files missing,
    // as on a first run, nothing is logged.
    if (store_.load(store_.backupPath(), parser) == StoreFile::Found::Loaded) {
        engine::Log::warning("preferences restored from the backup " + store_.backupPath().string() +
                             (found == StoreFile::Found::Missing ? " (" + store_.path().string() + " was missing)" : ""));
    } else if (found != StoreFile::Found::Missing) {
        engine::Log::warning("no usable preferences backup; starting with empty preferences");
    }
}

// Each key goes to exactly one map. A fraction such as 2.5, or an integer outside the int range,
// lands in `kept`.
std::optional<std::string> PreferenceStore::readValues(const std::string& text, Values& into, Kept& kept) {
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded()) return "not valid JSON";
    if (!parsed.is_object()) return "not a JSON object";
    for (const auto& [key, value] : parsed.items()) {
        if (value.is_string()) {
            into[key] = Value{false, 0, value.get<std::string>()};
        } else if (fitsInt(value)) {
            into[key] = Value{true, value.get<int>(), {}};
        } else {
            kept[key] = value;
            engine::Log::warning("preferences: \"" + key + "\" is neither a text nor a 32-bit integer; it is not read, "
                                 "and kept in the file as it is");
        }
    }
    return std::nullopt;
}

std::optional<std::string> PreferenceStore::peekString(const std::filesystem::path& file, const std::string& key,
                                                      std::string& error) {
    // Each failure leaves its bare reason in `error`, and the shared exit below puts the file name
    // before it.
    auto text = StoreFile::readText(file, error);
    Values values;
    Kept kept;
    if (text) {
        if (auto parseError = readValues(*text, values, kept)) error = *parseError;
        else if (auto it = values.find(key); it == values.end() || it->second.isInt) error = "no text under \"" + key + "\"";
        else return it->second.s;
    }
    error = file.string() + ": " + error;
    return std::nullopt;
}

std::string PreferenceStore::text() const {
    // Built from a map, this is a JSON object even when kept_ is empty, so an emptied store still
    // loads again.
    nlohmann::json object(kept_);
    for (const auto& [key, value] : values_) {
        if (value.isInt) object[key] = value.i;
        else object[key] = value.s;
    }
    // Malformed UTF-8 cannot be stored as JSON text; such bytes become U+FFFD.
    return object.dump(2, ' ', true, nlohmann::json::error_handler_t::replace) + "\n";
}

// A key held only in kept_ counts as absent here.
bool PreferenceStore::hasKey(const std::string& key) const { return values_.count(key) > 0; }

std::string PreferenceStore::getString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    return it != values_.end() && !it->second.isInt ? it->second.s : fallback;
}

int PreferenceStore::getInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    return it != values_.end() && it->second.isInt ? it->second.i : fallback;
}

void PreferenceStore::setString(const std::string& key, const std::string& value) {
    // Taking the key out of kept_ keeps the two maps disjoint; text() relies on neither hiding an
    // entry of the other.
    kept_.erase(key);
    values_[key] = Value{false, 0, value};
}

void PreferenceStore::setInt(const std::string& key, int value) {
    kept_.erase(key);
    values_[key] = Value{true, value, {}};
}

void PreferenceStore::deleteKey(const std::string& key) {
    kept_.erase(key);
    values_.erase(key);
}

void PreferenceStore::deleteAll() {
    kept_.clear();
    values_.clear();
}

bool PreferenceStore::flush() { return store_.replace(text()); }

}  // namespace platform
