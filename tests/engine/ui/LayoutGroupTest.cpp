/*
 * Lays out three or four children of different sizes in a vertical, horizontal or grid group and
 * compares their final rectangles. Each test builds the group, adds one kind of layout, loads its
 * settings from JSON, and then has the layout applied by a frame or by a direct call. A last test
 * checks that bad settings are refused with a message naming the property.
 */
#include "UiTestFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine::test {
namespace {

class LayoutTest : public UiTest {
protected:
    // A 500 x 400 group at (100, 100) with three children of different sizes; the middle one can
    // be hidden.
    GameObject& group() {
        GameObject& g = box("Group", {100.0f, 100.0f, 500.0f, 400.0f});
        // Stored in the order they are created, which is the order the layouts place them in; at()
        // uses the same index.
        children = {&box("A", {0, 0, 100, 50}, &g), &box("B", {0, 0, 200, 60}, &g), &box("C", {0, 0, 50, 70}, &g)};
        children[1]->rect.pivot = {0.5f, 0.5f};  // pivots are kept
        return g;
    }
    // Gives canvas coordinates, so the expected values include the group's own (100, 100).
    Rect at(int i) const { return Canvas::rectOf(*children[static_cast<std::size_t>(i)]); }
    std::vector<GameObject*> children;
};

TEST_F(LayoutTest, VerticalStacksWithPaddingSpacingAndAlignment) {
    GameObject& g = group();
    auto& layout = g.addComponent<VerticalLayoutGroup>();
    configure(layout, R"({"padding": {"left": 10, "top": 20}, "spacing": 5})");
    // The frame applies the layout without a direct call, unlike in the tests that use
    // applyLayout().
    frame();
    // The tops are 100 + 20 = 120, then 120 + 50 + 5 = 175, then 175 + 60 + 5 = 240.
    EXPECT_EQ(at(0), (Rect{110, 120, 100, 50}));
    EXPECT_EQ(at(1), (Rect{110, 175, 200, 60}));
    EXPECT_EQ(at(2), (Rect{110, 240, 50, 70}));

    children[1]->setActive(false);  // takes no room
    // A plain number pads all four sides.
    configure(layout, R"({"padding": 10, "spacing": 5, "childAlignment": "bottomRight"})");
    layout.applyLayout();
    // Block of 50 + 5 + 70 = 125 at the bottom of 380 inner height.
    EXPECT_EQ(at(0), (Rect{490, 365, 100, 50}));
    // The inner area ends at (590, 490), so the last child starts at 590 - 50 = 540 and 490 - 70 =
    // 420. The hidden child takes no spacing either.
    EXPECT_EQ(at(2), (Rect{540, 420, 50, 70}));
}

TEST_F(LayoutTest, HorizontalRowCentred) {
    GameObject& g = group();
    auto& layout = g.addComponent<HorizontalLayoutGroup>();
    configure(layout, R"({"spacing": 10, "childAlignment": "center"})");
    layout.applyLayout();
    // Row of 100 + 10 + 200 + 10 + 50 = 370 in 500.
    EXPECT_EQ(at(0), (Rect{165, 275, 100, 50}));
    // Across the row each child is centred by its own height: 100 + (400 - 60) / 2 = 270.
    EXPECT_EQ(at(1), (Rect{275, 270, 200, 60}));
    EXPECT_EQ(at(2), (Rect{485, 265, 50, 70}));
}

TEST_F(LayoutTest, GridFillsRowsInEqualCells) {
    GameObject& g = group();
    children.push_back(&box("D", {0, 0, 10, 10}, &g));
    auto& layout = g.addComponent<GridLayoutGroup>();
    // 500 wide fits 3 cells of 150 with spacing 10 (3 * 150 + 2 * 10 = 470).
    configure(layout, R"({"cellSize": [150, 80], "spacing": [10, 20], "padding": {"left": 5, "top": 5}})");
    layout.applyLayout();
    EXPECT_EQ(at(0), (Rect{105, 105, 150, 80}));
    EXPECT_EQ(at(2), (Rect{425, 105, 150, 80}));
    // The fourth child wraps to the second row, at 105 + 80 + 20 = 205. Cells set the size, so its
    // own 10 x 10 is gone.
    EXPECT_EQ(at(3), (Rect{105, 205, 150, 80}));

    configure(layout, R"({"cellSize": [100, 100], "spacing": [0, 0], "padding": 0, "columns": 2, "childAlignment": "top"})");
    layout.applyLayout();
    // Two columns of 100 centred in 500 start at 100 + (500 - 200) / 2 = 250, though five would
    // fit.
    EXPECT_EQ(at(0), (Rect{250, 100, 100, 100}));
    EXPECT_EQ(at(3), (Rect{350, 200, 100, 100}));
}

TEST_F(LayoutTest, BadValuesFailNamingTheProperty) {
    GameObject& g = group();
    auto& grid = g.addComponent<GridLayoutGroup>();
    auto& vertical = g.addComponent<VerticalLayoutGroup>();
    auto message = [&](auto& layout, const char* json) {
        try {
            configure(layout, json);
        } catch (const std::runtime_error& e) {
            return std::string(e.what());
        }
        // Returned when nothing was thrown, so that a setting wrongly accepted shows up in the
        // failed comparison.
        return std::string("accepted");
    };
    EXPECT_EQ(message(grid, R"({"columns": -1})"), "GridLayoutGroup.columns: must be 0 (as many as fit) or more");
    EXPECT_NE(message(grid, R"({"cellSize": [1]})").find("GridLayoutGroup.cellSize"), std::string::npos);
    EXPECT_NE(message(vertical, R"({"childAlignment": "middle"})").find("VerticalLayoutGroup.childAlignment"), std::string::npos);
    EXPECT_NE(message(vertical, R"({"padding": {"up": 3}})").find("VerticalLayoutGroup.padding"), std::string::npos);
}

}  // namespace
}  // namespace engine::test
