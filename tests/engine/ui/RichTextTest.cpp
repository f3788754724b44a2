/*
 * Checks how markup in a string is split into runs of text, each with one style, and how text can
 * be kept from being read as markup. A table gives markup and the runs expected from it over a
 * common base style. The tests after it cover escaping by literal(), the plain() route that skips
 * parsing, and the Text component, whose runs must follow its fields.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const Color kYellow{1.0f, 1.0f, 0.0f, 1.0f};
const Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
// The alpha of "#ff000080": hex 80 is 128 of 255.
const Color kHalfRed{1.0f, 0.0f, 0.0f, 128.0f / 255.0f};
const Color kLime{0.0f, 1.0f, 0.0f, 1.0f};
// The style outside all tags. Runs in the table differ from it only in what their tags set.
const TextStyle kBase{false, false, kWhite, 40.0f};

TextStyle style(bool bold, bool italic, Color color = kWhite, float size = 40.0f) { return {bold, italic, color, size}; }

struct Case {
    const char* name;
    const char* markup;
    std::vector<TextRun> runs;
};

class RichTextParse : public ::testing::TestWithParam<Case> {};

TEST_P(RichTextParse, GivesRuns) {
    const Case& c = GetParam();
    EXPECT_EQ(RichText::parse(c.markup, kBase), c.runs) << c.markup;
}

// Tags need not close in order: in "outOfOrderClose" the </b> ends bold while italic goes on to
// "y". A tag that is unknown or has a bad value stays in the text, and so does a closing tag with
// nothing to close, which is why "<u>x</u>" comes out as one run in the base style.
INSTANTIATE_TEST_SUITE_P(
    Table, RichTextParse,
    ::testing::Values(
        Case{"plain", "Level 5", {{"Level 5", kBase}}},
        Case{"empty", "", {}},
        Case{"bold", "a<b>b</b>c", {{"a", kBase}, {"b", style(true, false)}, {"c", kBase}}},
        Case{"nestedColorInBold", "Level: <color=yellow><b>12</b></color>",
             {{"Level: ", kBase}, {"12", style(true, false, kYellow)}}},
        Case{"innerColorWins", "<color=red>a<color=#00ff00>b</color>c</color>",
             {{"a", style(false, false, kRed)}, {"b", style(false, false, kLime)}, {"c", style(false, false, kRed)}}},
        Case{"hexWithAlpha", "<color=#ff000080>x</color>", {{"x", style(false, false, kHalfRed)}}},
        Case{"sizeAndItalic", "<size=20><i>s</i></size>", {{"s", style(false, true, kWhite, 20.0f)}}},
        Case{"outOfOrderClose", "<b><i>x</b>y</i>", {{"x", style(true, true)}, {"y", style(false, true)}}},
        Case{"unclosedRunsToEnd", "<b>all bold", {{"all bold", style(true, false)}}},
        Case{"unknownTagLiteral", "<u>x</u>", {{"<u>x</u>", kBase}}},
        Case{"badColourLiteral", "<color=notacolour>x</color>", {{"<color=notacolour>x</color>", kBase}}},
        Case{"shortHexLiteral", "<color=#fff>x", {{"<color=#fff>x", kBase}}},
        Case{"badSizeLiteral", "<size=big>x</size>", {{"<size=big>x</size>", kBase}}},
        Case{"zeroSizeLiteral", "<size=0>x", {{"<size=0>x", kBase}}},
        Case{"valueOnBoldLiteral", "<b=1>x", {{"<b=1>x", kBase}}},
        Case{"strayCloseLiteral", "a</b>c", {{"a</b>c", kBase}}},
        Case{"lessThanInText", "5 < 6 and <b>7</b>", {{"5 < 6 and ", kBase}, {"7", style(true, false)}}},
        Case{"unterminatedTag", "x <b", {{"x <b", kBase}}},
        Case{"lineBreaksKept", "a\n<b>b</b>", {{"a\n", kBase}, {"b", style(true, false)}}},
        Case{"noParseKeepsTagsInTheStyleAround", "<color=yellow><noparse><size=400>X</b></noparse></color>!",
             {{"<size=400>X</b>", style(false, false, kYellow)}, {"!", kBase}}},
        Case{"noParseUnclosedRunsToTheEnd", "a<noparse><b>b", {{"a<b>b", kBase}}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Whatever a player typed comes out of literal() as typed, a closing span tag of its own included.
TEST(RichTextLiteral, ShowsAnyTextAsWritten) {
    // These try to leave the literal span early, by a full closing tag, by one cut off before its
    // ">", and by an opening tag of the same kind.
    for (const char* typed : {"<size=400>X", "</noparse><b>bold", "a</noparse", "<noparse>", "", "plain"}) {
        // The bold around it shows that the text takes the style of its surroundings and that the
        // markup after it still works.
        const std::string marked = "<b>" + RichText::literal(typed) + "</b>";
        // Needed beside the style check below: a <b> that got through would leave the style bold
        // as before, but would be missing from the text.
        EXPECT_EQ(RichText::joined(RichText::parse(marked, kBase)), typed) << typed;
        for (const TextRun& run : RichText::parse(marked, kBase)) EXPECT_EQ(run.style, style(true, false)) << typed;
    }
}

TEST(RichTextPlain, KeepsMarkupAsWritten) {
    // The base style is passed on unchanged, and the tags count as ordinary characters.
    EXPECT_EQ(RichText::plain("<b>Bob</b>", kBase), (std::vector<TextRun>{{"<b>Bob</b>", kBase}}));
}

TEST(TextRuns, PlayerTextIsNotStyled) {
    Text t;
    t.text = "<color=red>evil</color>";
    // Markup is read by default, so the tags vanish from the visible text until richText is turned
    // off.
    EXPECT_EQ(t.visibleText(), "evil");
    t.richText = false;
    EXPECT_EQ(t.visibleText(), "<color=red>evil</color>");
    ASSERT_EQ(t.runs().size(), 1u);
    // White is the component's default colour; the red tag must have no effect now.
    EXPECT_EQ(t.runs()[0].style.color, kWhite);
}

TEST(TextRuns, FollowChangesOfTextAndStyle) {
    Text t;
    t.text = "<b>a</b>";
    // The runs are read once before the changes, so that a result kept from this call would be
    // noticed below.
    ASSERT_EQ(t.runs().size(), 1u);
    t.color = kRed;
    t.fontSize = 30.0f;
    // Bold comes from the markup, while colour and size come from the component's fields as the
    // base style.
    EXPECT_EQ(t.runs()[0].style, style(true, false, kRed, 30.0f));
    t.text = "b";
    EXPECT_EQ(t.runs()[0].text, "b");
}

}  // namespace
}  // namespace engine
