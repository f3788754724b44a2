#include "engine/world/SpriteRenderer.h"
#include "tests/engine/world/WorldTestFixture.h"

using engine::Vec3;

namespace {

void expectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(WorldTest, UprightSpriteStandsOnItsPivotUpToItsHeight) {
    auto& camera = makeCamera();
    auto& enemy = place("Enemy", {4.0f, 0.0f, 2.0f});
    enemy.transform.yaw = 70.0f;  // facing does not turn the sprite
    auto& sprite = enemy.addComponent<engine::SpriteRenderer>();
    sprite.size = {1.0f, 2.0f};
    sprite.pivot = {0.5f, 0.0f};
    auto c = sprite.worldCorners(camera);
    expectNear(c[0], {3.5f, 0.0f, 2.0f});
    expectNear(c[1], {4.5f, 0.0f, 2.0f});
    expectNear(c[2], {4.5f, 2.0f, 2.0f});
    expectNear(c[3], {3.5f, 2.0f, 2.0f});
    // The top edge is where a point at the enemy's height is drawn.
    EXPECT_NEAR(camera.worldToScreen(c[3]).y, camera.worldToScreen({4.0f, 2.0f, 2.0f}).y, 1e-3f);
}

TEST_F(WorldTest, FlatSpriteLiesOnTheGroundAroundItsObject) {
    auto& camera = makeCamera(60.0f, 10.0f, {}, 90.0f);
    auto& circle = place("RangeCircle", {0.0f, 0.05f, 0.0f});
    circle.transform.scale = {2.0f, 1.0f, 2.0f};
    auto& sprite = circle.addComponent<engine::SpriteRenderer>();
    sprite.flat = true;
    sprite.size = {5.0f, 5.0f};
    auto c = sprite.worldCorners(camera);
    for (const Vec3& corner : c) EXPECT_NEAR(corner.y, 0.05f, 1e-6f);
    // The camera looks along +x here: across the screen is -z, away from it is +x.
    expectNear(c[0], {-5.0f, 0.05f, 5.0f});
    expectNear(c[2], {5.0f, 0.05f, -5.0f});
}

}  // namespace
