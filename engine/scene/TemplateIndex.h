#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// The number of one repeated copy (0-based) and, for a repeat over "items", its text (null: none).
struct CopyNumber {
    int index = 0;
    const std::string* item = nullptr;
};

// The copies a string stands in, the enclosing ones first and its own copy last. "{i}" becomes
// the own copy's index, "{n}" the index plus one and "{item}" its text; "{i1}", "{n1}" and
// "{item1}" are those of the enclosing copy, "{i2}" … of the one around that, so a nested copy can
// be named by both levels. A level that does not exist leaves its form as written.
// A string that is exactly "{#i}" or "{#n}" ("{#n1}" …) becomes that number itself, for numeric
// properties.
std::string withIndex(std::string text, const std::vector<CopyNumber>& copies);
// Every string of a template copy, except those of the nested repeats it holds: a nested repeat
// numbers its own copies (and its name pattern) with its own level added.
void substituteIndex(nlohmann::json& copy, const std::vector<CopyNumber>& copies);

}  // namespace engine
