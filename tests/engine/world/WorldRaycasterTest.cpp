/*
 * Checks picking by calling the raycaster directly, with no frame run and no pointer input. Each
 * test puts colliders in an empty scene and asks which object the ray through a screen point meets
 * first. Most points are projected from world positions, so the expected result can be read from
 * the layout. With no frame in between, a change to a transform, a parent or an active flag has to
 * count at the very next cast.
 */
#include "engine/world/BoxCollider.h"
#include "engine/world/GroundDiscCollider.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldRaycaster.h"
#include "tests/engine/world/WorldTestFixture.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

class WorldRaycasterTest : public WorldTest {
protected:
    void SetUp() override { camera = &makeCamera(60.0f, 10.0f); }

    GameObject& slot(const std::string& name, Vec3 at, float radius = 0.8f) {
        auto& o = place(name, at);
        o.addComponent<engine::GroundDiscCollider>().radius = radius;
        return o;
    }
    // An enemy-like box from the feet to `height`.
    GameObject& standing(const std::string& name, Vec3 feet, float height = 2.0f) {
        auto& o = place(name, feet);
        auto& box = o.addComponent<engine::BoxCollider>();
        // The box is placed by its centre, so half the height puts its bottom at the feet: height
        // 2 gives centre 1 and a span of 0 to 2.
        box.center = {0.0f, height * 0.5f, 0.0f};
        box.size = {1.0f, height, 1.0f};
        return o;
    }
    // Returns the first object on the view ray through this point, which may stand in front of the
    // point itself, or null when the ray meets none.
    GameObject* pick(Vec3 world) {
        auto hit = raycaster.raycast(engine, camera->worldToScreen(world));
        return hit ? hit->object : nullptr;
    }

    engine::Camera* camera = nullptr;
    engine::WorldRaycaster raycaster;
};

TEST_F(WorldRaycasterTest, NearestColliderWinsWhateverTheSceneOrder) {
    GameObject& enemyBefore = standing("EnemyBefore", {0.0f, 0.0f, 0.0f});
    slot("Slot", {0.0f, 0.0f, 0.0f});
    // The tilted view enters the box above the ground before it gets down to the disc, so the
    // enemy is nearer although both stand on one spot.
    EXPECT_EQ(pick({0.0f, 0.0f, 0.0f}), &enemyBefore);

    GameObject& slot2 = slot("Slot2", {5.0f, 0.0f, 0.0f});
    GameObject& enemyAfter = standing("EnemyAfter", {5.0f, 0.0f, 0.0f});
    EXPECT_EQ(pick({5.0f, 0.0f, 0.0f}), &enemyAfter);
    // Beside the enemy, the slot's own edge is still there to tap.
    EXPECT_EQ(pick({5.7f, 0.0f, 0.0f}), &slot2);
    // An enemy standing behind the slot (farther along +z) hides its upper part only.
    GameObject& farEnemy = standing("FarEnemy", {-5.0f, 0.0f, 3.0f});
    GameObject& nearSlot = slot("NearSlot", {-5.0f, 0.0f, 0.0f});
    EXPECT_EQ(pick({-5.0f, 0.0f, 0.0f}), &nearSlot);
    EXPECT_EQ(pick({-5.0f, 1.5f, 3.0f}), &farEnemy);
}

TEST_F(WorldRaycasterTest, EqualDistanceGoesToTheLaterObject) {
    slot("Under", {1.0f, 0.0f, 1.0f});
    // Same spot and same radius, so only the creation order can decide.
    GameObject& over = slot("Over", {1.0f, 0.0f, 1.0f});
    EXPECT_EQ(pick({1.0f, 0.0f, 1.0f}), &over);
}

TEST_F(WorldRaycasterTest, InactiveObjectsAndDisabledCollidersAreSkipped) {
    GameObject& under = slot("Slot", {0.0f, 0.0f, 0.0f});
    GameObject& enemy = standing("Enemy", {0.0f, 0.0f, 0.0f});
    enemy.setActive(false);
    EXPECT_EQ(pick({}), &under);
    // Active again, so the disabled collider alone has to explain the next pick.
    enemy.setActive(true);
    enemy.getComponent<engine::BoxCollider>()->setEnabled(false);
    EXPECT_EQ(pick({}), &under);

    // Hidden through its parent.
    GameObject& map = place("Map", {});
    GameObject& child = slot("ChildSlot", {3.0f, 0.0f, 0.0f});
    // The map stands at the origin, so the child is at x = 3 whether its position is taken as
    // local or world. Its own active flag stays on.
    child.setParent(&map);
    map.setActive(false);
    EXPECT_EQ(pick({3.0f, 0.0f, 0.0f}), nullptr);
}

TEST_F(WorldRaycasterTest, OnlyCollidersArePickable) {
    place("Tower", {}).addComponent<engine::SpriteRenderer>().sprite = "tower";
    EXPECT_EQ(pick({}), nullptr);
    GameObject& s = slot("Slot", {});
    // The default radius is 0.8: one point lies 0.01 inside the rim, the next 0.01 outside.
    EXPECT_EQ(pick({0.79f, 0.0f, 0.0f}), &s);
    EXPECT_EQ(pick({0.81f, 0.0f, 0.0f}), nullptr);
}

TEST_F(WorldRaycasterTest, HitReportsDistanceAndGroundPoint) {
    slot("Slot", {2.0f, 0.0f, -1.0f});
    // About 0.36 from the slot's centre and inside its radius, so reporting the object's position
    // instead of the hit point would fail.
    Vec3 target{2.3f, 0.0f, -1.2f};
    auto hit = raycaster.raycast(engine, camera->worldToScreen(target));
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->point.x, target.x, 1e-3f);
    EXPECT_NEAR(hit->point.y, 0.0f, 1e-3f);
    EXPECT_NEAR(hit->point.z, target.z, 1e-3f);
    EXPECT_NEAR(hit->distance, camera->depth(target), 1e-3f);
}

TEST_F(WorldRaycasterTest, CollidersFollowScaleAndYaw) {
    GameObject& big = slot("Big", {}, 1.0f);
    // Radius 1 at scale 2 reaches x = 2.
    big.transform.scale = {2.0f, 1.0f, 2.0f};
    EXPECT_EQ(pick({1.9f, 0.0f, 0.0f}), &big);
    EXPECT_EQ(pick({2.1f, 0.0f, 0.0f}), nullptr);

    // A wall long in x, turned a quarter: now long in z.
    GameObject& wall = place("Wall", {10.0f, 0.0f, 0.0f});
    auto& box = wall.addComponent<engine::BoxCollider>();
    box.center = {0.0f, 0.5f, 0.0f};
    // Spans x from 8 to 12 at first; after the quarter turn only 9.9 to 10.1, but z from -2 to 2.
    box.size = {4.0f, 1.0f, 0.2f};
    EXPECT_EQ(pick({11.5f, 0.5f, 0.0f}), &wall);
    wall.transform.yaw = 90.0f;
    EXPECT_EQ(pick({11.5f, 0.5f, 0.0f}), nullptr);
    EXPECT_EQ(pick({10.0f, 0.5f, 1.5f}), &wall);
}

TEST_F(WorldRaycasterTest, NothingIsPickedWithoutAnActiveCamera) {
    slot("Slot", {});
    // The slot stays pickable, so the empty result can only come from the camera.
    camera->gameObject().setActive(false);
    EXPECT_FALSE(raycaster.raycast(engine, {540.0f, 960.0f}).has_value());
}

}  // namespace
