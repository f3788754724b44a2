#pragma once
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// The analytics service: named events with parameters (texts and numbers), crash reports and the
// push-message channel that comes with it.
class Analytics {
public:
    using PushTokenHandler = std::function<void(const std::string& token)>;
    using PushMessageHandler = std::function<void(const std::string& sender)>;

    virtual ~Analytics() = default;
    // Answers whether the service can run on this device.
    virtual void checkDependencies(std::function<void(bool available)> done) = 0;
    virtual void logEvent(const std::string& name,
                          const nlohmann::ordered_json& parameters = nlohmann::ordered_json::object()) = 0;
    // With it on, an exception that ends the program is reported as a fatal crash.
    virtual void setCrashReportingFatal(bool fatal) = 0;
    // Handlers of the push channel: a registration token, a message (by its sender). Both run on
    // the main thread.
    virtual void setPushMessageHandlers(PushTokenHandler onToken, PushMessageHandler onMessage) = 0;
    // The program's last resort: an exception nothing else caught, reported when crash reporting
    // treats such exceptions as fatal, before the program ends.
    virtual void reportUncaughtException(const std::string& what) = 0;
};

}  // namespace platform
