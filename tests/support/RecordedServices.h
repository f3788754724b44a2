#pragma once
// Analytics and attribution that keep what the game sent them, for tests that check the calls
// themselves (tokens included), where the stand-ins would only show the event log's lines.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ServiceSettings.h"
#include "platform/Services.h"
#include "platform/services/Analytics.h"
#include "platform/services/Attribution.h"

struct RecordedAnalytics final : platform::Analytics {
    void checkDependencies(std::function<void(bool)> done) override { done(true); }
    void logEvent(const std::string& name, const nlohmann::ordered_json&) override { events.push_back(name); }
    void setCrashReportingFatal(bool) override {}
    void setPushMessageHandlers(PushTokenHandler, PushMessageHandler) override {}
    void reportUncaughtException(const std::string&) override {}
    std::vector<std::string> events;
};

struct RecordedAttribution final : platform::Attribution {
    void trackEvent(const std::string& token, const platform::PartnerParameters& params, platform::ServiceDone) override {
        events.push_back({token, params});
    }
    std::vector<std::pair<std::string, platform::PartnerParameters>> events;
};

// Both recorders; `attach` puts them into a set of services (a harness's, which stays installed).
struct RecordedEvents {
    void attach(platform::Services& services) {
        services.analytics = &analytics;
        services.attribution = &attribution;
    }
    RecordedAnalytics analytics;
    RecordedAttribution attribution;
};

// Both recorders in a set of services of their own (with `settings`), installed as the running
// program's for as long as the object lives: for tests without a harness.
struct RecordedServices : RecordedEvents {
    RecordedServices() {
        own_.settings = &settings;
        attach(own_);
        previous_ = platform::Services::install(&own_);
    }
    RecordedServices(const RecordedServices&) = delete;
    RecordedServices& operator=(const RecordedServices&) = delete;
    ~RecordedServices() { platform::Services::install(previous_); }

    platform::ServiceSettings settings;

private:
    platform::Services own_;
    platform::Services* previous_ = nullptr;
};
