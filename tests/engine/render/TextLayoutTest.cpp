#include <gtest/gtest.h>

#include "engine/render/TextLayout.h"
#include "engine/render/TextMeasure.h"

namespace engine {
namespace {

// Every character is as wide as half the pixel size; ascent 0.8 and line height 1.0 of it.
class FixedMeasure final : public TextMeasure {
public:
    float width(const std::string& text, bool, bool, int px) override { return static_cast<float>(text.size()) * px * 0.5f; }
    float ascent(bool, bool, int px) override { return px * 0.8f; }
    float lineHeight(bool, bool, int px) override { return static_cast<float>(px); }
};

TextStyle sized(float size) {
    TextStyle s;
    s.size = size;
    return s;
}

std::vector<PlacedText> layOut(const std::vector<TextRun>& runs, Rect rect, Alignment alignment, bool wrap = true) {
    FixedMeasure measure;
    return TextLayout::layout(runs, rect, {alignment, wrap, 1.0f}, measure);
}

// A one-line text that does not fit loses letters at its end and ends in "…" (3 bytes, 15 px
// here); what fits stays whole, and multi-byte letters are never cut in half.
TEST(TextLayout, CutsAOneLineTextWithAnEllipsis) {
    FixedMeasure measure;
    auto drawn = [&](const std::string& text, float width) {
        std::string out;
        for (const PlacedText& p : TextLayout::layout({{text, sized(20.0f)}}, {0.0f, 0.0f, width, 40.0f},
                                                      {Alignment::TopLeft, false, 1.0f, true}, measure))
            out += p.text;
        return out;
    };
    EXPECT_EQ(drawn("abcdef", 60.0f), "abcdef");
    EXPECT_EQ(drawn("abcdefgh", 60.0f), "abc\u2026");
    EXPECT_EQ(drawn("ab cdefgh", 60.0f), "ab\u2026");  // no blank before the dots
    EXPECT_EQ(drawn("\u00e9\u00e9\u00e9\u00e9\u00e9", 60.0f), "\u00e9\u2026");  // 2 bytes (20 px) a letter
    EXPECT_EQ(drawn("abcdefgh", 10.0f), "\u2026");
}

TEST(TextLayout, WrapsBetweenWordsAndDropsTheSpaceAtTheBreak) {
    // 10 px per character: "aaa bbb" is 70 px, "ccc" goes to the next line.
    auto placed = layOut({{"aaa bbb ccc", sized(20.0f)}}, {0.0f, 0.0f, 75.0f, 100.0f}, Alignment::TopLeft);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0].text, "aaa bbb");
    EXPECT_EQ(placed[1].text, "ccc");
    EXPECT_FLOAT_EQ(placed[1].position.x, 0.0f);
    EXPECT_FLOAT_EQ(placed[1].position.y, 20.0f);

    auto unwrapped = layOut({{"aaa bbb ccc", sized(20.0f)}}, {0.0f, 0.0f, 75.0f, 100.0f}, Alignment::TopLeft, false);
    ASSERT_EQ(unwrapped.size(), 1u);
    EXPECT_EQ(unwrapped[0].text, "aaa bbb ccc");
}

// A word made of runs in two styles ("+10%" bold, then ".") moves to the next line whole: here
// "+10%" alone would still end the first line, and only its full stop would not.
TEST(TextLayout, NeverBreaksInsideAWordWhoseStyleChanges) {
    TextStyle bold = sized(20.0f);
    bold.bold = true;
    auto placed = layOut({{"aaa by ", sized(20.0f)}, {"+10%", bold}, {".", sized(20.0f)}}, {0.0f, 0.0f, 110.0f, 100.0f},
                         Alignment::TopLeft);
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_EQ(placed[0].text, "aaa by");
    EXPECT_EQ(placed[1].text, "+10%");
    EXPECT_EQ(placed[2].text, ".");
    EXPECT_FLOAT_EQ(placed[1].position.y, 20.0f);
    EXPECT_FLOAT_EQ(placed[2].position.y, 20.0f) << "the full stop stays with its word";
    EXPECT_FLOAT_EQ(placed[2].position.x, 40.0f);
}

TEST(TextLayout, AlignsLinesAndTheBlock) {
    // Two lines of 20 px in a 200 x 100 rect at (10, 10), centred: block top at 10 + 30.
    auto placed = layOut({{"ab\nabcd", sized(20.0f)}}, {10.0f, 10.0f, 200.0f, 100.0f}, Alignment::Center);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_FLOAT_EQ(placed[0].position.x, 10.0f + (200.0f - 20.0f) / 2.0f);
    EXPECT_FLOAT_EQ(placed[0].position.y, 40.0f);
    EXPECT_FLOAT_EQ(placed[1].position.x, 10.0f + (200.0f - 40.0f) / 2.0f);
    EXPECT_FLOAT_EQ(placed[1].position.y, 60.0f);

    auto right = layOut({{"ab", sized(20.0f)}}, {0.0f, 0.0f, 100.0f, 50.0f}, Alignment::BottomRight);
    ASSERT_EQ(right.size(), 1u);
    EXPECT_FLOAT_EQ(right[0].position.x, 80.0f);
    EXPECT_FLOAT_EQ(right[0].position.y, 30.0f);
}

TEST(TextLayout, RunsOfDifferentSizesShareABaseline) {
    TextStyle red = sized(20.0f);
    red.color = {1.0f, 0.0f, 0.0f, 1.0f};
    auto placed = layOut({{"small ", red}, {"BIG", sized(40.0f)}}, {0.0f, 0.0f, 500.0f, 100.0f}, Alignment::TopLeft);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0].text, "small ");
    EXPECT_EQ(placed[0].style.color, red.color);
    EXPECT_FLOAT_EQ(placed[1].position.x, 60.0f);
    // Baselines: 0.8 x 40 for the big run, so the small one starts 16 px lower.
    EXPECT_FLOAT_EQ(placed[0].position.y + 16.0f, 32.0f);
    EXPECT_FLOAT_EQ(placed[1].position.y, 0.0f);
    EXPECT_EQ(placed[1].pixelSize, 40);
}

TEST(TextLayout, EmptyLinesKeepTheirHeightAndScaleApplies) {
    FixedMeasure measure;
    auto placed = TextLayout::layout({{"a\n\nb", sized(20.0f)}}, {0.0f, 0.0f, 100.0f, 100.0f}, {Alignment::TopLeft, true, 0.5f}, measure);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0].pixelSize, 10);
    EXPECT_FLOAT_EQ(placed[1].position.y, 20.0f);
}

}  // namespace
}  // namespace engine
