// The harness's picture of the frame shows the board as the game draws it.
#include <gtest/gtest.h>

#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/battle/TowerPlacement.h"
#include "engine/core/GameObject.h"
#include "engine/world/Camera.h"
#include "tests/support/BattleHarness.h"
#include "tests/support/Picture.h"

namespace {

// Writes one battle frame to a PNG, reads it back and counts pixels in the bee's look colour at
// two points the camera maps from world to screen. The count around the bee on slot 3 must pass
// 400, and the count around the first slot of the use list must be 0. Each count covers a square
// reaching `half` pixels to every side of its point, so 40 gives 80 by 80.
engine::Rect around(engine::Vec2 p, float half) { return {p.x - half, p.y - half, 2.0f * half, 2.0f * half}; }

TEST(FramePicture, ShowsAPlacedTowerWhereTheCameraPutsIt) {
    BattleHarness h;
    h.loadBattle();
    Tower& bee = h.placeTower("bee", 3);
    const auto file = h.dataDir() / "frame.png";
    h.writeFramePng(file);
    EXPECT_FALSE(h.engine().rendererDraws()) << "the frames after the picture are not drawn";

    const Picture picture = Picture::readPng(file);
    EXPECT_EQ(picture.width, 1080);
    EXPECT_EQ(picture.height, 1920);
    const engine::Camera& camera = *engine::Camera::main(h.engine());
    const engine::Color beeColour = BattleHarness::shippedLooks().find("tower_bee_1").color;
    const engine::Vec2 beeAt = camera.worldToScreen(bee.gameObject().worldPosition());
    EXPECT_GT(picture.count(around(beeAt, 40.0f), beeColour), 400);
    const engine::Vec2 emptySlot = camera.worldToScreen(h.towers().placementsUseList.at(0)->gameObject().worldPosition());
    // Without this zero, a background in the bee's colour could satisfy the count above with no
    // tower drawn.
    EXPECT_EQ(picture.count(around(emptySlot, 40.0f), beeColour), 0);
}

}  // namespace
