/*
 * Converts JSON properties to typed values and stops the load at the first one that does not fit.
 * Each typed read looks its key up through take(), which also records it, and checks the JSON kind
 * before writing the output. Floats, ints, vector elements and colour channels share the finite
 * and range checks in number(). Failures end in SceneBinding::fail(), which does not return, so
 * the code after a check can rely on it. finish() compares the keys with those recorded, so it
 * belongs after the last read.
 */
#include "engine/core/PropertyReader.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "engine/core/ColorNames.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {
// props_ is a reference, so the object used in place of null properties has to outlive every
// reader.
const nlohmann::json kNoProps = nlohmann::json::object();

bool fitsInInt(const nlohmann::json& value) {
    constexpr auto kMin = std::numeric_limits<int>::min();
    constexpr auto kMax = std::numeric_limits<int>::max();
    // Unsigned values are compared as such first: 18446744073709551615 read as a signed 64-bit
    // number would turn into -1 and pass.
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(kMax);
    const auto n = value.get<std::int64_t>();
    return n >= kMin && n <= kMax;
}
}  // namespace

PropertyReader::PropertyReader(const nlohmann::json& props, SceneBinding& binding, std::string typeName)
    : props_(props.is_null() ? kNoProps : props), binding_(binding), typeName_(std::move(typeName)) {
    if (!props_.is_object()) binding_.fail(subject() + "properties must be an object, got " + props_.dump());
}

std::string PropertyReader::propertyName(const std::string& key) const {
    return typeName_.empty() ? "property \"" + key + "\"" : typeName_ + "." + key;
}

std::string PropertyReader::subject() const { return typeName_.empty() ? "" : typeName_ + ": "; }

void PropertyReader::fail(const std::string& key, const std::string& what) {
    binding_.fail(propertyName(key) + ": " + what);
    // fail() never returns, but g++ does not carry [[noreturn]] through a virtual call.
    std::abort();
}

const nlohmann::json* PropertyReader::take(const char* key) {
    auto it = props_.find(key);
    if (it == props_.end()) return nullptr;
    // Marked before the value is checked; a key that is taken but never read counts as known in
    // finish().
    taken_.insert(key);
    return &*it;
}

void PropertyReader::finish() {
    for (const auto& [key, value] : props_.items())
        if (!taken_.count(key)) binding_.fail(subject() + "unknown property \"" + key + "\"");
}

float PropertyReader::number(const std::string& key, const nlohmann::json& value, Range range) {
    if (!value.is_number()) fail(key, "expected a number, got " + value.dump());
    const float v = value.get<float>();
    // A valid JSON number can still be too large for a float: 1e39 becomes infinity here.
    if (!std::isfinite(v)) fail(key, "the number is out of range");
    switch (range) {
        case Range::Any: break;
        case Range::NonNegative:
            if (v < 0.0f) fail(key, "must not be negative, got " + value.dump());
            break;
        case Range::Positive:
            if (v <= 0.0f) fail(key, "must be above 0, got " + value.dump());
            break;
        case Range::UnitInterval:
            if (v < 0.0f || v > 1.0f) fail(key, "must be from 0 to 1, got " + value.dump());
            break;
    }
    return v;
}

void PropertyReader::read(const char* key, float& out, Range range) {
    if (const auto* v = take(key)) out = number(key, *v, range);
}

void PropertyReader::read(const char* key, int& out, Range range) {
    const auto* v = take(key);
    if (!v) return;
    if (!v->is_number_integer()) fail(key, "expected a whole number, got " + v->dump());
    // Without this check 3000000000 would be narrowed to some other int.
    if (!fitsInInt(*v)) fail(key, "the number is out of range");
    // Called for its range check alone. The result is dropped because a float cannot hold every
    // int: 16777217 would come back as 16777216.
    number(key, *v, range);
    out = v->get<int>();
}

void PropertyReader::read(const char* key, bool& out) {
    const auto* v = take(key);
    if (!v) return;
    if (!v->is_boolean()) fail(key, "expected true or false, got " + v->dump());
    out = v->get<bool>();
}

void PropertyReader::read(const char* key, std::string& out) {
    const auto* v = take(key);
    if (!v) return;
    if (!v->is_string()) fail(key, "expected a text, got " + v->dump());
    out = v->get<std::string>();
}

void PropertyReader::readVector(const char* key, float* out, std::size_t count, Range range) {
    const auto* v = take(key);
    if (!v) return;
    if (!v->is_array() || v->size() != count)
        fail(key, "expected an array of " + std::to_string(count) + " numbers, got " + v->dump());
    for (std::size_t i = 0; i < count; ++i) out[i] = number(key, (*v)[i], range);
}

void PropertyReader::read(const char* key, Vec2& out, Range range) {
    // Starts from the current values, so a missing key writes the same ones back.
    float xy[2] = {out.x, out.y};
    readVector(key, xy, 2, range);
    out = {xy[0], xy[1]};
}

void PropertyReader::read(const char* key, Vec3& out, Range range) {
    float xyz[3] = {out.x, out.y, out.z};
    readVector(key, xyz, 3, range);
    out = {xyz[0], xyz[1], xyz[2]};
}

void PropertyReader::read(const char* key, Color& out) {
    const auto* v = take(key);
    if (!v) return;
    if (v->is_string()) {
        if (auto c = parseColor(v->get_ref<const std::string&>())) {
            out = *c;
            return;
        }
    } else if (v->is_array() && (v->size() == 3 || v->size() == 4)) {
        // Alpha starts at 1, so [r, g, b] gives an opaque colour.
        float rgba[4] = {0.0f, 0.0f, 0.0f, 1.0f};
        for (std::size_t i = 0; i < v->size(); ++i) rgba[i] = number(key, (*v)[i], Range::UnitInterval);
        out = {rgba[0], rgba[1], rgba[2], rgba[3]};
        return;
    }
    // Reached by a text that parseColor() does not accept, by an array of the wrong length and by
    // any other kind of value.
    fail(key, "expected a colour (\"#rrggbb\", \"#rrggbbaa\", a colour name or [r, g, b, a] in 0..1), got " + v->dump());
}

void PropertyReader::read(const char* key, GameObject*& out) {
    const auto* v = take(key);
    if (!v) return;
    if (!v->is_string()) fail(key, "expected an object name, got " + v->dump());
    // The object is looked up by name during the read, and `out` keeps a plain pointer that does
    // not own it.
    out = &binding_.object(v->get<std::string>());
}

}  // namespace engine
