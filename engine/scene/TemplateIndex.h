#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// A repeated template's copy number `index` (0-based): "{i}" becomes the index and "{n}" the index
// plus one, in the text given and in every string value of a template copy, so names and the
// references between the objects of one copy stay within that copy.
// A repeat with "items" also replaces "{item}" by the copy's own text of that list (null: none).
// A string that is exactly "{#i}" or "{#n}" becomes that number itself, for numeric properties.
std::string withIndex(std::string text, int index, const std::string* item = nullptr);
void substituteIndex(nlohmann::json& copy, int index, const std::string* item = nullptr);

}  // namespace engine
