#include "_scripts/record/ExpandedContainer.h"

#include <nlohmann/json.hpp>

namespace encoding {

namespace {
using Json = nlohmann::ordered_json;

bool isDataKey(const std::string& key) { return key.size() > 4 && key.compare(key.size() - 4, 4, "Data") == 0; }

std::optional<Json> parseObject(std::string_view text, const std::string& what, std::string& error) {
    Json parsed = Json::parse(text, nullptr, false);
    if (parsed.is_discarded()) error = what + " is not valid JSON";
    else if (!parsed.is_object()) error = what + " is not a JSON object";
    else return parsed;
    return std::nullopt;
}

std::string compactAscii(const Json& j) { return j.dump(-1, ' ', true, Json::error_handler_t::replace); }
}  // namespace

std::optional<std::string> expandContainer(std::string_view containerJson, std::string& error) {
    auto container = parseObject(containerJson, "the container", error);
    if (!container) return std::nullopt;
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
    return compactAscii(*container);
}

}  // namespace encoding
