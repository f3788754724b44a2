/*
 * Forwards an event name to the current analytics service and logs it, even when no service is
 * installed.
 */
#include "_scripts/online/AnalyticsEvents.h"

#include "engine/core/Log.h"
#include "platform/Services.h"
#include "platform/services/Analytics.h"

void AnalyticsEvents::SendEvent(const std::string& name) {
    if (platform::Analytics* service = platform::Services::current().analytics) service->logEvent(name);
    engine::Log::info("analytics event " + name);
}
