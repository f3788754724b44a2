#pragma once
#include "engine/core/MainThreadQueue.h"
#include "platform/services/Analytics.h"
#include "platform/services/EventLog.h"

namespace platform {

// Analytics delivered to the local event log. Like a real service it drops an event it cannot
// accept (a name that is not 1-40 letters, digits or '_' starting with a letter, parameters
// that are not an object of texts and numbers) and says so in the log.
class LocalAnalytics final : public Analytics {
public:
    LocalAnalytics(engine::MainThreadQueue& queue, EventLog& log) : queue_(queue), log_(log) {}

    void checkDependencies(std::function<void(bool available)> done) override;
    void logEvent(const std::string& name, const nlohmann::ordered_json& parameters) override;

    void setCrashReportingFatal(bool fatal) override { crashReportingFatal_ = fatal; }
    void setPushMessageHandlers(PushTokenHandler onToken, PushMessageHandler onMessage) override;
    void reportUncaughtException(const std::string& what) override;

    void setDependenciesAvailable(bool available) { available_ = available; }
    bool crashReportingFatal() const { return crashReportingFatal_; }
    // Test controls: the push channel delivers, through the queue, to the handlers set.
    void deliverPushToken(const std::string& token);
    void deliverPushMessage(const std::string& sender);

private:
    engine::MainThreadQueue& queue_;
    EventLog& log_;
    bool available_ = true;
    bool crashReportingFatal_ = false;
    PushTokenHandler onPushToken_;
    PushMessageHandler onPushMessage_;
};

}  // namespace platform
