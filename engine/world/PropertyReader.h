#pragma once
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/core/SceneBinding.h"

namespace engine {

// Reads a component's values from its scene-file properties. A missing key keeps the value the
// component already has (its default); a value of the wrong type or out of range stops the load
// with a message naming the property; finish() reports keys that no property took, so a typo in
// a scene file is an error rather than a silently ignored value.
class PropertyReader {
public:
    enum class Range { Any, NonNegative, Positive, UnitInterval };

    PropertyReader(const nlohmann::json& props, SceneBinding& binding);

    void read(const char* key, float& out, Range range = Range::Any);
    void read(const char* key, int& out, Range range = Range::Any);
    void read(const char* key, bool& out);
    void read(const char* key, std::string& out);
    void read(const char* key, Vec2& out, Range range = Range::Any);
    void read(const char* key, Vec3& out, Range range = Range::Any);
    // "#RRGGBB", "#RRGGBBAA", or [r, g, b] / [r, g, b, a] with channels from 0 to 1.
    void read(const char* key, Color& out);

    // The raw value for structured properties; nullptr when absent. Marks the key as taken.
    const nlohmann::json* take(const char* key);

    void finish();
    [[noreturn]] void fail(const std::string& key, const std::string& what);

private:
    float number(const std::string& key, const nlohmann::json& value, Range range);
    void readVector(const char* key, float* out, std::size_t count, Range range);

    const nlohmann::json& props_;
    SceneBinding& binding_;
    std::set<std::string> taken_;
};

}  // namespace engine
