#pragma once
#include <string>

namespace platform {
class Analytics;
}

// The one way game logic reports an analytics event, so the service can be replaced in one place.
class AnalyticsEvents {
public:
    // Handed over at start-up; without it events are only logged.
    static inline platform::Analytics* service = nullptr;

    // Sends the named event without parameters and logs its name.
    static void SendEvent(const std::string& name);
};
