/*
 * Moves a slider by pointer and by code, checking its value, the stretch of its fill object and
 * what listeners hear. The bar spans x 100 to 500 with a range of 0 to 10, so a pointer at x gives
 * (x - 100) / 400 * 10. The fixture's listener collects each notified value in seen, which stays
 * empty when code sets the value.
 */
#include "engine/ui/Slider.h"

#include "UiTestFixture.h"
#include "engine/ui/Image.h"

namespace engine::test {
namespace {

class SliderTest : public UiTest {
protected:
    SliderTest() {
        GameObject& o = box("Volume", {100.0f, 100.0f, 400.0f, 50.0f});
        o.addComponent<Image>();
        // Has to exist before configure() runs, because the binding looks "Fill" up by name and
        // throws when there is no such object.
        fill = &box("Fill", {0.0f, 0.0f, 0.0f, 50.0f}, &o);
        slider = &o.addComponent<Slider>();
        // Added before configure(), so the tests that expect seen to be empty also show that
        // loading the value 2 notifies nobody.
        slider->onValueChanged.addListener([this] { seen.push_back(slider->value()); });
        configure(*slider, R"({"minValue": 0, "maxValue": 10, "value": 2, "fill": "Fill"})");
    }
    Slider* slider = nullptr;
    GameObject* fill = nullptr;
    std::vector<float> seen;
};

TEST_F(SliderTest, DragSetsValueFromPointerAndNotifies) {
    press({200.0f, 120.0f});  // a quarter across
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);
    moveTo({400.0f, 300.0f});  // off the bar vertically still drags
    EXPECT_FLOAT_EQ(slider->value(), 7.5f);
    moveTo({900.0f, 300.0f});  // past the end: clamped
    EXPECT_FLOAT_EQ(slider->value(), 10.0f);
    release({900.0f, 300.0f});
    // Three entries for four pointer events: the release at the spot already reached changes
    // nothing and adds no entry.
    EXPECT_EQ(seen, (std::vector<float>{2.5f, 7.5f, 10.0f}));
    EXPECT_FLOAT_EQ(fill->rect.anchorMax.x, 1.0f);
}

TEST_F(SliderTest, CodeSetsClampAndDoNotNotify) {
    slider->setValue(-3.0f);
    EXPECT_EQ(slider->value(), 0.0f);
    slider->setValue(4.0f);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.4f);
    EXPECT_FLOAT_EQ(fill->rect.anchorMax.x, 0.4f);
    EXPECT_TRUE(seen.empty());
}

TEST_F(SliderTest, WholeNumbersRoundHalfToEven) {
    slider->wholeNumbers = true;
    slider->setValue(2.5f);
    EXPECT_EQ(slider->value(), 2.0f);
    slider->setValue(3.5f);
    EXPECT_EQ(slider->value(), 4.0f);
    press({160.0f, 120.0f});  // 1.5 rounds to 2
    EXPECT_EQ(slider->value(), 2.0f);
    moveTo({310.0f, 120.0f});  // 5.25 -> 5
    // Only the press and the drag are listed; the two setValue() calls above leave no trace.
    EXPECT_EQ(seen, (std::vector<float>{2.0f, 5.0f}));
}

TEST_F(SliderTest, DisplayBarIgnoresThePlayer) {
    slider->interactable = false;
    // On an interactable slider this x would give 7.5.
    tap({400.0f, 120.0f});
    EXPECT_FLOAT_EQ(slider->value(), 2.0f);
    EXPECT_TRUE(seen.empty());
}

TEST_F(SliderTest, BadRangeFailsTheLoad) {
    EXPECT_THROW(configure(*slider, R"({"minValue": 5, "maxValue": 1})"), std::runtime_error);
    EXPECT_THROW(configure(*slider, R"({"fill": "NoSuchObject"})"), std::runtime_error);
}

}  // namespace
}  // namespace engine::test
