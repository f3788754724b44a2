#include "_scripts/online/AttributionEvents.h"

#include "engine/core/Log.h"
#include "platform/services/Attribution.h"

void AttributionEvents::CallCustomEvent(const std::string& eventToken, const std::string& eventName,
                                        const std::string& message) {
    if (service != nullptr) service->trackEvent(eventToken, {{eventName, message}});
    engine::Log::info("attribution event " + eventName + ": " + message);
}

std::string AttributionEvents::message(const std::string& text) { return "User  " + text; }
