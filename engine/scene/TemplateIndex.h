#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// A repeated template's copy number `index` (0-based): "{i}" becomes the index and "{n}" the index
// plus one, in the text given and in every string value of a template copy, so names and the
// references between the objects of one copy stay within that copy.
std::string withIndex(std::string text, int index);
void substituteIndex(nlohmann::json& copy, int index);

}  // namespace engine
