/*
 * Checks how Culture writes a point in time as US date text and reads it back. The parameterized
 * cases run in both directions, so each text has to be the output for its time and also parse to
 * that same time. A separate test covers looser forms that are only read, and the malformed list
 * must give nullopt, not an exception or a nearby date.
 */
#include <chrono>
#include <optional>
#include <string>

#include <date/date.h>
#include <gtest/gtest.h>

#include "platform/Culture.h"

namespace {

using platform::Culture;
using namespace std::chrono_literals;

// Counts in UTC, so the results don't depend on the machine's time zone. The date must be a real
// one, since the conversion to days doesn't check it.
std::chrono::sys_seconds at(int y, unsigned m, unsigned d, std::chrono::seconds timeOfDay = 0s) {
    return std::chrono::sys_seconds{date::sys_days{date::year{y} / m / d}} + timeOfDay;
}

struct DateCase {
    std::chrono::sys_seconds time;
    const char* text;
};

// GoogleTest finds this by argument lookup and names a failing case by its text instead of dumping
// the bytes of the struct.
void PrintTo(const DateCase& c, std::ostream* out) { *out << c.text; }

class CultureDate : public ::testing::TestWithParam<DateCase> {};

TEST_P(CultureDate, WritesAndReadsTheGeneralForm) {
    EXPECT_EQ(Culture::formatDate(GetParam().time), GetParam().text);
    EXPECT_EQ(Culture::parseDate(GetParam().text), GetParam().time);
}

// Month, day and hour have no leading zero, minutes and seconds have two digits. Hour 0 is written
// as 12 AM, hour 12 stays 12 PM and hour 13 becomes 1 PM.
INSTANTIATE_TEST_SUITE_P(
    EnUS, CultureDate,
    ::testing::Values(DateCase{at(2026, 12, 20, 6h + 44min + 54s), "12/20/2026 6:44:54 AM"},
                      DateCase{at(2026, 12, 21), "12/21/2026 12:00:00 AM"},
                      DateCase{at(2026, 12, 21, 30s), "12/21/2026 12:00:30 AM"},
                      DateCase{at(2026, 12, 21, 12h + 5min), "12/21/2026 12:05:00 PM"},
                      DateCase{at(2027, 1, 2, 13h + 1min + 9s), "1/2/2027 1:01:09 PM"},
                      DateCase{at(2027, 3, 4, 11h + 59min + 59s), "3/4/2027 11:59:59 AM"},
                      DateCase{at(2027, 3, 4, 23h + 59min + 59s), "3/4/2027 11:59:59 PM"},
                      DateCase{at(2028, 2, 29, 9h), "2/29/2028 9:00:00 AM"},
                      DateCase{at(1970, 1, 1), "1/1/1970 12:00:00 AM"}));

// Without AM or PM the hour counts from 0 to 23, so 13:01:09 equals 01:01:09 pm. Leading zeros, a
// lower-case pm and surrounding white space are accepted too.
TEST(CultureDate, ReadsTheOtherFormsTheBackendMaySend) {
    EXPECT_EQ(Culture::parseDate("12/21/2026"), at(2026, 12, 21));
    EXPECT_EQ(Culture::parseDate("01/02/2027 01:01:09 pm"), at(2027, 1, 2, 13h + 1min + 9s));
    EXPECT_EQ(Culture::parseDate("1/2/2027 13:01:09"), at(2027, 1, 2, 13h + 1min + 9s));
    EXPECT_EQ(Culture::parseDate("1/2/2027 0:00:00"), at(2027, 1, 2));
    EXPECT_EQ(Culture::parseDate("  12/21/2026 12:00:00 AM\n"), at(2026, 12, 21));
}

class CultureDateMalformed : public ::testing::TestWithParam<const char*> {};

TEST_P(CultureDateMalformed, GivesNothing) { EXPECT_EQ(Culture::parseDate(GetParam()), std::nullopt); }

// With AM or PM the hour must be 1 to 12, so 0 and 13 fail there, and 24 fails without it.
// 2/29/2027 fails because 2027 is no leap year. The last text starts with a full-width digit,
// which doesn't count as a digit.
INSTANTIATE_TEST_SUITE_P(
    Texts, CultureDateMalformed,
    ::testing::Values("", "   ", "garbage", "12/21", "12/21/26", "12-21-2026", "2026/12/21", "13/1/2026", "0/1/2026",
                      "2/30/2026", "2/29/2027", "12/32/2026", "1/1/0000", "12/21/2026 12:00",
                      "12/21/2026 12:0:00 AM", "12/21/2026 12:00:00AM", "12/21/2026 0:00:00 AM", "12/21/2026 13:00:00 PM",
                      "12/21/2026 24:00:00", "12/21/2026 6:60:00 AM", "12/21/2026 6:00:60 AM", "12/21/2026 6:44:54 AM x",
                      "12/21/2026 6:44:54 XM", "12/21/2026 6:44:54 A", "12/21/20261", "-1/2/2026", "1/2/2026 -1:00:00",
                      "１/2/2026"));

}  // namespace
