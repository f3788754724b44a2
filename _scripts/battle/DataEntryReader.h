#pragma once
#include <cfloat>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "_scripts/battle/TowerDefinitions.h"

// Reads one entry of a game-content file (a tower, a commander, a pet), adding a line to `errors` for
// every fault. Each line starts with `where`, which names the file and the entry, then the field.
class EntryReader {
public:
    using json = nlohmann::json;

    EntryReader(const json& entry, std::string where, std::vector<std::string>& errors)
        : entry_(entry), where_(std::move(where)), errors_(errors) {}

    void fail(const std::string& field, const std::string& what) {
        errors_.push_back(where_ + ": field \"" + field + "\": " + what);
    }
    const json* field(const std::string& name, bool required = true) {
        auto it = entry_.find(name);
        if (it == entry_.end()) {
            if (required) fail(name, "missing");
            return nullptr;
        }
        return &*it;
    }
    int integer(const std::string& name, int low, int high, int fallback, bool required = true) {
        const json* v = field(name, required);
        if (!v) return fallback;
        if (!v->is_number_integer() || v->get<long long>() < low || v->get<long long>() > high) {
            fail(name, "must be a whole number from " + std::to_string(low) + " to " + std::to_string(high) +
                           ", found " + v->dump());
            return fallback;
        }
        return v->get<int>();
    }
    float positive(const json& object, const std::string& name, const std::string& path) {
        auto it = object.find(name);
        // The value is kept as a float: one beyond the float range would be infinite.
        if (it == object.end() || !it->is_number() || !(it->get<double>() > 0.0) || it->get<double>() > FLT_MAX) {
            fail(path, "must be a number above 0 that a float can hold, found " +
                           (it == object.end() ? std::string("nothing") : it->dump()));
            return 1.0f;
        }
        return it->get<float>();
    }
    // A number from low to high, both included, that a float holds.
    float between(const json& object, const std::string& name, const std::string& path, double low, double high) {
        auto it = object.find(name);
        if (it == object.end() || !it->is_number() || !(it->get<double>() >= low) || !(it->get<double>() <= high)) {
            fail(path, "must be a number from " + shortNumber(low) + " to " + shortNumber(high) + ", found " +
                           (it == object.end() ? std::string("nothing") : it->dump()));
            return static_cast<float>(low);
        }
        return it->get<float>();
    }
    // An animation clip: its name and the seconds one play takes.
    TowerClip clip(const json& look, const std::string& name, const std::string& path) {
        auto it = look.find(name);
        if (it == look.end() || !it->is_object()) {
            fail(path, "must be an object with \"clip\" and \"length\"");
            return {};
        }
        onlyKnownKeys(*it, {"clip", "length"}, path + ".");
        return TowerClip{text(*it, "clip", path + ".clip"), positive(*it, "length", path + ".length")};
    }
    std::string text(const json& object, const std::string& name, const std::string& path) {
        auto it = object.find(name);
        if (it == object.end() || !it->is_string() || it->get<std::string>().empty()) {
            fail(path, "must be a text that is not empty");
            return {};
        }
        return it->get<std::string>();
    }
    void onlyKnownKeys(const json& object, const std::set<std::string>& known, const std::string& prefix) {
        for (const auto& [key, value] : object.items())
            if (!known.count(key)) fail(prefix + key, "unknown field");
    }

private:
    static std::string shortNumber(double v) { return json(v).dump(); }

    const json& entry_;
    std::string where_;
    std::vector<std::string>& errors_;
};
