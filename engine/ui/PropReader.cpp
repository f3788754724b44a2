/*
 * Turns one widget's JSON properties into typed C++ values. Each read goes through take, which
 * finds the key and records it in taken_; an absent key leaves the caller's variable untouched,
 * and a check that does not hold ends in fail. A caller makes all its reads first and calls finish
 * last, because finish reports a key that is not in taken_ as unknown.
 */
#include "engine/ui/PropReader.h"

#include <stdexcept>

#include "engine/ui/ColorNames.h"
#include "engine/ui/UiEvent.h"

namespace engine {
namespace {
// Null properties are read as this empty object. It needs static lifetime because props_ is a
// reference that outlives the constructor.
const nlohmann::json kNoProps = nlohmann::json::object();
}

// Keeps a reference to the JSON, not a copy, so the caller's value has to live as long as the
// reader.
PropReader::PropReader(const nlohmann::json& props, SceneBinding& binding, std::string typeName)
    : props_(props.is_null() ? kNoProps : props), binding_(binding), typeName_(std::move(typeName)) {
    if (!props_.is_object()) binding_.fail(typeName_ + ": properties must be an object, got " + props_.dump());
}

const nlohmann::json* PropReader::take(const char* key) {
    auto it = props_.find(key);
    if (it == props_.end()) return nullptr;
    taken_.insert(key);
    return &*it;
}

void PropReader::fail(const char* key, const std::string& what) {
    binding_.fail(propertyName(key) + ": " + what);
    // fail() is declared not to return; calls through the vtable are not trusted to be so.
    throw std::logic_error("SceneBinding::fail returned");
}

void PropReader::finish() {
    for (const auto& [key, value] : props_.items())
        if (!taken_.count(key)) binding_.fail(typeName_ + ": unknown property \"" + key + "\"");
}

void PropReader::read(const char* key, float& out) {
    const nlohmann::json* v = take(key);
    if (!v) return;
    if (!v->is_number()) fail(key, "expected a number, got " + v->dump());
    out = v->get<float>();
}

// A number written with a fraction is refused, even 3.0, because the JSON library stores it as a
// float.
void PropReader::read(const char* key, int& out) {
    const nlohmann::json* v = take(key);
    if (!v) return;
    if (!v->is_number_integer()) fail(key, "expected a whole number, got " + v->dump());
    out = v->get<int>();
}

void PropReader::read(const char* key, bool& out) {
    const nlohmann::json* v = take(key);
    if (!v) return;
    if (!v->is_boolean()) fail(key, "expected true or false, got " + v->dump());
    out = v->get<bool>();
}

void PropReader::read(const char* key, std::string& out) {
    const nlohmann::json* v = take(key);
    if (!v) return;
    if (!v->is_string()) fail(key, "expected a text, got " + v->dump());
    out = v->get<std::string>();
}

void PropReader::read(const char* key, Color& out) {
    const nlohmann::json* v = take(key);
    if (!v) return;
    if (v->is_string()) {
        if (auto c = parseColor(v->get_ref<const std::string&>())) {
            out = *c;
            return;
        }
    } else if (v->is_array() && (v->size() == 3 || v->size() == 4)) {
        // Alpha starts at 1, so [1, 0.5, 0] becomes (1, 0.5, 0, 1). Once a part is bad, ok stays
        // false, so [255, 0, 0] reaches fail and out is not touched.
        float parts[4] = {0.0f, 0.0f, 0.0f, 1.0f};
        bool ok = true;
        for (std::size_t i = 0; i < v->size(); ++i) {
            const auto& p = (*v)[i];
            ok = ok && p.is_number() && p.get<float>() >= 0.0f && p.get<float>() <= 1.0f;
            if (ok) parts[i] = p.get<float>();
        }
        if (ok) {
            out = {parts[0], parts[1], parts[2], parts[3]};
            return;
        }
    }
    fail(key, "expected a colour (\"#rrggbb\", \"#rrggbbaa\", a colour name or [r, g, b, a] in 0..1), got " + v->dump());
}

void PropReader::read(const char* key, Vec2& out) {
    const nlohmann::json* v = take(key);
    if (!v) return;
    // The size is tested before the elements are indexed, so [1] or [1, 2, 3] fails instead of
    // being read in part.
    if (!v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number())
        fail(key, "expected [x, y], got " + v->dump());
    out = {(*v)[0].get<float>(), (*v)[1].get<float>()};
}

void PropReader::read(const char* key, GameObject*& out) {
    const nlohmann::json* v = take(key);
    if (!v) return;
    if (!v->is_string()) fail(key, "expected an object name, got " + v->dump());
    out = &binding_.object(v->get<std::string>());
}

void PropReader::read(const char* key, UiEvent& out) {
    const nlohmann::json* v = take(key);
    if (!v) return;
    out.configure(*v, binding_, propertyName(key));
}

}  // namespace engine
