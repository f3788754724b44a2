#include "engine/ui/ScrollRect.h"

#include "UiTestFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine::test {
namespace {

// A 400 x 500 view at (100, 100) over a 400 x 1500 list: 1000 pixels to scroll.
class ScrollRectTest : public UiTest {
protected:
    ScrollRectTest() : manager(engine.activeScene().createObject("Manager").addComponent<CallRecorder>()) {
        GameObject& view = box("View", {100.0f, 100.0f, 400.0f, 500.0f});
        view.addComponent<Image>();
        content = &box("Content", {0.0f, 0.0f, 400.0f, 1500.0f}, &view);
        GameObject& cell = box("Cell", {0.0f, 0.0f, 400.0f, 100.0f}, content);
        cell.addComponent<Image>();
        cell.addComponent<Button>().onClick.addListener([this] { ++cellTaps; });
        scroll = &view.addComponent<ScrollRect>();
        configure(*scroll, R"({"content": "Content"})");
    }
    float contentTop() const { return Canvas::rectOf(*content).y; }
    CallRecorder& manager;
    ScrollRect* scroll = nullptr;
    GameObject* content = nullptr;
    int cellTaps = 0;
};

TEST_F(ScrollRectTest, DragScrollsAndIsClampedAtBothEnds) {
    press({300.0f, 500.0f});
    moveTo({300.0f, 300.0f});
    EXPECT_FLOAT_EQ(contentTop(), -100.0f);
    EXPECT_TRUE(scroll->dragging());
    moveTo({300.0f, 800.0f});  // pulled down past the top
    EXPECT_FLOAT_EQ(contentTop(), 100.0f);
    release({300.0f, 800.0f});

    press({300.0f, 590.0f});
    moveTo({300.0f, -2000.0f});  // far past the bottom
    release({300.0f, -2000.0f});
    EXPECT_FLOAT_EQ(contentTop(), 100.0f - 1000.0f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
}

TEST_F(ScrollRectTest, CodeMovesAreClampedByTheFrame) {
    content->rect.anchoredPosition.y = 300.0f;
    frame();
    EXPECT_FLOAT_EQ(contentTop(), 100.0f);
    scroll->setVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(contentTop(), 100.0f - 750.0f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.25f);
    scroll->setVerticalNormalizedPosition(1.0f);  // the top
    EXPECT_FLOAT_EQ(contentTop(), 100.0f);
}

TEST_F(ScrollRectTest, ShortContentStaysAtTheTop) {
    content->rect.sizeDelta.y = 200.0f;
    content->rect.anchoredPosition.y = 150.0f;
    frame();
    EXPECT_FLOAT_EQ(contentTop(), 100.0f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
}

TEST_F(ScrollRectTest, ScrollingOverACellIsNotATap) {
    press({300.0f, 150.0f});
    moveTo({300.0f, 120.0f});  // 30 pixels: a scroll
    release({300.0f, 120.0f});
    EXPECT_EQ(cellTaps, 0);

    scroll->setVerticalNormalizedPosition(1.0f);
    press({300.0f, 150.0f});
    moveTo({300.0f, 145.0f});  // a shaky finger still taps
    release({300.0f, 145.0f});
    EXPECT_EQ(cellTaps, 1);
}

// A second view beside the first, (600, 100) 400 x 500 over a 400 x 1500 list of its own.
TEST_F(ScrollRectTest, TheWheelScrollsOnlyTheViewUnderThePointer) {
    GameObject& otherView = box("OtherView", {600.0f, 100.0f, 400.0f, 500.0f});
    otherView.addComponent<Image>();
    GameObject& otherContent = box("OtherContent", {0.0f, 0.0f, 400.0f, 1500.0f}, &otherView);
    auto& other = otherView.addComponent<ScrollRect>();
    configure(other, R"({"content": "OtherContent", "wheelStep": 100})");
    auto wheel = [this](Vec2 at, float notches) {
        engine.input.wheel(at, {0.0f, notches});
        frame();
    };
    auto otherTop = [&otherContent] { return Canvas::rectOf(otherContent).y; };

    wheel({300.0f, 150.0f}, -2.0f);  // over a cell of the first view: towards the bottom
    EXPECT_FLOAT_EQ(contentTop(), 100.0f - 2 * 160.0f);
    EXPECT_FLOAT_EQ(otherTop(), 100.0f);
    wheel({800.0f, 300.0f}, -1.5f);  // over the second view, with its own step
    EXPECT_FLOAT_EQ(otherTop(), 100.0f - 150.0f);
    EXPECT_FLOAT_EQ(contentTop(), 100.0f - 320.0f);
    wheel({550.0f, 300.0f}, -1.0f);  // between the views: nothing
    wheel({300.0f, 700.0f}, -1.0f);  // below the first view: nothing
    EXPECT_FLOAT_EQ(contentTop(), 100.0f - 320.0f);
    EXPECT_FLOAT_EQ(otherTop(), 100.0f - 150.0f);

    wheel({300.0f, 300.0f}, 1.0f);  // towards the top
    EXPECT_FLOAT_EQ(contentTop(), 100.0f - 160.0f);
    wheel({300.0f, 300.0f}, 50.0f);  // far past the top, and past the bottom
    EXPECT_FLOAT_EQ(contentTop(), 100.0f);
    wheel({300.0f, 300.0f}, -50.0f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    EXPECT_EQ(cellTaps, 0);
}

}  // namespace
}  // namespace engine::test
