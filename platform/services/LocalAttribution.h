#pragma once
#include "engine/core/MainThreadQueue.h"
#include "platform/services/Attribution.h"
#include "platform/services/EventLog.h"
#include "platform/services/FailureSwitch.h"

namespace platform {

// Attribution delivered to the local event log as the event "custom" with the partner parameters
// (the token stays out). A token that is not 6 lower-case letters or digits is refused.
class LocalAttribution final : public Attribution {
public:
    LocalAttribution(engine::MainThreadQueue& queue, EventLog& log) : queue_(queue), log_(log) {}

    void trackEvent(const std::string& eventToken, const PartnerParameters& partnerParameters,
                    ServiceDone done) override;

    FailureSwitch failures;

private:
    engine::MainThreadQueue& queue_;
    EventLog& log_;
};

}  // namespace platform
