#include "_scripts/record/ExpandedContainer.h"

#include <nlohmann/json.hpp>

#include "_scripts/record/DataManager.h"
#include "platform/JsonRecord.h"

namespace encoding {

namespace {
using Json = nlohmann::ordered_json;

bool isDataKey(const std::string& key) { return key.size() > 4 && key.compare(key.size() - 4, 4, "Data") == 0; }

// Checked by the game's own reader first, so that what the game refuses is refused here too:
// nesting deeper than any record has among it, which nlohmann's printer would recurse on without
// end. nlohmann then parses it for printing, in the order of its keys.
std::optional<Json> parseObject(std::string_view text, const std::string& what, std::string& error) {
    std::string reason;
    if (!platform::RecordReader().parse(text, &reason)) {
        error = what + " is " + reason;
        return std::nullopt;
    }
    Json parsed = Json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        error = what + " is not valid JSON";
        return std::nullopt;
    }
    return parsed;
}

// The game's reader skips a value of the wrong type, so a container key holding one would lose
// that part of the record without a word; it is refused with the key's name instead.
bool containerKeysHoldTheirTypes(std::string_view containerJson, std::string& error) {
    platform::RecordReader reader;
    if (!reader.parse(containerJson, &error)) return false;
    DataManager fields;
    fields.visitSaved(reader);
    if (reader.wrongTypes().empty()) return true;
    error = "the container's " + reader.wrongTypes().front();
    return false;
}

std::string compactAscii(const Json& j) { return j.dump(-1, ' ', true, Json::error_handler_t::replace); }
}  // namespace

std::optional<std::string> expandContainer(std::string_view containerJson, std::string& error) {
    auto container = parseObject(containerJson, "the container", error);
    if (!container || !containerKeysHoldTheirTypes(containerJson, error)) return std::nullopt;
    for (auto& [key, value] : container->items()) {
        if (!isDataKey(key) || !value.is_string() || value.get_ref<const std::string&>().empty()) continue;
        auto inner = parseObject(value.get_ref<const std::string&>(), key, error);
        if (!inner) return std::nullopt;
        value = std::move(*inner);
    }
    return container->dump(2, ' ', false, Json::error_handler_t::replace);
}

std::optional<std::string> collapseContainer(std::string_view expandedJson, std::string& error) {
    auto container = parseObject(expandedJson, "the input", error);
    if (!container) return std::nullopt;
    for (auto& [key, value] : container->items()) {
        if (!isDataKey(key) || value.is_string()) continue;
        if (!value.is_object()) {
            error = key + " must be an object or a text";
            return std::nullopt;
        }
        value = compactAscii(value);
    }
    std::string collapsed = compactAscii(*container);
    if (!containerKeysHoldTheirTypes(collapsed, error)) return std::nullopt;
    return collapsed;
}

}  // namespace encoding
