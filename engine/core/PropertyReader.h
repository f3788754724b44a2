#pragma once
#include <array>
#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/core/SceneBinding.h"

namespace engine {

class GameObject;

// Reads a component's values from its scene-file properties. A missing key keeps the value the
// component already has (its default); a value of the wrong kind or out of range stops the load
// through SceneBinding::fail with a message naming the property; finish() reports keys that no
// read asked for, so a typo in a scene file is an error rather than a silently ignored value.
//
// With a type name a property is named "Type.property". Without one (a nested entry, or a caller
// that leaves naming the component to the scene loader, which already prefixes object and
// component) it is named as property "key".
class PropertyReader {
public:
    enum class Range { Any, NonNegative, Positive, UnitInterval };

    PropertyReader(const nlohmann::json& props, SceneBinding& binding, std::string typeName = {});

    void read(const char* key, float& out, Range range = Range::Any);
    void read(const char* key, int& out, Range range = Range::Any);
    void read(const char* key, bool& out);
    void read(const char* key, std::string& out);
    void read(const char* key, Vec2& out, Range range = Range::Any);  // [x, y]
    void read(const char* key, Vec3& out, Range range = Range::Any);  // [x, y, z]
    // "#rrggbb", "#rrggbbaa", a colour name, or [r, g, b] / [r, g, b, a] with channels from 0 to 1.
    void read(const char* key, Color& out);
    void read(const char* key, GameObject*& out);  // an object name, bound through the scene
    // An object name whose object must carry a T, which `out` then points at; a missing key keeps
    // `out`, and an object without a T stops the load.
    template <class T>
    void readComponent(const char* key, T*& out) {
        GameObject* object = nullptr;
        read(key, object);
        if (object != nullptr) out = &binding_.component<T>(object->name());
    }

    // A list of object names whose objects must each carry a T, appended to `out` in order; a
    // missing key keeps `out`.
    template <class T>
    void readComponentList(const char* key, std::vector<T*>& out) {
        const nlohmann::json* names = take(key);
        if (names == nullptr) return;
        if (!names->is_array()) fail(key, "must be a list of object names");
        for (const nlohmann::json& name : *names) {
            if (!name.is_string()) fail(key, "must be a list of object names");
            out.push_back(&binding_.component<T>(name.get<std::string>()));
        }
    }

    template <class E, std::size_t N>
    void readChoice(const char* key, E& out, const std::array<std::pair<std::string_view, E>, N>& choices) {
        const nlohmann::json* v = take(key);
        if (!v) return;
        if (v->is_string()) {
            for (const auto& [name, value] : choices)
                if (name == v->get_ref<const std::string&>()) {
                    out = value;
                    return;
                }
        }
        std::string names;
        for (const auto& c : choices) names += (names.empty() ? "" : ", ") + std::string(c.first);
        fail(key, "expected one of " + names + ", got " + v->dump());
    }

    // The raw value for structured properties, marked as read; nullptr when absent.
    const nlohmann::json* take(const char* key);
    [[noreturn]] void fail(const std::string& key, const std::string& what);
    // Fails on the first key no read asked for.
    void finish();

    SceneBinding& binding() { return binding_; }
    std::string propertyName(const std::string& key) const;

private:
    // "Type: " before messages about the properties as a whole; empty without a type name.
    std::string subject() const;
    float number(const std::string& key, const nlohmann::json& value, Range range);
    void readVector(const char* key, float* out, std::size_t count, Range range);

    const nlohmann::json& props_;
    SceneBinding& binding_;
    std::string typeName_;
    std::set<std::string> taken_;
};

}  // namespace engine
