/*
 * Cuts a count of seconds into whole units by integer division, after raising a negative count to
 * 0.
 */
#include "_scripts/screen/DurationText.h"

#include <algorithm>

std::string DurationText::daysHoursMinutes(std::int64_t seconds) {
    const std::int64_t s = std::max<std::int64_t>(seconds, 0);
    const std::int64_t days = s / 86400;
    // % and / run left to right: 90,061 % 86,400 leaves 3,661 s, and 3,661 / 3,600 gives 1 hour.
    const std::int64_t hours = s % 86400 / 3600;
    const std::int64_t minutes = s % 3600 / 60;
    return std::to_string(days) + "d " + std::to_string(hours) + "h " + std::to_string(minutes) + "m";
}

std::string DurationText::daysHours(std::int64_t seconds) {
    const std::int64_t s = std::max<std::int64_t>(seconds, 0);
    return std::to_string(s / 86400) + "d " + std::to_string(s % 86400 / 3600) + "h";
}

std::string DurationText::hoursMinutes(std::int64_t seconds) {
    const std::int64_t s = std::max<std::int64_t>(seconds, 0);
    return std::to_string(s / 3600) + "h " + std::to_string(s % 3600 / 60) + "m";
}
