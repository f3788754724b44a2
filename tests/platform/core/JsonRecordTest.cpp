/*
 * Checks that a record written as JSON reads back with the same values, and that bad input does
 * limited harm. The record lists its fields once, in visitSaved, and the writer and the reader
 * both go through that list. Problems fall into two classes: a field of the wrong type is skipped
 * and keeps its old value, while text that can't be parsed or nests too deeply is refused whole
 * and leaves the record alone.
 */
#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/JsonRecord.h"

namespace {

// One field of each supported type. The defaults matter, because several tests tell an untouched
// field by its zero.
struct SmallRecord {
    int onMapNum = 0;
    float resPrestigeMult = 0.0f;
    double resGold = 0.0;
    bool settingsMusic = false;
    std::string playerName;

    // The visitor gets each member by reference, so the same list serves for writing and for
    // reading. The order of the calls is the order of the keys in the written text.
    template <class V>
    void visitSaved(V& v) {
        v("onMapNum", onMapNum);
        v("resPrestigeMult", resPrestigeMult);
        v("resGold", resGold);
        v("settingsMusic", settingsMusic);
        v("playerName", playerName);
    }
};

SmallRecord sample() {
    SmallRecord r;
    // The smallest int has to be computed, since 2147483648 alone doesn't fit an int and its
    // negation would have a wider type.
    r.onMapNum = -2147483647 - 1;
    r.resPrestigeMult = 0.1f;
    r.resGold = 1.5e308;
    r.settingsMusic = true;
    // The null character is added as a string of length one, because a literal converted to a
    // string would end there and lose the rest.
    r.playerName = "quote \" backslash \\ newline \n tab \t nul " + std::string(1, '\0') + " é 中 🐉";
    return r;
}

// The float is written with its own shortest digits, 0.1, not with the longer digits of the double
// nearest to it. The dragon lies beyond U+FFFF, so it takes two escapes, a surrogate pair.
TEST(JsonRecord, WritesTheListedOrderAsPureAscii) {
    SmallRecord r = sample();
    EXPECT_EQ(platform::writeRecord(r),
              "{\"onMapNum\":-2147483648,\"resPrestigeMult\":0.1,\"resGold\":1.5e+308,\"settingsMusic\":true,"
              "\"playerName\":\"quote \\\" backslash \\\\ newline \\n tab \\t nul \\u0000 \\u00e9 \\u4e2d \\ud83d\\udc09\"}");
}

TEST(JsonRecord, RoundTripKeepsEveryValueExactly) {
    for (double gold : {1.5e308, DBL_MAX, 0.1, 1.0 / 3.0, 5e-324, -0.0, 123456789.125}) {
        SmallRecord out = sample();
        out.resGold = gold;
        // The smallest float above 1 survives only if the writer gives enough digits, otherwise it
        // would read back as 1.
        out.resPrestigeMult = std::nextafter(1.0f, 2.0f);
        SmallRecord in;
        std::string error;
        ASSERT_TRUE(platform::readRecord(platform::writeRecord(out), in, &error)) << error;
        EXPECT_EQ(in.onMapNum, out.onMapNum);
        EXPECT_EQ(in.resPrestigeMult, out.resPrestigeMult);
        EXPECT_EQ(in.resGold, gold);
        // -0.0 and 0.0 compare equal, so the sign needs a check of its own.
        EXPECT_EQ(std::signbit(in.resGold), std::signbit(gold));
        EXPECT_EQ(in.settingsMusic, out.settingsMusic);
        EXPECT_EQ(in.playerName, out.playerName);
    }
}

// JSON has no notation for these values. An infinity is written as the largest finite value of the
// field's own type, FLT_MAX for the float and DBL_MAX for the double, and a NaN reads back as 0.
TEST(JsonRecord, NotANumberAndInfinitiesNeverMakeInvalidJson) {
    SmallRecord r;
    r.resGold = std::numeric_limits<double>::infinity();
    r.resPrestigeMult = std::nanf("");
    std::string text = platform::writeRecord(r);
    ASSERT_FALSE(nlohmann::json::parse(text, nullptr, false).is_discarded()) << text;
    SmallRecord in;
    ASSERT_TRUE(platform::readRecord(text, in));
    EXPECT_EQ(in.resGold, DBL_MAX);
    EXPECT_EQ(in.resPrestigeMult, 0.0f);

    r.resGold = -std::numeric_limits<double>::infinity();
    r.resPrestigeMult = -std::numeric_limits<float>::infinity();
    // The record is reused and still holds DBL_MAX, so the negative limits can only come from this
    // text.
    ASSERT_TRUE(platform::readRecord(platform::writeRecord(r), in));
    EXPECT_EQ(in.resGold, -DBL_MAX);
    EXPECT_EQ(in.resPrestigeMult, -FLT_MAX);
}

// Bytes that are not UTF-8 must still give JSON that reads back; each becomes U+FFFD.
TEST(JsonRecord, MalformedUtf8BecomesReplacementCharacters) {
    const std::string replacement = "\xEF\xBF\xBD";
    struct Case {
        std::string bytes;
        std::string readBack;
    };
    // The first literal is split so that the b isn't taken as another hexadecimal digit. Overlong
    // forms, surrogates, values above U+10FFFF and five-byte forms are replaced byte by byte, so
    // the three bytes ED A0 80 give three replacements. The last case is valid and must pass
    // unchanged.
    for (const Case& c : {Case{"a\xff" "b", "a" + replacement + "b"}, Case{"\x80", replacement},
                          Case{"\xC3", replacement}, Case{"\xC0\xAF", replacement + replacement},
                          Case{"\xED\xA0\x80", replacement + replacement + replacement},
                          Case{"\xF4\x90\x80\x80", replacement + replacement + replacement + replacement},
                          Case{"\xF8\x88\x80\x80\x80", std::string() + replacement + replacement + replacement + replacement + replacement},
                          Case{"\xF0\x9F\x90\x89", "\xF0\x9F\x90\x89"}}) {
        SmallRecord out;
        out.playerName = c.bytes;
        SmallRecord in;
        std::string error;
        ASSERT_TRUE(platform::readRecord(platform::writeRecord(out), in, &error)) << error << " for " << testing::PrintToString(c.bytes);
        EXPECT_EQ(in.playerName, c.readBack) << testing::PrintToString(c.bytes);
    }
}

// All five fields have a wrong value here, including a 1e300 that is too large for a float and a 1
// where a boolean belongs. The unknown key isn't counted, so the count stays at 5.
TEST(JsonRecord, ReaderSkipsWrongTypesAndKeepsMissingKeys) {
    SmallRecord r = sample();
    platform::RecordReader reader;
    ASSERT_TRUE(reader.parse(R"({"onMapNum": "7", "resPrestigeMult": 1e300,
        "resGold": true, "settingsMusic": 1, "playerName": null, "unknown": 5})"));
    r.visitSaved(reader);
    EXPECT_EQ(reader.skipped(), 5);
    EXPECT_EQ(reader.wrongTypes().front(), "\"onMapNum\" must be a whole number within the int range");
    SmallRecord expected = sample();
    EXPECT_EQ(r.onMapNum, expected.onMapNum);
    EXPECT_EQ(r.resPrestigeMult, expected.resPrestigeMult);
    EXPECT_EQ(r.resGold, expected.resGold);
    EXPECT_EQ(r.playerName, expected.playerName);

    ASSERT_TRUE(platform::readRecord(R"({"resGold": 42})", r));
    EXPECT_EQ(r.resGold, 42.0) << "an integer is a number";
    EXPECT_EQ(r.playerName, expected.playerName) << "absent keys keep their values";
}

// The first two lie one step beyond each end of the int range. 18446744073709551615 would turn
// into -1 if it were simply cut down to an int. 3.0 is whole but written as a fraction, so it is
// refused too.
TEST(JsonRecord, IntegersOutsideTheIntRangeAreSkipped) {
    for (const char* text : {R"({"onMapNum": 2147483648})", R"({"onMapNum": -2147483649})",
                             R"({"onMapNum": 18446744073709551615})", R"({"onMapNum": 9223372036854775808})",
                             R"({"onMapNum": 3.0})"}) {
        SmallRecord r;
        r.onMapNum = 5;
        platform::RecordReader reader;
        ASSERT_TRUE(reader.parse(text)) << text;
        r.visitSaved(reader);
        EXPECT_EQ(r.onMapNum, 5) << text;
        EXPECT_EQ(reader.skipped(), 1) << text;
    }
}

// The last text is well-formed, but 1e400 overflows a double and that refuses the whole text,
// unlike a number that is merely too large for its field.
TEST(JsonRecord, TextThatIsNotAnObjectChangesNothing) {
    for (const char* text : {"", "{", "[1]", "42", "{\"onMapNum\": 1,}", "{\"resGold\": 1e400}"}) {
        SmallRecord r = sample();
        std::string error;
        EXPECT_FALSE(platform::readRecord(text, r, &error)) << text;
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(r.onMapNum, sample().onMapNum);
    }
}

// The writer gives a large whole double all its digits (2^70 is 1180591620717411303424), beyond
// what a 64-bit integer holds; it must still read back as that double, and never as an int.
TEST(JsonRecord, LargeWholeDoublesReadBackExactly) {
    // 2^64 is the first whole number that no longer fits an unsigned 64-bit integer, so from here
    // on the text can only be read as a double.
    for (double gold : {0x1p64, 0x1p70, -0x1p70, 1234567890123456774144.0, 9.999999999999999e21}) {
        SmallRecord out;
        out.resGold = gold;
        const std::string text = platform::writeRecord(out);
        SmallRecord in;
        std::string error;
        ASSERT_TRUE(platform::readRecord(text, in, &error)) << error << " in " << text;
        EXPECT_EQ(in.resGold, gold) << text;
    }
    SmallRecord r;
    r.resGold = 0x1p70;
    EXPECT_NE(platform::writeRecord(r).find(":1180591620717411303424,"), std::string::npos) << "all digits, no exponent";

    r.onMapNum = 5;
    // The oversized number skips only the int field. The rest of the text is still read, and the
    // double takes the nearest value it can hold.
    ASSERT_TRUE(platform::readRecord(R"({"onMapNum": 123456789012345678901234, "resGold": -98765432109876543210})", r));
    EXPECT_EQ(r.onMapNum, 5);
    EXPECT_EQ(r.resGold, -98765432109876543210.0);
}

TEST(JsonRecord, KeysAreFoundInAnyOrderAndARepeatedKeyReadsItsLastValue) {
    SmallRecord r;
    ASSERT_TRUE(platform::readRecord(R"({"onMapNum": 1, "resGold": 2, "playerName": "Ann", "onMapNum": 3})", r));
    EXPECT_EQ(r.playerName, "Ann");
    EXPECT_EQ(r.onMapNum, 3);
    EXPECT_EQ(r.resGold, 2.0);
}

// No record nests; the reader refuses anything deeper than its limit whole, however deep.
TEST(JsonRecord, NestingBeyondTheLimitIsRefused) {
    // The object itself is one level, so 63 arrays inside it reach the limit of 64 and 64 arrays
    // exceed it.
    const auto nested = [](int arrays) {
        return "{\"onMapNum\": 7, \"x\": " + std::string(static_cast<std::size_t>(arrays), '[') +
               std::string(static_cast<std::size_t>(arrays), ']') + "}";
    };
    SmallRecord r;
    ASSERT_TRUE(platform::readRecord(nested(platform::kMaxRecordNesting - 1), r)) << "the object and 63 arrays";
    EXPECT_EQ(r.onMapNum, 7);
    for (int arrays : {platform::kMaxRecordNesting, 100000}) {
        SmallRecord untouched;
        std::string error;
        EXPECT_FALSE(platform::readRecord(nested(arrays), untouched, &error)) << arrays;
        EXPECT_EQ(error, "nested deeper than 64 levels");
        // onMapNum stands before the nested value in the text, so its 0 shows that nothing is
        // stored until the whole text has been accepted.
        EXPECT_EQ(untouched.onMapNum, 0);
    }
}

}  // namespace
