/*
 * Fills index, number and item forms into a JSON template copy, with the innermost repeat at the
 * back of the copies vector. substituteIndex walks the value recursively and rewrites it in place,
 * turning a string that is exactly one number form into a JSON number and passing other strings to
 * withIndex. Both number their levels outwards from the own copy.
 */
#include "engine/scene/TemplateIndex.h"

#include <cstddef>

namespace engine {
namespace {
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text, so a replacement that contains the pattern
    // itself is not expanded again and the loop ends.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// "" for the own copy, "1" for the enclosing one, ...
std::string levelSuffix(std::size_t up) { return up == 0 ? "" : std::to_string(up); }

// Counts from the back: with three copies, up 0 is element 2 and up 2 is element 0.
const CopyNumber* copyAt(const std::vector<CopyNumber>& copies, std::size_t up) {
    return up < copies.size() ? &copies[copies.size() - 1 - up] : nullptr;
}
}  // namespace

std::string withIndex(std::string text, const std::vector<CopyNumber>& copies) {
    if (text.find('{') == std::string::npos) return text;
    for (std::size_t up = 0; up < copies.size(); ++up) {
        const CopyNumber& copy = *copyAt(copies, up);
        const std::string level = levelSuffix(up);
        replaceAll(text, "{i" + level + "}", std::to_string(copy.index));
        replaceAll(text, "{n" + level + "}", std::to_string(copy.index + 1));
        if (copy.item != nullptr) replaceAll(text, "{item" + level + "}", *copy.item);
    }
    return text;
}

void substituteIndex(nlohmann::json& copy, const std::vector<CopyNumber>& copies) {
    if (copy.is_string()) {
        const std::string& text = copy.get_ref<const std::string&>();
        for (std::size_t up = 0; up < copies.size(); ++up) {
            const std::string level = levelSuffix(up);
            if (text == "{#i" + level + "}") {
                // Assigning to copy ends the string that text refers to, hence the immediate
                // return.
                copy = copyAt(copies, up)->index;
                return;
            }
            if (text == "{#n" + level + "}") {
                copy = copyAt(copies, up)->index + 1;
                return;
            }
        }
        copy = withIndex(text, copies);
    } else if (copy.is_object()) {
        for (auto& [key, element] : copy.items())
            if (key != "repeat") substituteIndex(element, copies);
    } else if (copy.is_array()) {
        for (auto& element : copy) substituteIndex(element, copies);
    }
}

}  // namespace engine
