#pragma once
#include "engine/core/MainThreadQueue.h"
#include "platform/services/EventLog.h"
#include "platform/services/FailureSwitch.h"
#include "platform/services/InstallAttribution.h"

namespace platform {

// Install attribution delivered to the local event log: the first start of a run writes the event
// "start" (without the key or the identifier); starting again changes nothing.
class LocalInstallAttribution final : public InstallAttribution {
public:
    LocalInstallAttribution(engine::MainThreadQueue& queue, EventLog& log) : queue_(queue), log_(log) {}

    void start(const std::string& developerKey, const std::string& appId, ServiceDone done) override;
    bool started() const override { return started_; }

    FailureSwitch failures;

private:
    engine::MainThreadQueue& queue_;
    EventLog& log_;
    bool started_ = false;
};

}  // namespace platform
