/*
 * Looks up event tokens in the current service settings and forwards events to the current
 * attribution service; with no service installed an event is only logged.
 */
#include "_scripts/online/AttributionEvents.h"

#include "engine/core/Log.h"
#include "platform/ServiceSettings.h"
#include "platform/Services.h"
#include "platform/services/Attribution.h"

// The pointer to member lets one function serve every token, and the static empty string gives the
// returned reference something lasting to refer to.
const std::string& AttributionEvents::token(std::string platform::ServiceSettings::*field) {
    static const std::string none;
    const platform::ServiceSettings* settings = platform::Services::current().settings;
    return settings != nullptr ? settings->*field : none;
}

void AttributionEvents::CallCustomEvent(const std::string& eventToken, const std::string& eventName,
                                        const std::string& message) {
    if (platform::Attribution* service = platform::Services::current().attribution)
        service->trackEvent(eventToken, {{eventName, message}});
    engine::Log::info("attribution event " + eventName + ": " + message);
}

std::string AttributionEvents::message(const std::string& text) { return "User  " + text; }
