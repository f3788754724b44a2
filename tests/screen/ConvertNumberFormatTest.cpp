/*
 * Checks how the game's numbers become short texts, from strings of digits up to the HUD's gold.
 * The digit-string form is strict: it picks a suffix by digit count, or an exponent when the
 * scientific setting is on, and throws on input that is not a plain finite number. The display
 * form takes a double and gives a text for NaN and the infinities too, logging the trouble once.
 * Most cases call static functions with the setting passed in; the ones that read the game record
 * or the HUD build a GameManager or a whole battle first.
 */
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "platform/Culture.h"
#include "tests/platform/core/CoreTestSupport.h"
#include "tests/support/BattleHarness.h"

namespace {

// One input and the text wanted for it. The input is a string because the cases reach 94 digits,
// far beyond an integer type.
struct ShortForm {
    std::string digits;
    std::string expected;
};

// GoogleTest finds this by its name and argument type, and prints the digits for a failing case
// instead of the raw bytes of the struct.
void PrintTo(const ShortForm& form, std::ostream* out) { *out << form.digits; }

// nines(3) is 999, the largest number of three digits. The helper below counts zeros, not digits,
// so oneWithZeros(3) is 1000 and oneWithZeros(15) has sixteen digits.
std::string nines(std::size_t count) { return std::string(count, '9'); }
std::string oneWithZeros(std::size_t zeros) { return "1" + std::string(zeros, '0'); }

// Holds no state; it exists so that both lists of values below run through the same test.
class ConvertNumberFormatSuffixes : public ::testing::TestWithParam<ShortForm> {};

// Each boundary: the largest number of one digit count, then the smallest of the next. The largest
// rounds up to 1,000.00 and keeps the suffix of its digit count.
TEST_P(ConvertNumberFormatSuffixes, FollowTheDigitCount) {
    EXPECT_EQ(UIManager::convertNumberFormat(GetParam().digits, false), GetParam().expected);
}

// The suffix changes every three digits. After T at 10^12 come letter pairs, starting with aa at
// 10^15: 10^90 is (90 - 15) / 3 = 25 steps further, which gives az, and 10^93 carries into ba.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, ConvertNumberFormatSuffixes,
    ::testing::Values(ShortForm{"0", "0"}, ShortForm{"7", "7"}, ShortForm{"999", "999"},
                      ShortForm{"1000", "1.00K"}, ShortForm{"123456", "123.46K"},
                      ShortForm{"999999", "1,000.00K"}, ShortForm{"1000000", "1.00M"},
                      ShortForm{"1234567", "1.23M"}, ShortForm{nines(9), "1,000.00M"},
                      ShortForm{oneWithZeros(9), "1.00B"}, ShortForm{nines(12), "1,000.00B"},
                      ShortForm{oneWithZeros(12), "1.00T"}, ShortForm{nines(15), "1,000.00T"},
                      ShortForm{oneWithZeros(15), "1.00aa"}, ShortForm{nines(18), "1,000.00aa"},
                      ShortForm{oneWithZeros(18), "1.00ab"}, ShortForm{oneWithZeros(90), "1.00az"},
                      ShortForm{nines(93), "1,000.00az"}, ShortForm{oneWithZeros(93), "1.00ba"}));

// The two decimals round the double's exact value, ties away from zero: 1.125 is exact and rounds
// up, 1.005 is just below its decimal and rounds down.
INSTANTIATE_TEST_SUITE_P(Rounding, ConvertNumberFormatSuffixes,
                         ::testing::Values(ShortForm{"1125", "1.13K"}, ShortForm{"1005", "1.00K"},
                                           ShortForm{"1015", "1.01K"}, ShortForm{"2500", "2.50K"}));

TEST(ConvertNumberFormat, ScientificSettingStartsAtTenToTheFifteen) {
    // Fifteen nines are one below 10^15, so the suffix stays although the setting is on and the
    // text rounds up to 1,000.00.
    EXPECT_EQ(UIManager::convertNumberFormat(nines(15), true), "1,000.00T");
    EXPECT_EQ(UIManager::convertNumberFormat(oneWithZeros(15), true), "1.00E+15");
    EXPECT_EQ(UIManager::convertNumberFormat("1500000000000000", true), "1.50E+15");
    EXPECT_EQ(UIManager::convertNumberFormat("1125000000000000", true), "1.13E+15");
    // 9.995 rounds up to 10.00, which carries into the exponent and gives 1.00E+16. The suffix
    // form has no such carry: it shows 1,000.00 instead.
    EXPECT_EQ(UIManager::convertNumberFormat("9995000000000000", true), "1.00E+16");
    EXPECT_EQ(UIManager::convertNumberFormat("1000", true), "1.00K");

    EXPECT_EQ(UIManager::convertNumberFormat("1500000000000000", false), "1.50aa");
}

// Outside tests the choice comes from the game record; without one it counts as off.
TEST(ConvertNumberFormat, ReadsTheScientificSettingFromTheRecord) {
    UIManager ui;
    const std::string sixteenDigits = oneWithZeros(15);
    // Must come before the GameManager below is made, since this is the case without a record.
    // Afterwards the same call follows the record's flag, switched both on and off.
    EXPECT_EQ(ui.convertNumberFormat(sixteenDigits), "1.00aa");

    GameManager record;
    record.awake();
    record.settingsScientificNotation = true;
    EXPECT_EQ(ui.convertNumberFormat(sixteenDigits), "1.00E+15");
    record.settingsScientificNotation = false;
    EXPECT_EQ(ui.convertNumberFormat(sixteenDigits), "1.00aa");
}

TEST(ConvertNumberFormat, LargestDoubleWrittenWithoutDecimals) {
    std::string digits = platform::Culture::format(DBL_MAX, "0");
    // DBL_MAX is about 1.7977 x 10^308, hence 309 digits. The suffix stands for 10^306, (306 - 15)
    // / 3 = 97 steps after aa; 97 = 3 x 26 + 19, which gives the letters d and t.
    ASSERT_EQ(digits.size(), 309u) << digits;
    EXPECT_EQ(UIManager::convertNumberFormat(digits, false), "179.77dt");
    EXPECT_EQ(UIManager::convertNumberFormat(digits, true), "1.80E+308");
}

TEST(ConvertNumberFormat, RejectsAnythingButTheDigitsOfAFiniteNumber) {
    // Refused in turn: no digits, a sign, grouping, a decimal point, a leading space, an exponent,
    // a word, and 310 nines, which are all digits but exceed the largest double.
    std::vector<std::string> bad{"", "-5", "1,000", "12.5", " 12", "1e5", "Infinity", nines(310)};
    for (const std::string& input : bad)
        EXPECT_THROW(UIManager::convertNumberFormat(input, false), std::invalid_argument) << '"' << input << '"';
}

// The text form refuses what it cannot write, but a display never does: a bad stored value or an
// overflow must not end the game.
TEST(ShortNumber, ShowsEveryValueAndLogsTheFirstBadOne) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    // NaN becomes 0, and an infinity becomes the largest double of its sign, whose short form is
    // 179.77dt. A small negative such as -0.4 rounds to zero and must lose its minus sign.
    const std::vector<std::pair<double, std::string>> cases{
        {1234.0, "1.23K"},    {kNaN, "0"},       {kInf, "179.77dt"},     {-kInf, "-179.77dt"},
        {-1.0, "-1"},         {-1234567.0, "-1.23M"}, {-0.4, "0"},       {-0.0, "0"}};
    // Has to exist before the first conversion to catch its log line. NaN and both infinities are
    // bad values, yet only one line may mention the number display.
    coretest::LogCapture log;
    for (const auto& [value, expected] : cases) EXPECT_EQ(UIManager::shortNumber(value), expected) << value;
    EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                            [](const std::string& line) { return line.find("number display") != std::string::npos; }),
              1);
    // Checked after the lines are counted, so this further infinity plays no part in that count.
    // Finite values come back unchanged, fractions included.
    EXPECT_EQ(UIManager::displayableNumber(-kInf), -DBL_MAX);
    EXPECT_EQ(UIManager::displayableNumber(-2.5), -2.5);
}

// The HUD shows the gold when the record holds none that makes sense.
TEST(ShortNumber, TheHudShowsGoldTheRecordShouldNeverHold) {
    for (const auto& [gold, shown] : std::vector<std::pair<double, std::string>>{
             {-1.0, "-1"}, {std::numeric_limits<double>::quiet_NaN(), "0"}, {std::numeric_limits<double>::infinity(), "179.77dt"}}) {
        BattleHarness h;
        // Put into the record before the battle starts, so the start-up also has to live with the
        // bad value, not just the panel update.
        h.gm().resGold = gold;
        h.startBattle();
        h.ui().updateResPanel();
        EXPECT_EQ(h.text("GoldText"), shown) << gold;
    }
}

TEST(ValueToString, WholeValuesGroupedOthersWithOneDecimal) {
    EXPECT_EQ(UIManager::valueToString(0.0f), "0");
    EXPECT_EQ(UIManager::valueToString(2.0f), "2");
    EXPECT_EQ(UIManager::valueToString(2.5f), "2.5");
    EXPECT_EQ(UIManager::valueToString(12345.0f), "12,345");
    // Grouping belongs to whole values only: 12345 gets its comma, 1500.5 does not.
    EXPECT_EQ(UIManager::valueToString(1500.5f), "1500.5");
    // 0.1f is slightly more than 0.1 when widened to a double; the single decimal keeps that error
    // out of the text.
    EXPECT_EQ(UIManager::valueToString(0.1f), "0.1");
}

}  // namespace
