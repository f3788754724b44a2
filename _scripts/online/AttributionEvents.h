#pragma once
#include <string>

namespace platform {
class Attribution;
}

// The one way game logic reports an attribution event. Each event is named by a token the
// attribution service issued; the tokens are settings fixed at start-up and never logged.
class AttributionEvents {
public:
    // Handed over at start-up; without it events are only logged.
    static inline platform::Attribution* service = nullptr;

    static inline std::string attributionEventWave50;
    static inline std::string attributionEventWave100;
    static inline std::string attributionEventWave200;
    static inline std::string attributionEventWave400;
    static inline std::string attributionEventFinishedTutorial;
    static inline std::string attributionEventTournament;
    // A player's first evolution on this device.
    static inline std::string attributionEventEvolve;

    // Tracks one event for `eventToken` with the partner parameter eventName = message, and logs
    // the name and the message (never the token).
    static void CallCustomEvent(const std::string& eventToken, const std::string& eventName,
                                const std::string& message);
    // The message form the attribution reports use: "User  " (two blanks) and the text.
    static std::string message(const std::string& text);
};
