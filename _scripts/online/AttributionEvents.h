#pragma once
#include <string>

#include "platform/ServiceSettings.h"

// The one way game logic reports an attribution event. Each event is named by a token the
// attribution service issued; the tokens are the running program's service settings
// (data/services.json), fixed at start-up and never logged. Events reach the running program's
// attribution service at each call.
class AttributionEvents {
public:
    // The token of one event, a field of the settings (`&ServiceSettings::attributionEventWave50`, …);
    // empty where no settings are installed (the service refuses an empty token).
    static const std::string& token(std::string platform::ServiceSettings::*field);

    // Tracks one event for `eventToken` with the partner parameter eventName = message, and logs
    // the name and the message (never the token).
    static void CallCustomEvent(const std::string& eventToken, const std::string& eventName,
                                const std::string& message);
    // The message form the attribution reports use: "User  " (two blanks) and the text.
    static std::string message(const std::string& text);
};
