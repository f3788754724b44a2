/*
 * Checks which object a screen point picks. The engine's raycast looks for the topmost graphic
 * that is active, enabled, a raycast target and not clipped away, then hands the hit to the
 * nearest object at or above it that acts on input, or to the graphic itself when there is none.
 * Each test builds a small tree of boxes and compares the picked object by address; no frame has
 * to run between a change and the next pick.
 */
#include "engine/ui/UiRaycaster.h"

#include "UiTestFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine::test {
namespace {

class UiPicking : public UiTest {
protected:
    // Folds a miss into nullptr, so a test can compare hits and misses alike.
    GameObject* hitAt(Vec2 p) {
        auto hit = engine.raycast(p);
        return hit ? hit->object : nullptr;
    }
    GameObject& imageBox(const std::string& name, Rect r, GameObject* parent = nullptr) {
        GameObject& o = box(name, r, parent);
        o.addComponent<Image>();
        return o;
    }
};

TEST_F(UiPicking, LaterAndChildrenDrawOnTop) {
    GameObject& back = imageBox("Back", {0.0f, 0.0f, 500.0f, 500.0f});
    GameObject& child = imageBox("Child", {0.0f, 0.0f, 100.0f, 100.0f}, &back);
    GameObject& front = imageBox("Front", {50.0f, 50.0f, 100.0f, 100.0f});
    EXPECT_EQ(hitAt({10.0f, 10.0f}), &child);
    // The point lies in all three boxes. Front is a later sibling of Back, so it beats even Back's
    // child.
    EXPECT_EQ(hitAt({60.0f, 60.0f}), &front);
    EXPECT_EQ(hitAt({300.0f, 300.0f}), &back);
    EXPECT_EQ(hitAt({800.0f, 800.0f}), nullptr);
    EXPECT_TRUE(engine.isPointerOverUi({300.0f, 300.0f}));
}

TEST_F(UiPicking, SkipsInactiveDisabledAndNonTargets) {
    GameObject& back = imageBox("Back", {0.0f, 0.0f, 500.0f, 500.0f});
    GameObject& hidden = imageBox("Hidden", {0.0f, 0.0f, 100.0f, 100.0f});
    hidden.setActive(false);
    // Has no image of its own; it is there to hide a child that is itself still active.
    GameObject& parentHidden = box("ParentHidden", {0.0f, 0.0f, 500.0f, 500.0f});
    imageBox("InHiddenParent", {100.0f, 0.0f, 100.0f, 100.0f}, &parentHidden);
    parentHidden.setActive(false);
    GameObject& noTarget = imageBox("NoTarget", {200.0f, 0.0f, 100.0f, 100.0f});
    noTarget.getComponent<Image>()->raycastTarget = false;
    GameObject& disabled = imageBox("Disabled", {300.0f, 0.0f, 100.0f, 100.0f});
    disabled.getComponent<Image>()->setEnabled(false);
    GameObject& label = box("Label", {400.0f, 0.0f, 100.0f, 100.0f});
    label.addComponent<Text>();  // texts let taps through unless asked

    // Each x is the middle of one of the 100-wide boxes above, so a failure names the box that
    // wrongly caught the point. Back lies under them all and is hit when the box is skipped.
    for (float x : {50.0f, 150.0f, 250.0f, 350.0f, 450.0f}) EXPECT_EQ(hitAt({x, 50.0f}), &back) << x;
}

TEST_F(UiPicking, FollowsTheScreenScale) {
    GameObject& b = imageBox("B", {0.0f, 0.0f, 100.0f, 100.0f});
    // At scale 0.5 the canvas is 540 px wide and centred: (1920 - 540) / 2 = 690. B then covers x
    // 690 to 740 and y 0 to 50 on the screen.
    engine.screenSize = {1920.0f, 960.0f};  // scale 0.5, canvas starts at x 690
    EXPECT_EQ(hitAt({20.0f, 20.0f}), nullptr);
    EXPECT_EQ(hitAt({700.0f, 20.0f}), &b);
}

TEST_F(UiPicking, ContentOutsideAClippingScrollViewIsNotHit) {
    GameObject& view = box("View", {0.0f, 0.0f, 400.0f, 400.0f});
    GameObject& content = box("Content", {0.0f, 0.0f, 400.0f, 1000.0f}, &view);
    imageBox("Cell", {0.0f, 500.0f, 400.0f, 100.0f}, &content);
    view.addComponent<ScrollRect>().content = &content;
    EXPECT_EQ(hitAt({10.0f, 550.0f}), nullptr);  // the cell is there, but scrolled out of view
    // Scrolls the content up by 300, which moves the cell from y 500..600 to 200..300, inside the
    // view's 0..400.
    content.rect.anchoredPosition.y = -300.0f;
    // Cells are only looks here: the scroll view takes the hit.
    EXPECT_EQ(hitAt({10.0f, 250.0f}), &view);
}

TEST_F(UiPicking, HitGoesToTheNearestObjectThatDoesSomething) {
    GameObject& cell = box("Cell", {0.0f, 0.0f, 400.0f, 100.0f});
    // The recorder is what makes Cell count as acting on input. Cell has no image, so it can be
    // reached only through the graphics below it.
    cell.addComponent<CallRecorder>();
    GameObject& frame = imageBox("Frame", {0.0f, 0.0f, 400.0f, 100.0f}, &cell);
    GameObject& icon = imageBox("Icon", {0.0f, 0.0f, 50.0f, 50.0f}, &frame);
    EXPECT_EQ(hitAt({10.0f, 10.0f}), &cell);
    // Frame lies between the two but only draws, so the search passes over it.
    EXPECT_EQ(&UiRaycaster::receiverOf(icon), &cell);
    // Without anything above that acts, the graphic itself is hit.
    cell.getComponent<CallRecorder>()->setEnabled(false);
    EXPECT_EQ(hitAt({10.0f, 10.0f}), &icon);
}

}  // namespace
}  // namespace engine::test
