#pragma once
#include <string>

// The one way game logic reports an analytics event, so the service can be replaced in one place.
// It reaches the running program's analytics service at each call.
class AnalyticsEvents {
public:
    // Sends the named event without parameters and logs its name.
    static void SendEvent(const std::string& name);
};
