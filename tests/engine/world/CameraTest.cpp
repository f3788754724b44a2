/*
 * Checks the orthographic camera's mapping between world and screen. The parameterised tests
 * project points for several pitches and turns, then come back through the ground plane or a ray
 * and expect the same point. The plain tests cover the scale in pixels per unit, rays that cannot
 * reach the ground, and the choice of the main camera. Screen y grows downward, so a higher point
 * has a smaller y.
 */
#include <cmath>
#include <tuple>

#include "engine/world/Camera.h"
#include "tests/engine/world/WorldTestFixture.h"

using engine::Camera;
using engine::Vec2;
using engine::Vec3;

namespace {

// One camera set-up, with angles in degrees. The values used below keep lookAt at y = 0, since the
// centre test expects to find that point on the ground.
struct View {
    float pitch;
    float yaw;
    Vec3 lookAt;
};

class CameraViews : public WorldTest, public ::testing::WithParamInterface<View> {};

TEST_P(CameraViews, GroundPointsSurviveTheRoundTripThroughTheScreen) {
    const View v = GetParam();
    Camera& camera = makeCamera(v.pitch, 12.0f, v.lookAt, v.yaw);
    // These points have y = 0 because screenToGround() answers with a point on that plane; a
    // raised point would not come back as itself.
    for (Vec3 p : {Vec3{0.0f, 0.0f, 0.0f}, Vec3{4.5f, 0.0f, -3.0f}, Vec3{-7.25f, 0.0f, 9.5f}, Vec3{12.0f, 0.0f, 1.0f}}) {
        auto back = camera.screenToGround(camera.worldToScreen(p));
        ASSERT_TRUE(back.has_value()) << p.x << ", " << p.z;
        EXPECT_NEAR(back->x, p.x, 1e-3f);
        EXPECT_NEAR(back->y, 0.0f, 1e-6f);
        EXPECT_NEAR(back->z, p.z, 1e-3f);
    }
}

TEST_P(CameraViews, ScreenCentreShowsTheLookAtPoint) {
    const View v = GetParam();
    Camera& camera = makeCamera(v.pitch, 12.0f, v.lookAt, v.yaw);
    Vec2 centre = camera.worldToScreen(v.lookAt);
    EXPECT_NEAR(centre.x, 540.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 960.0f, 1e-3f);
    auto ground = camera.screenToGround({540.0f, 960.0f});
    ASSERT_TRUE(ground.has_value());
    EXPECT_NEAR(ground->x, v.lookAt.x, 1e-3f);
    EXPECT_NEAR(ground->z, v.lookAt.z, 1e-3f);
}

TEST_P(CameraViews, HeightMovesAPointUpTheScreenByItsProjectedLength) {
    const View v = GetParam();
    Camera& camera = makeCamera(v.pitch, 12.0f, v.lookAt, v.yaw);
    Vec3 feet{2.0f, 0.0f, 3.0f};
    Vec2 low = camera.worldToScreen(feet);
    Vec2 high = camera.worldToScreen(feet + Vec3{0.0f, 2.0f, 0.0f});
    // A vertical length is shortened by the cosine of the pitch. At pitch 60 and 80 px per unit, 2
    // units give 2 * 0.5 * 80 = 80 px; at pitch 90, looking straight down, they give none.
    float expected = 2.0f * std::cos(v.pitch * 3.14159265f / 180.0f) * camera.pixelsPerUnit();
    EXPECT_NEAR(low.y - high.y, expected, 1e-2f);
    EXPECT_NEAR(high.x, low.x, 1e-3f);
    // Nearer to the camera, and the ray through the raised point passes it at that depth.
    EXPECT_LE(camera.depth(feet + Vec3{0.0f, 2.0f, 0.0f}), camera.depth(feet));
    engine::Ray ray = camera.screenPointToRay(high);
    // An orthographic ray needs its depth to single out one point, so projection and depth()
    // together must lead back to the raised point.
    Vec3 along = ray.at(camera.depth(feet + Vec3{0.0f, 2.0f, 0.0f}));
    EXPECT_NEAR(along.x, 2.0f, 1e-3f);
    EXPECT_NEAR(along.y, 2.0f, 1e-3f);
    EXPECT_NEAR(along.z, 3.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(PitchesAndTurns, CameraViews,
                         ::testing::Values(View{60.0f, 0.0f, {}}, View{30.0f, 0.0f, {3.0f, 0.0f, -2.0f}},
                                           View{75.0f, 40.0f, {-5.0f, 0.0f, 8.0f}}, View{90.0f, 0.0f, {1.0f, 0.0f, 1.0f}}));

TEST_F(WorldTest, CameraScaleFollowsOrthographicSizeAndScreen) {
    Camera& camera = makeCamera(60.0f, 10.0f);
    // Half the view height is 10 units: 1920 px / 20 units.
    EXPECT_FLOAT_EQ(camera.pixelsPerUnit(), 96.0f);
    EXPECT_NEAR(camera.worldToScreen({1.0f, 0.0f, 0.0f}).x, 540.0f + 96.0f, 1e-3f);
    // Farther along +z is higher on the screen and deeper.
    EXPECT_LT(camera.worldToScreen({0.0f, 0.0f, 1.0f}).y, 960.0f);
    EXPECT_GT(camera.depth({0.0f, 0.0f, 1.0f}), camera.depth({}));

    // Only the height sets the scale: 600 px over 2 * 17 units. The width merely moves the centre
    // to x 400.
    engine.screenSize = {800.0f, 600.0f};
    camera.orthographicSize = 17.0f;
    EXPECT_FLOAT_EQ(camera.pixelsPerUnit(), 600.0f / 34.0f);
    EXPECT_NEAR(camera.worldToScreen({}).x, 400.0f, 1e-3f);
}

TEST_F(WorldTest, GroundIsUnreachableWhenParallelOrBehindTheCamera) {
    // At pitch 0 the rays run parallel to the ground and never meet it, wherever on the screen
    // they start.
    Camera& level = makeCamera(0.0f);
    EXPECT_FALSE(level.screenToGround({540.0f, 960.0f}).has_value());
    EXPECT_FALSE(level.screenToGround({100.0f, 1800.0f}).has_value());

    // Looking down from below the ground: the plane y = 0 lies behind it.
    Camera& underground = makeCamera(60.0f, 10.0f, {0.0f, -500.0f, 0.0f});
    // Far less than the 500 units of depth, so the camera stays under the ground plane however it
    // is tilted.
    underground.distance = 100.0f;
    EXPECT_FALSE(underground.screenToGround({540.0f, 960.0f}).has_value());
}

TEST_F(WorldTest, MainCameraIsTheFirstActiveOne) {
    EXPECT_EQ(Camera::main(engine), nullptr);
    Camera& first = makeCamera();
    Camera& second = makeCamera();
    EXPECT_EQ(Camera::main(engine), &first);
    first.gameObject().setActive(false);
    EXPECT_EQ(Camera::main(engine), &second);
    // Disabling the component rules a camera out just as hiding its object does.
    second.setEnabled(false);
    EXPECT_EQ(Camera::main(engine), nullptr);
    // The second camera is still disabled, so the first is the only candidate again.
    first.gameObject().setActive(true);
    EXPECT_EQ(Camera::main(engine), &first);
}

}  // namespace
