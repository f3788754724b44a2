#include <cmath>

#include "_scripts/record/DataManager.h"
#include "tests/battle/board/BoardScene.h"

namespace {

class BoardDrag : public BoardScene {
protected:
    BoardDrag() : bee(h.placeTower("bee", 3)), bird(h.placeTower("bird", 4)) {}
    // Drags bee from its slot to a point on the ground.
    void dragBeeTo(engine::Vec3 ground) { h.drag(h.screenPointOf(slotName(bee.onPlaceNum)), h.screenPointOf(ground)); }
    void expectFullCooldowns(Tower& tower) {
        EXPECT_FLOAT_EQ(tower.skillCooldownTimer1, tower.getSkillCooldownTime(1)) << tower.towerInfo.towerId;
    }
    Tower& bee;
    Tower& bird;
};

TEST_F(BoardDrag, LetGoFartherThanTheReachFromEverySlotGoesBackAndKeepsTheSelection) {
    h.tap(slotName(4));
    ASSERT_EQ(h.towers().selectedTower, &bird);
    // 1.6 from slot 3, its nearest; every other slot is farther.
    dragBeeTo(slotPosition(3) + engine::Vec3{0.0f, 0.0f, -1.6f});
    EXPECT_EQ(positionOf(bee), slotPosition(3));
    EXPECT_EQ(bee.onPlaceNum, 3);
    EXPECT_FALSE(bee.isDragAndDropping);
    EXPECT_EQ(h.towers().selectedTower, &bird);
    EXPECT_EQ(h.towers().selectedPlacement, &slot(4));
    expectSlotsAndTowersAgree();
}

TEST_F(BoardDrag, WithinTheReachOfAnEmptySlotMovesThereAndSelects) {
    const float yaw = bee.gameObject().transform.yaw;
    dragBeeTo(slotPosition(5) + engine::Vec3{0.0f, 0.0f, 1.4f});
    // Each reset of the attack turns the tower about: one at the drag's start, one at the drop.
    EXPECT_FLOAT_EQ(bee.gameObject().transform.yaw, yaw + 360.0f);
    EXPECT_EQ(bee.onPlaceNum, 5);
    EXPECT_EQ(positionOf(bee), slotPosition(5));
    EXPECT_EQ(slot(5).thisTower, &bee);
    EXPECT_EQ(slot(3).thisTower, nullptr);
    EXPECT_EQ(h.towers().selectedTower, &bee);
    EXPECT_EQ(h.towers().selectedPlacement, &slot(5));
    EXPECT_TRUE(h.shown("SelectedTowerPanel"));
    EXPECT_EQ(h.component<engine::SpriteRenderer>(slotName(3)).sprite, "placementEmpty");
    EXPECT_EQ(h.component<engine::SpriteRenderer>(slotName(5)).sprite, "placementSelected");
    expectSlotsAndTowersAgree();
}

TEST_F(BoardDrag, OntoAnOccupiedSlotSwapsResetsBothAndSelectsTheDraggedOne) {
    bee.skillCooldownTimer1 = bird.skillCooldownTimer1 = 0.0f;
    dragBeeTo(slotPosition(4));
    EXPECT_EQ(bee.onPlaceNum, 4);
    EXPECT_EQ(bird.onPlaceNum, 3);
    EXPECT_EQ(positionOf(bee), slotPosition(4));
    EXPECT_EQ(positionOf(bird), slotPosition(3));
    expectFullCooldowns(bee);
    expectFullCooldowns(bird);
    EXPECT_EQ(h.towers().selectedTower, &bee);
    EXPECT_EQ(h.towers().selectedPlacement, &slot(4));
    expectSlotsAndTowersAgree();
}

// Read literally, a drop on its own slot left the tower where the pointer let go of it.
TEST_F(BoardDrag, OnItsOwnSlotPutsItExactlyBack) {
    dragBeeTo(slotPosition(3) + engine::Vec3{0.4f, 0.0f, -0.5f});
    EXPECT_EQ(positionOf(bee), slotPosition(3));
    EXPECT_EQ(bee.onPlaceNum, 3);
    EXPECT_FALSE(bee.isDragAndDropping);
    expectSlotsAndTowersAgree();
}

TEST_F(BoardDrag, StartsOnlyBeyondTenWindowPixelsFromThePress) {
    const engine::Vec2 press = h.screenPointOf(slotName(3));
    h.pointerDown(press);
    EXPECT_FLOAT_EQ(bee.gameObject().transform.scale.x, 1.15f);
    h.pointerMove(press + engine::Vec2{10.0f, 0.0f});
    EXPECT_FALSE(bee.isDragAndDropping);
    EXPECT_EQ(positionOf(bee), slotPosition(3));
    h.pointerMove(press + engine::Vec2{10.1f, 0.0f});
    EXPECT_TRUE(bee.isDragAndDropping);
    EXPECT_NE(positionOf(bee), slotPosition(3));
    h.pointerUp(press + engine::Vec2{10.1f, 0.0f});
    EXPECT_FALSE(bee.isDragAndDropping);
    EXPECT_FLOAT_EQ(bee.gameObject().transform.scale.x, 1.0f);
    EXPECT_FLOAT_EQ(slot(3).gameObject().transform.scale.x, 0.9f);
}

TEST_F(BoardDrag, NothingMovesBeforeTheTutorialIsDone) {
    h.data().doneTut = false;
    dragBeeTo(slotPosition(5));
    EXPECT_EQ(bee.onPlaceNum, 3);
    EXPECT_EQ(positionOf(bee), slotPosition(3));
    EXPECT_FALSE(bee.isDragAndDropping);
}

// The defeat panel stands in the middle of the screen, over slots 3 and 5.
TEST_F(BoardDrag, TheInterfaceBlocksTheDragButNotTheDrop) {
    engine::GameObject& cover = h.object("DefeatPanel");
    const engine::Vec2 press = h.screenPointOf(slotName(3));
    const engine::Vec2 target = h.screenPointOf(slotName(5));
    h.pointerDown(press);
    cover.setActive(true);
    h.pointerMove(press + engine::Vec2{0.0f, 40.0f});
    EXPECT_FALSE(bee.isDragAndDropping);
    cover.setActive(false);
    h.pointerMove(target);
    ASSERT_TRUE(bee.isDragAndDropping);
    cover.setActive(true);
    h.pointerUp(target);
    EXPECT_EQ(bee.onPlaceNum, 5);
    EXPECT_FALSE(bee.isDragAndDropping);
    expectSlotsAndTowersAgree();
}

TEST_F(BoardDrag, APressOrATapOverTheInterfaceNeverReachesTheSlot) {
    h.object("DefeatPanel").setActive(true);
    h.drag(slotName(3), slotName(5));
    EXPECT_EQ(bee.onPlaceNum, 3);
    h.tap(slotName(3));
    EXPECT_EQ(h.towers().selectedTower, nullptr);
}

// A window that loses the button sends no release to the slot: the frame drops the tower once the
// button is no longer held.
TEST_F(BoardDrag, ADragWhoseButtonIsNoLongerHeldDropsOnTheNextFrame) {
    h.pointerDown(h.screenPointOf(slotName(3)));
    h.pointerMove(h.screenPointOf(slotName(5)));
    ASSERT_TRUE(bee.isDragAndDropping);
    // A release the engine gives to no slot: the press is forgotten first.
    engine::GameObject* pressed = h.engine().pressedObject();
    ASSERT_EQ(pressed, &slot(3).gameObject());
    pressed->setActive(false);
    h.pointerUp(h.screenPointOf(slotName(5)));
    pressed->setActive(true);
    EXPECT_TRUE(bee.isDragAndDropping);
    h.frame();
    EXPECT_FALSE(bee.isDragAndDropping);
    EXPECT_EQ(bee.onPlaceNum, 5);
    EXPECT_FLOAT_EQ(slot(3).gameObject().transform.scale.x, 0.9f);
    EXPECT_FLOAT_EQ(bee.gameObject().transform.scale.x, 1.0f);
    expectSlotsAndTowersAgree();
}

}  // namespace
