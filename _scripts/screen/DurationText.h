#pragma once
#include <cstdint>
#include <string>

// The one written form of a span of time that the screens show ("1d 1h 1m"), so every panel and
// countdown reads alike.
class DurationText {
public:
    // Whole days, then the hours and minutes left over, each without leading zeros; the seconds
    // left over are not shown. 90,061 s gives "1d 1h 1m", 59 s "0d 0h 0m". A negative span reads
    // as 0: no screen counts time backwards.
    static std::string daysHoursMinutes(std::int64_t seconds);
    // Whole days and the hours left over: 90,000 s gives "1d 1h".
    static std::string daysHours(std::int64_t seconds);
    // All the whole hours, days included, and the minutes left over: 108,000 s gives "30h 0m", so
    // a span of more than a day never loses its days.
    static std::string hoursMinutes(std::int64_t seconds);
};
