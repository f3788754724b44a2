/*
 * Checks the arithmetic that lays out rectangles on a 1080 x 1920 canvas and maps them to a screen
 * of another shape. The first tests build canvases straight from a screen size and compare scale,
 * offset and both directions of conversion. A table then covers the placing of one rectangle in
 * its parent, and the last test joins the two steps on real objects.
 */
#include "engine/ui/Canvas.h"

#include "UiTestFixture.h"

namespace engine::test {
namespace {

TEST(CanvasScale, FitsTheScreenAndCentres) {
    Canvas same({1080.0f, 1920.0f});
    EXPECT_FLOAT_EQ(same.scale(), 1.0f);
    EXPECT_EQ(same.offset(), (Vec2{0.0f, 0.0f}));

    // A wide window: the height decides, bars left and right.
    Canvas wide({1920.0f, 960.0f});
    // The smaller of 1920 / 1080 and 960 / 1920 is taken, here 0.5. The canvas is then 540 wide,
    // which leaves a bar of 690 on either side.
    EXPECT_FLOAT_EQ(wide.scale(), 0.5f);
    EXPECT_EQ(wide.offset(), (Vec2{(1920.0f - 540.0f) / 2.0f, 0.0f}));
    EXPECT_EQ(wide.toScreen(Vec2{1080.0f, 1920.0f}), (Vec2{690.0f + 540.0f, 960.0f}));
    EXPECT_EQ(wide.toCanvas(Vec2{690.0f, 480.0f}), (Vec2{0.0f, 960.0f}));

    // A tall phone: the width decides, bars top and bottom.
    Canvas tall({540.0f, 1200.0f});
    EXPECT_FLOAT_EQ(tall.scale(), 0.5f);
    EXPECT_EQ(tall.offset(), (Vec2{0.0f, 120.0f}));
    // y is 200 * 0.5 + 120 = 220. Width and height are scaled only, without the offset.
    EXPECT_EQ(tall.toScreen(Rect{100.0f, 200.0f, 300.0f, 400.0f}), (Rect{50.0f, 220.0f, 150.0f, 200.0f}));
    EXPECT_EQ(tall.toCanvas(tall.toScreen(Rect{100.0f, 200.0f, 300.0f, 400.0f})), (Rect{100.0f, 200.0f, 300.0f, 400.0f}));
}

TEST(CanvasScale, EmptyScreenDoesNotDivideByZero) {
    Canvas none({0.0f, 0.0f});
    // With scale 0 there is no inverse, so points map to the origin instead of to infinity or NaN.
    EXPECT_EQ(none.scale(), 0.0f);
    EXPECT_EQ(none.toCanvas(Vec2{5.0f, 5.0f}), (Vec2{0.0f, 0.0f}));
}

struct PlaceCase {
    const char* name;
    RectTransform rect;
    Rect expected;
};

class CanvasPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(CanvasPlace, InParent) {
    const Rect parent{100.0f, 200.0f, 400.0f, 600.0f};
    EXPECT_EQ(Canvas::place(GetParam().rect, parent), GetParam().expected);
}

// Each transform lists anchorMin, anchorMax, pivot, anchoredPosition and sizeDelta. In
// "stretchWithMargins" the anchors span the parent's 400 x 600, the negative sizeDelta cuts that
// to 380 x 560, and the middle pivot keeps it centred on (300, 500), hence (110, 220).
INSTANTIATE_TEST_SUITE_P(
    Table, CanvasPlace,
    ::testing::Values(
        // Defaults: centred 100 x 100.
        PlaceCase{"centred", RectTransform{}, {250.0f, 450.0f, 100.0f, 100.0f}},
        PlaceCase{"topLeftCorner", {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 60}}, {110.0f, 220.0f, 50.0f, 60.0f}},
        PlaceCase{"bottomRightPivot", {{1, 1}, {1, 1}, {1, 1}, {-10, -20}, {50, 60}}, {440.0f, 720.0f, 50.0f, 60.0f}},
        PlaceCase{"stretchWithMargins", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}}, {110.0f, 220.0f, 380.0f, 560.0f}},
        PlaceCase{"stretchAcrossTopBar", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 80}}, {100.0f, 205.0f, 400.0f, 80.0f}},
        PlaceCase{"halfAnchors", {{0.5f, 0.25f}, {1, 0.75f}, {0, 0}, {0, 0}, {0, 0}}, {300.0f, 350.0f, 200.0f, 300.0f}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(UiTest, RectsFollowParentsAndScaleToScreen) {
    GameObject& panel = box("Panel", {100.0f, 200.0f, 400.0f, 600.0f});
    GameObject& child = engine.activeScene().createObject("Child", &panel);
    child.hasRect = true;
    child.rect.anchorMin = {0.0f, 1.0f};
    child.rect.anchorMax = {1.0f, 1.0f};
    child.rect.pivot = {0.5f, 1.0f};
    child.rect.sizeDelta = {-40.0f, 100.0f};
    // Both anchors lie on the panel's bottom edge, y = 800, and the pivot is the child's own
    // bottom, so its top is at 700. The width is 400 - 40 = 360.
    EXPECT_EQ(Canvas::rectOf(child), (Rect{120.0f, 700.0f, 360.0f, 100.0f}));

    // A root is laid out in the whole canvas.
    GameObject& root = engine.activeScene().createObject("Root");
    root.hasRect = true;
    root.rect.anchorMin = {0.0f, 0.0f};
    root.rect.anchorMax = {1.0f, 1.0f};
    root.rect.sizeDelta = {0.0f, 0.0f};
    EXPECT_EQ(Canvas::rectOf(root), Canvas::whole());

    // Scale 0.5 and offset (0, 120) again: y becomes 700 * 0.5 + 120 = 470.
    engine.screenSize = {540.0f, 1200.0f};
    EXPECT_EQ(Canvas::of(engine).screenRectOf(child), (Rect{60.0f, 470.0f, 180.0f, 50.0f}));
}

}  // namespace
}  // namespace engine::test
