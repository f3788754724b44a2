#pragma once
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// The analytics service: named events with parameters (texts and numbers).
class Analytics {
public:
    virtual ~Analytics() = default;
    // Answers whether the service can run on this device.
    virtual void checkDependencies(std::function<void(bool available)> done) = 0;
    virtual void logEvent(const std::string& name,
                          const nlohmann::ordered_json& parameters = nlohmann::ordered_json::object()) = 0;
};

}  // namespace platform
