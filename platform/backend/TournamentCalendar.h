#pragma once
#include <chrono>

namespace platform {

// The tournament days of the game backend: every Sunday and Wednesday (UTC).
class TournamentCalendar {
public:
    // The latest tournament day on or before `day`.
    static std::chrono::sys_days dayInForce(std::chrono::sys_days day);
    // The running number of the tournament day in force on `day`: one more for each later
    // tournament day, so a season counted by it never goes back while the clock goes forward.
    static int dayNumber(std::chrono::sys_days day);
};

}  // namespace platform
