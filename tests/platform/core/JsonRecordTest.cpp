#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/JsonRecord.h"

namespace {

struct SmallRecord {
    int onMapNum = 0;
    float resPrestigeMult = 0.0f;
    double resGold = 0.0;
    bool settingsMusic = false;
    std::string playerName;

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
    r.onMapNum = -2147483647 - 1;
    r.resPrestigeMult = 0.1f;
    r.resGold = 1.5e308;
    r.settingsMusic = true;
    r.playerName = "quote \" backslash \\ newline \n tab \t nul " + std::string(1, '\0') + " é 中 🐉";
    return r;
}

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
        out.resPrestigeMult = std::nextafter(1.0f, 2.0f);
        SmallRecord in;
        std::string error;
        ASSERT_TRUE(platform::readRecord(platform::writeRecord(out), in, &error)) << error;
        EXPECT_EQ(in.onMapNum, out.onMapNum);
        EXPECT_EQ(in.resPrestigeMult, out.resPrestigeMult);
        EXPECT_EQ(in.resGold, gold);
        EXPECT_EQ(std::signbit(in.resGold), std::signbit(gold));
        EXPECT_EQ(in.settingsMusic, out.settingsMusic);
        EXPECT_EQ(in.playerName, out.playerName);
    }
}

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

TEST(JsonRecord, ReaderSkipsWrongTypesAndKeepsMissingKeys) {
    SmallRecord r = sample();
    platform::RecordReader reader;
    ASSERT_TRUE(reader.parse(R"({"onMapNum": "7", "resPrestigeMult": 1e300,
        "resGold": true, "settingsMusic": 1, "playerName": null, "unknown": 5})"));
    r.visitSaved(reader);
    EXPECT_EQ(reader.skipped(), 5);
    SmallRecord expected = sample();
    EXPECT_EQ(r.onMapNum, expected.onMapNum);
    EXPECT_EQ(r.resPrestigeMult, expected.resPrestigeMult);
    EXPECT_EQ(r.resGold, expected.resGold);
    EXPECT_EQ(r.playerName, expected.playerName);

    ASSERT_TRUE(platform::readRecord(R"({"resGold": 42})", r));
    EXPECT_EQ(r.resGold, 42.0) << "an integer is a number";
    EXPECT_EQ(r.playerName, expected.playerName) << "absent keys keep their values";
}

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

TEST(JsonRecord, TextThatIsNotAnObjectChangesNothing) {
    for (const char* text : {"", "{", "[1]", "42", "{\"onMapNum\": 1,}", "{\"resGold\": 1e400}"}) {
        SmallRecord r = sample();
        std::string error;
        EXPECT_FALSE(platform::readRecord(text, r, &error)) << text;
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(r.onMapNum, sample().onMapNum);
    }
}

}  // namespace
