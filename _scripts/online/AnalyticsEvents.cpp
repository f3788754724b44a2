#include "_scripts/online/AnalyticsEvents.h"

#include "engine/core/Log.h"
#include "platform/services/Analytics.h"

void AnalyticsEvents::SendEvent(const std::string& name) {
    if (service != nullptr) service->logEvent(name);
    engine::Log::info("analytics event " + name);
}
