#include "engine/scene/TemplateIndex.h"

namespace engine {
namespace {
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}
}  // namespace

std::string withIndex(std::string text, int index, const std::string* item) {
    replaceAll(text, "{i}", std::to_string(index));
    replaceAll(text, "{n}", std::to_string(index + 1));
    if (item != nullptr) replaceAll(text, "{item}", *item);
    return text;
}

void substituteIndex(nlohmann::json& copy, int index, const std::string* item) {
    if (copy.is_string()) {
        const std::string& text = copy.get_ref<const std::string&>();
        if (text == "{#i}") {
            copy = index;
        } else if (text == "{#n}") {
            copy = index + 1;
        } else {
            copy = withIndex(text, index, item);
        }
    } else if (copy.is_structured()) {
        for (auto& element : copy) substituteIndex(element, index, item);
    }
}

}  // namespace engine
