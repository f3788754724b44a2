#pragma once
#include <array>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/SceneBinding.h"

namespace engine {

class UiEvent;

// Reads a widget's values from its scene-file properties. Every property is optional and keeps the
// widget's default when absent; a value of the wrong kind, or a key the widget does not know,
// stops the load through SceneBinding::fail with a message naming "Type.property".
class PropReader {
public:
    PropReader(const nlohmann::json& props, SceneBinding& binding, std::string typeName);

    void read(const char* key, float& out);
    void read(const char* key, int& out);
    void read(const char* key, bool& out);
    void read(const char* key, std::string& out);
    void read(const char* key, Color& out);  // "#rrggbb[aa]", a colour name, or [r, g, b(, a)] in 0..1
    void read(const char* key, Vec2& out);   // [x, y]
    void read(const char* key, GameObject*& out);  // an object name
    void read(const char* key, UiEvent& out);      // a method binding or a list of them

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

    // The raw value, marked as read; nullptr when absent.
    const nlohmann::json* take(const char* key);
    [[noreturn]] void fail(const char* key, const std::string& what);
    // Fails on the first key no read asked for.
    void finish();

    SceneBinding& binding() { return binding_; }
    std::string propertyName(const char* key) const { return typeName_ + "." + key; }

private:
    const nlohmann::json& props_;
    SceneBinding& binding_;
    std::string typeName_;
    std::set<std::string> taken_;
};

}  // namespace engine
