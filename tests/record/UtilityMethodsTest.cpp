// Rounding half up with the rule for negative values, and the two placement helpers.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "_scripts/record/UtilityMethods.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"

namespace recordtest {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr int kIntMin = std::numeric_limits<int>::min();

TEST(UtilityMethodsRounding, HalfUpAndNegativesWithAFractionRoundDown) {
    struct Case {
        float in;
        float out;
    };
    // From zero up, a half goes up: 2.5 gives 3 and 2.4 gives 2. Below zero, any fraction goes
    // down, so -0.4 gives -1, while the whole -3 stays. Adding 0.5 to 0.49999997f in single
    // precision gives exactly 1, so simply flooring the sum would be wrong for that row.
    // 8388607.5f is the largest float that still has a fraction.
    const Case cases[] = {
        {0.5f, 1.0f},   {1.49f, 1.0f},  {2.5f, 3.0f},   {2.4f, 2.0f},     {0.0f, 0.0f},
        {-0.5f, -1.0f}, {-0.4f, -1.0f}, {-2.2f, -3.0f}, {-2.5f, -3.0f},   {-3.0f, -3.0f},
        {0.49999997f, 0.0f},  // the float just below a half stays below it
        {1.1f * 15.0f, 17.0f},  // 16.5f in single precision
        {8388607.5f, 8388608.0f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UtilityMethods::roundFloat(c.in), c.out) << c.in;
        // Each float converts to double exactly, so the same expectations hold for both versions.
        EXPECT_EQ(UtilityMethods::roundDouble(static_cast<double>(c.in)), static_cast<double>(c.out)) << c.in;
        EXPECT_EQ(UtilityMethods::roundFloatToInt(c.in), static_cast<int>(c.out)) << c.in;
    }
    // The double just below a half sets the same trap: adding 0.5 rounds to 1.
    EXPECT_EQ(UtilityMethods::roundDouble(0.49999999999999994), 0.0);
    // A double this large has no fraction and fits no integer type, so it must come back
    // unchanged.
    EXPECT_EQ(UtilityMethods::roundDouble(-1e300), -1e300);
}

TEST(UtilityMethodsRounding, ValuesAnIntCannotHoldGiveTheSmallestInt) {
    // 2147483648 is one past the largest int, and -2147483904 is the next float below the
    // smallest. Converting such values is undefined in C++, so the range has to be checked before
    // the cast.
    for (float v : {kInf, -kInf, std::nanf(""), 2147483648.0f, -2147483904.0f, 3e9f})
        EXPECT_EQ(UtilityMethods::roundFloatToInt(v), kIntMin) << v;
    // The largest float that an int can hold; the next one is already 2147483648.
    EXPECT_EQ(UtilityMethods::roundFloatToInt(2147483520.0f), 2147483520);
    // This value does fit, so the smallest int as a result does not prove that the input was out
    // of range.
    EXPECT_EQ(UtilityMethods::roundFloatToInt(-2147483648.0f), kIntMin);
    EXPECT_EQ(UtilityMethods::roundFloat(kInf), kInf);
}

class PlacementTest : public ::testing::Test {
protected:
    // The engine is declared before the reference because members are initialized in that order.
    // The one frame sets the frame time of 0.1 s that the first turn uses.
    PlacementTest() : mover(eng.activeScene().createObject("mover")) { eng.runFrame(0.1f); }
    engine::Engine eng;
    engine::GameObject& mover;
};

TEST_F(PlacementTest, SmoothlyLookTurnsByTenTimesTheFrameTimeTheShortWay) {
    mover.transform.yaw = 170.0f;
    // Facing -x is yaw -90 (= 270): the short way from 170 is +100 degrees, a share of 0.1 x 10.
    EXPECT_NEAR(UtilityMethods::SmoothlyLook(mover, {-5.0f, 0.0f, 0.0f}), 270.0f, 1e-3f);
    // Half the frame time gives a share of 0.05 x 10 = 0.5, so 50 of the 100 degrees: 170 + 50 =
    // 220. The start is still 170 because SmoothlyLook returns the new yaw and leaves the object
    // as it is.
    eng.runFrame(0.05f);
    EXPECT_NEAR(UtilityMethods::SmoothlyLook(mover, {-5.0f, 0.0f, 0.0f}), 220.0f, 1e-3f);
    // A target at the object's own position, or one that differs only in height, gives no
    // direction to turn to, so the current yaw comes back.
    EXPECT_EQ(UtilityMethods::SmoothlyLook(mover, mover.worldPosition()), 170.0f);
    EXPECT_EQ(UtilityMethods::SmoothlyLook(mover, {0.0f, 3.0f, 0.0f}), 170.0f);
}

TEST_F(PlacementTest, UiElementLandsOnTheCamerasScreenPointOrStaysWithoutCamera) {
    auto& element = eng.activeScene().createObject("label");
    element.hasRect = true;
    // Anchors in a corner and a pivot at the middle of the lower edge make the position depend on
    // both, so a helper that ignored either would miss the point.
    element.rect.anchorMin = {0.0f, 1.0f};
    element.rect.anchorMax = {0.0f, 1.0f};
    element.rect.pivot = {0.5f, 0.0f};
    element.rect.anchoredPosition = {12.0f, 34.0f};
    // The scene has no camera yet, so there is no screen point and the element must keep its
    // position.
    UtilityMethods::MoveUiElementToWorldPosition(element, {1.0f, 0.0f, 2.0f});
    EXPECT_EQ(element.rect.anchoredPosition, (engine::Vec2{12.0f, 34.0f}));

    auto& camera = eng.activeScene().createObject("camera").addComponent<engine::Camera>();
    eng.screenSize = {720.0f, 1600.0f};
    const engine::Vec3 world{1.0f, 0.5f, 2.0f};
    UtilityMethods::MoveUiElementToWorldPosition(element, world);
    engine::Canvas canvas = engine::Canvas::of(eng);
    engine::Rect placed = canvas.screenRectOf(element);
    // The pivot is worked out from the placed rectangle, half its width along and at its y, so
    // both sides are compared in screen units.
    engine::Vec2 pivot{placed.x + placed.w * 0.5f, placed.y};
    engine::Vec2 expected = camera.worldToScreen(world);
    EXPECT_NEAR(pivot.x, expected.x, 1e-2f);
    EXPECT_NEAR(pivot.y, expected.y, 1e-2f);
}

}  // namespace
}  // namespace recordtest
