// A UI scale on a rect grows its whole subtree about the rect's pivot: layout, taps and the
// widgets that measure in canvas units all follow what is drawn.
#include "UiTestFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine::test {
namespace {

// A 200 x 100 panel centred on (300, 400), drawn twice as large: canvas 100..500 x 300..500.
class UiScaleTest : public UiTest {
protected:
    UiScaleTest() {
        panel.rect.pivot = {0.5f, 0.5f};
        panel.rect.anchoredPosition = {300.0f, 400.0f};
        panel.rect.scale = 2.0f;
    }
    GameObject& panel = box("Panel", {0.0f, 0.0f, 200.0f, 100.0f});
};

TEST_F(UiScaleTest, TheSubtreeKeepsItsOwnUnitsAndGrowsAboutThePivot) {
    EXPECT_EQ(Canvas::rectOf(panel), (Rect{100.0f, 300.0f, 400.0f, 200.0f}));
    GameObject& child = box("Child", {10.0f, 20.0f, 50.0f, 30.0f}, &panel);
    EXPECT_EQ(Canvas::rectOf(child), (Rect{120.0f, 340.0f, 100.0f, 60.0f}));
    EXPECT_EQ(Canvas::placementOf(child).size, (Vec2{50.0f, 30.0f}));

    // Scales multiply down the tree; a stretched child spans the parent's own size.
    GameObject& fill = box("Fill", {0.0f, 0.0f, 0.0f, 0.0f}, &child);
    fill.rect.anchorMax = {1.0f, 1.0f};
    fill.rect.scale = 0.5f;
    EXPECT_EQ(Canvas::rectOf(fill), (Rect{120.0f, 340.0f, 50.0f, 30.0f}));
    EXPECT_FLOAT_EQ(Canvas::scaleOf(fill), 1.0f);

    // The screen follows the canvas as ever.
    engine.screenSize = {540.0f, 960.0f};
    EXPECT_EQ(Canvas::of(engine).screenRectOf(child), (Rect{60.0f, 170.0f, 50.0f, 30.0f}));
}

TEST_F(UiScaleTest, TapsLandWhereTheButtonIsDrawn) {
    GameObject& child = box("Child", {10.0f, 20.0f, 50.0f, 30.0f}, &panel);  // drawn 120..220 x 340..400
    child.addComponent<Image>();
    int taps = 0;
    child.addComponent<Button>().onClick.addListener([&] { ++taps; });
    tap({130.0f, 350.0f});  // outside where it would stand unscaled (210..260 x 370..400)
    EXPECT_EQ(taps, 1);
    tap({250.0f, 390.0f});  // inside that unscaled place, outside the drawing
    EXPECT_EQ(taps, 1);
}

TEST_F(UiScaleTest, LayoutGroupsAndScrollViewsWorkInTheScaledUnits) {
    auto& layout = panel.addComponent<VerticalLayoutGroup>();
    configure(layout, R"({"padding": 10, "spacing": 5})");
    GameObject& a = box("A", {0.0f, 0.0f, 40.0f, 20.0f}, &panel);
    GameObject& b = box("B", {0.0f, 0.0f, 40.0f, 20.0f}, &panel);
    layout.applyLayout();
    EXPECT_EQ(a.rect.anchoredPosition, (Vec2{10.0f, 10.0f}));
    EXPECT_EQ(Canvas::rectOf(b), (Rect{120.0f, 370.0f, 80.0f, 40.0f}));

    // A list scrolled inside a scaled view follows the pointer as drawn.
    GameObject& view = box("View", {0.0f, 0.0f, 100.0f, 100.0f});
    view.rect.scale = 2.0f;  // drawn 0..200 x 0..200
    view.addComponent<Image>();
    GameObject& content = box("Content", {0.0f, 0.0f, 100.0f, 300.0f}, &view);
    auto& scroll = view.addComponent<ScrollRect>();
    configure(scroll, R"({"content": "Content"})");
    press({100.0f, 180.0f});
    moveTo({100.0f, 80.0f});
    release({100.0f, 80.0f});
    EXPECT_FLOAT_EQ(Canvas::rectOf(content).y, -100.0f);
    EXPECT_FLOAT_EQ(content.rect.anchoredPosition.y, -50.0f);
    scroll.setVerticalNormalizedPosition(0.0f);  // 200 units of scroll: the bottom
    EXPECT_FLOAT_EQ(content.rect.anchoredPosition.y, -200.0f);
}

TEST_F(UiScaleTest, AnAnchoredPositionPutsThePivotOnACanvasPoint) {
    GameObject& marker = box("Marker", {0.0f, 0.0f, 10.0f, 10.0f}, &panel);
    marker.rect.anchorMin = marker.rect.anchorMax = {0.5f, 0.5f};
    marker.rect.pivot = {0.5f, 1.0f};
    marker.rect.anchoredPosition = Canvas::anchoredPositionAt(marker, {420.0f, 460.0f});
    Rect r = Canvas::rectOf(marker);
    EXPECT_FLOAT_EQ(r.x + r.w * 0.5f, 420.0f);
    EXPECT_FLOAT_EQ(r.y + r.h, 460.0f);
}

}  // namespace
}  // namespace engine::test
