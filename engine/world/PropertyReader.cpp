/*
 * Checks JSON values one key at a time and copies them into a component's members. Each read()
 * goes through take(), which notes the key as known, and finish() then compares the object's keys
 * with that set, so it has to come after the last read. A value that does not fit ends in fail(),
 * which does not return; the code after a check therefore relies on the check having held.
 */
#include "engine/world/PropertyReader.h"

#include <cmath>
#include <cstdlib>

namespace engine {

// Keeps references, so props and binding must outlive the reader. Null counts as a component
// without properties and passes; an array or a plain value does not.
PropertyReader::PropertyReader(const nlohmann::json& props, SceneBinding& binding) : props_(props), binding_(binding) {
    if (!props_.is_null() && !props_.is_object()) binding_.fail("component properties must be an object");
}

void PropertyReader::fail(const std::string& key, const std::string& what) {
    binding_.fail("property \"" + key + "\": " + what);
    // fail() never returns, but g++ does not carry [[noreturn]] through a virtual call.
    std::abort();
}

const nlohmann::json* PropertyReader::take(const char* key) {
    if (!props_.is_object()) return nullptr;
    auto it = props_.find(key);
    if (it == props_.end()) return nullptr;
    taken_.insert(key);
    return &*it;
}

// Shared by scalars, vector elements and array colours. A value such as 1e39 fits a double but not
// a float and is caught by the isfinite test.
float PropertyReader::number(const std::string& key, const nlohmann::json& value, Range range) {
    if (!value.is_number()) fail(key, "expected a number, got " + value.dump());
    float v = value.get<float>();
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
    // 5.0 is held as a floating-point value by the JSON library and is refused here, not rounded.
    if (!v->is_number_integer()) fail(key, "expected a whole number, got " + v->dump());
    long long n = v->get<long long>();
    if (n < -2147483648LL || n > 2147483647LL) fail(key, "the number is out of range");
    // Called for the range check alone. Its float result is dropped because a float cannot hold
    // every int: 16777217 would come back as 16777216.
    number(key, *v, range);
    out = static_cast<int>(n);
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

// Callers pass their current values in out, so an absent key writes the same values back.
void PropertyReader::readVector(const char* key, float* out, std::size_t count, Range range) {
    const auto* v = take(key);
    if (!v) return;
    if (!v->is_array() || v->size() != count)
        fail(key, "expected an array of " + std::to_string(count) + " numbers, got " + v->dump());
    for (std::size_t i = 0; i < count; ++i) out[i] = number(key, (*v)[i], range);
}

void PropertyReader::read(const char* key, Vec2& out, Range range) {
    float xy[2] = {out.x, out.y};
    readVector(key, xy, 2, range);
    out = {xy[0], xy[1]};
}

void PropertyReader::read(const char* key, Vec3& out, Range range) {
    float xyz[3] = {out.x, out.y, out.z};
    readVector(key, xyz, 3, range);
    out = {xyz[0], xyz[1], xyz[2]};
}

namespace {
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

void PropertyReader::read(const char* key, Color& out) {
    const auto* v = take(key);
    if (!v) return;
    if (v->is_string()) {
        const std::string s = v->get<std::string>();
        // Both lengths are odd, so past the '#' the digits pair up and s[i + 1] below stays inside
        // the string.
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') fail(key, "expected \"#RRGGBB\" or \"#RRGGBBAA\", got " + v->dump());
        // Alpha starts at 255, so "#FF8000" gives 255, 128, 0 and full opacity.
        std::uint8_t channel[4] = {0, 0, 0, 255};
        for (std::size_t i = 1, c = 0; i < s.size(); i += 2, ++c) {
            int hi = hexDigit(s[i]), lo = hexDigit(s[i + 1]);
            if (hi < 0 || lo < 0) fail(key, "not a hexadecimal colour: " + v->dump());
            channel[c] = static_cast<std::uint8_t>(hi * 16 + lo);
        }
        out = Color::fromRgba8(channel[0], channel[1], channel[2], channel[3]);
        return;
    }
    if (!v->is_array() || (v->size() != 3 && v->size() != 4))
        fail(key, "expected a colour as \"#RRGGBB\" or [r, g, b, a] from 0 to 1, got " + v->dump());
    // Three entries leave alpha at 1.
    float rgba[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t i = 0; i < v->size(); ++i) rgba[i] = number(key, (*v)[i], Range::UnitInterval);
    out = {rgba[0], rgba[1], rgba[2], rgba[3]};
}

void PropertyReader::finish() {
    if (!props_.is_object()) return;
    for (const auto& [key, value] : props_.items())
        if (!taken_.count(key)) fail(key, "unknown property");
}

}  // namespace engine
