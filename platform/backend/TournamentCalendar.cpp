#include "platform/backend/TournamentCalendar.h"

namespace platform {
namespace {

using std::chrono::days;
using std::chrono::sys_days;

// 0 = Sunday.
int weekdayOf(sys_days day) { return static_cast<int>(std::chrono::weekday{day}.c_encoding()); }

}  // namespace

sys_days TournamentCalendar::dayInForce(sys_days day) {
    const int wd = weekdayOf(day);
    return day - days(wd >= 3 ? wd - 3 : wd);
}

int TournamentCalendar::dayNumber(sys_days day) {
    const sys_days inForce = dayInForce(day);
    // Weeks counted from Sunday to Sunday: 1970-01-04 was the first Sunday of the clock.
    const sys_days firstSunday = sys_days{std::chrono::year{1970} / 1 / 4};
    const auto weeks = std::chrono::floor<std::chrono::weeks>(inForce - firstSunday).count();
    return static_cast<int>(weeks * 2 + (weekdayOf(inForce) == 3 ? 1 : 0));
}

}  // namespace platform
