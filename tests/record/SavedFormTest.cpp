// The saved form: Base64, raw LZF and ASCII, each against independent data, and the errors of
// every step.
#include <string>

#include <gtest/gtest.h>
#include <lzf.h>

#include "_scripts/record/AsciiText.h"
#include "_scripts/record/Base64.h"
#include "_scripts/record/Lzf.h"
#include "_scripts/record/SavedForm.h"

namespace recordtest {
namespace {

using namespace encoding;

// The bytes go through both directions, so an encoder and a decoder that share the same mistake
// still fail against the fixed texts.
TEST(Base64, KnownVectorsBothWays) {
    struct Case {
        std::string bytes, text;
    };
    // Inputs of 1, 2 and 3 bytes give the three endings "==", "=" and none. The last row covers
    // "+" and "/", and needs its explicit length of 4 because its first byte is zero, where a
    // plain C string would end.
    const Case cases[] = {{"", ""},           {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
                          {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
                          {std::string("\x00\xff\xfe\x80", 4), "AP/+gA=="}};
    for (const auto& c : cases) {
        EXPECT_EQ(base64Encode(c.bytes), c.text);
        std::string error;
        auto decoded = base64Decode(c.text, error);
        // An assertion, not an expectation: the next line dereferences the result, which is empty
        // after a failed decode.
        ASSERT_TRUE(decoded) << c.text << ": " << error;
        EXPECT_EQ(*decoded, c.bytes);
    }
}

TEST(Base64, RejectsMalformedText) {
    // Three kinds of fault: a length that is no multiple of 4 ("Zg"), padding in the wrong place
    // ("Zg=a", "=Zm9", or a second group after "Zg=="), and characters outside the alphabet, which
    // include line ends, spaces and the "-" of the URL variant.
    for (const char* bad : {"Zg=", "Zg", "Z===", "Zg=a", "Zm9v\n", "Zm 9", "Zg==Zg==", "Zm9-", "=Zm9"}) {
        std::string error;
        EXPECT_FALSE(base64Decode(bad, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    std::string error;
    // The text has 12 characters, so its length is fine and the "*" alone is at fault. Positions
    // count from 0: Z, m, 9, v and Y are 0 to 4.
    EXPECT_FALSE(base64Decode("Zm9vY*FyZm9v", error));
    EXPECT_EQ(error, "invalid character at position 5");
}

TEST(Base64, EveryByteValueRoundTripsAtEveryOffset) {
    std::string bytes;
    for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
    // Dropping 0, 1 or 2 bytes leaves lengths of 256, 255 and 254, which cover the three paddings,
    // and moves each value from 2 up through the three places of a 3-byte group.
    for (std::size_t offset = 0; offset < 3; ++offset) {
        const std::string part = bytes.substr(offset);
        std::string error;
        EXPECT_EQ(base64Decode(base64Encode(part), error), part) << offset << ": " << error;
    }
}

// Built by hand from the LZF format, not by our compressor: a literal run of 9 bytes, a back
// reference of 6 bytes 3 back, and a literal run of 2 bytes.
const std::string kHandBuiltLzf = std::string("\x08{\"x\":\"abc", 10) + std::string("\x80\x02", 2) + "\x01\"}";

TEST(Lzf, ReadsAStreamOfTheStandardFormat) {
    std::string error;
    // The control bytes decode as follows: 0x08 is a literal run of 8 + 1 bytes; 0x80 has 4 in its
    // top three bits, so it copies 4 + 2 bytes from 0x02 + 1 back; 0x01 is a run of 1 + 1 bytes.
    // The copy is longer than its distance, so it must go byte by byte and read what it has just
    // written: "abc" becomes "abcabcabc".
    auto text = lzfDecompress(kHandBuiltLzf, error);
    ASSERT_TRUE(text) << error;
    EXPECT_EQ(*text, R"({"x":"abcabcabc"})");

    // The same stream through the whole saved form, from a Base64 text computed elsewhere.
    SavedFormError formError;
    auto decoded = decodeSavedForm("CHsieCI6ImFiY4ACASJ9", formError);
    ASSERT_TRUE(decoded) << formError.message();
    EXPECT_EQ(*decoded, R"({"x":"abcabcabc"})");
}

TEST(Lzf, WhatWeWriteTheStandardDecompressorReads) {
    std::string text;
    for (int i = 0; i < 2000; ++i) text += "{\"level\":" + std::to_string(i % 37) + ",\"name\":\"tower\"}";
    std::string packed = lzfCompress(text);
    // Without this the stream could consist of literal runs alone, and the library would never be
    // shown a back reference of ours.
    ASSERT_LT(packed.size(), text.size());
    std::string out(text.size(), '\0');
    // The library returns the number of bytes written, or 0 on an error. The buffer has exactly
    // the size of the text, so a stream that unpacks to more also ends in 0.
    unsigned n = lzf_decompress(packed.data(), static_cast<unsigned>(packed.size()), out.data(),
                                static_cast<unsigned>(out.size()));
    ASSERT_EQ(n, text.size());
    EXPECT_EQ(out, text);
}

TEST(Lzf, GrowsTheBufferForHighlyCompressedDataUpToTheCap) {
    std::string text(3'000'000, 'a');  // compresses about 250 to 1, far beyond the first guess
    std::string packed = lzfCompress(text);
    std::string error;
    auto out = lzfDecompress(packed, error);
    ASSERT_TRUE(out) << error;
    EXPECT_EQ(*out, text);

    // The same stream has just unpacked in full, so only the cap of 1,000,000 bytes can refuse it.
    EXPECT_FALSE(lzfDecompress(packed, error, 1'000'000));
    EXPECT_NE(error.find("larger than"), std::string::npos) << error;
}

TEST(Lzf, CorruptAndTruncatedStreamsFail) {
    // The tail repeats no sequence of three bytes, the shortest LZF match, so the stream ends in a
    // literal run for the first case to cut.
    std::string packed = lzfCompress(std::string(5000, 'x') + "tail of the text");
    // In numbers: 0x20 0x05 asks for a copy from 6 bytes back when nothing is written yet, 0x05
    // announces 6 literal bytes and 2 follow, and 0xe0 has the length code 7, which requires a
    // further length byte. The "\x05" stands apart from "ab" because a hex escape would take in
    // both letters.
    const std::string cases[] = {
        packed.substr(0, packed.size() - 3),  // truncated inside a literal run
        std::string("\x20\x05", 2),           // a back reference before any output
        std::string("\x05" "ab", 3),          // a literal run longer than the input
        std::string("\xe0", 1),               // a long back reference without its length byte
    };
    for (const auto& bad : cases) {
        std::string error;
        EXPECT_FALSE(lzfDecompress(bad, error));
        EXPECT_EQ(error, "corrupt compressed data");
    }
}

TEST(AsciiText, OneQuestionMarkPerCharacterOutsideAscii) {
    EXPECT_EQ(utf8ToAscii("Zo\xc3\xab"), "Zo?");
    // A sequence of three bytes and one of four each shrink to a single mark.
    EXPECT_EQ(utf8ToAscii("\xe2\x82\xac 5 \xf0\x9f\x90\x89"), "? 5 ?");
    EXPECT_EQ(utf8ToAscii("plain {\"ascii\":1}\n"), "plain {\"ascii\":1}\n");
    EXPECT_EQ(utf8ToAscii("a\xff\xc3"), "a??") << "broken bytes are one '?' each";
    // Unlike utf8ToAscii, this one works byte by byte, so 0xe9 and 0x80 below give two marks
    // although they could begin one UTF-8 character.
    EXPECT_EQ(asciiToText("a\xe9" "b"), "a?b");
    EXPECT_EQ(asciiToText(std::string(40, 'a') + "\xe9\x80" + std::string(40, 'b')),
              std::string(40, 'a') + "??" + std::string(40, 'b'))
        << "inside a long text too";
}

TEST(SavedForm, RoundTripAndTheStepThatFailed) {
    // The name's accent stays a JSON escape inside the nested text, so the whole input is ASCII
    // and must come back byte for byte.
    const std::string json = R"({"doneTut":true,"GameManagerData":"{\"playerName\":\"Zo\\u00eb\"}"})";
    std::string stored = encodeSavedForm(json);
    SavedFormError error;
    auto back = decodeSavedForm(stored, error);
    ASSERT_TRUE(back) << error.message();
    EXPECT_EQ(*back, json);

    struct Case {
        std::string stored;
        SavedFormStep step;
    };
    // Each row passes the steps before the one it names. Cutting 4 characters removes one whole
    // Base64 group, so the rest still decodes and the loss shows up in LZF. "[1,2]" is valid JSON
    // but no object. The empty text counts as a Base64 failure here, although base64Decode alone
    // accepts it.
    const Case cases[] = {
        {"", SavedFormStep::Base64},
        {"not*base64", SavedFormStep::Base64},
        {stored.substr(0, stored.size() - 4), SavedFormStep::Lzf},  // truncated stream
        {base64Encode("\x20\x05"), SavedFormStep::Lzf},
        {encodeSavedForm("{\"doneTut\":tr"), SavedFormStep::Json},
        {encodeSavedForm("[1,2]"), SavedFormStep::Json},
    };
    for (const auto& c : cases) {
        // A new error for each row, so a step left over from the row before cannot pass for this
        // one's.
        SavedFormError e;
        EXPECT_FALSE(decodeSavedForm(c.stored, e)) << c.stored;
        EXPECT_EQ(e.step, c.step) << c.stored << " -> " << e.message();
    }
}

}  // namespace
}  // namespace recordtest
