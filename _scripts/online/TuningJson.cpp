/*
 * Reads tuning values from JSON without throwing on malformed text or on missing or mistyped
 * members, which yield neutral values instead.
 */
#include "_scripts/online/TuningJson.h"

#include <string>

namespace tuning_json {
namespace {

// Null also when the parent is no object, so the readers below accept any JSON value.
const nlohmann::json* member(const nlohmann::json& object, std::string_view name) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(std::string(name));
    return it == object.end() ? nullptr : &*it;
}

}  // namespace

double number(const nlohmann::json& object, std::string_view name) {
    const nlohmann::json* value = member(object, name);
    // A missing member and a real 0 look the same to the caller.
    return value && value->is_number() ? value->get<double>() : 0.0;
}

std::vector<double> numberList(const nlohmann::json& object, std::string_view name) {
    const nlohmann::json* value = member(object, name);
    if (!value || !value->is_array()) return {};
    std::vector<double> list;
    for (const auto& element : *value) {
        // One wrong element empties the whole list, so later numbers never shift to another
        // position.
        if (!element.is_number()) return {};
        list.push_back(element.get<double>());
    }
    return list;
}

// The result refers into the argument, which must outlive it; the fallback is static for the same
// reason.
const nlohmann::json& object(const nlohmann::json& object, std::string_view name) {
    static const nlohmann::json empty = nlohmann::json::object();
    const nlohmann::json* value = member(object, name);
    return value && value->is_object() ? *value : empty;
}

nlohmann::json parse(std::string_view text) {
    // The false turns off exceptions: bad text gives a discarded value, replaced below by an empty
    // object.
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    return parsed.is_discarded() ? nlohmann::json::object() : parsed;
}

}  // namespace tuning_json
