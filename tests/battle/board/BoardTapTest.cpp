/*
 * Checks what a tap on a slot or on the selected tower's panel does to the selection, the build
 * picker, the tutorial step and the placement of towers. Each test starts with a bee on slot 3. An
 * empty slot leads to the build picker and an occupied one to its tower's panel, and both record
 * the slot as the selected placement, which buildTower then builds on. Slots and towers point at
 * each other, so the tests that build or remove also check that both sides agree.
 */
#include <algorithm>
#include <string>

#include "_scripts/battle/ObjectPoolManager.h"
#include "_scripts/battle/TowerCharInfo.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/screen/UIManager.h"
#include "tests/battle/board/BoardScene.h"

namespace {

class BoardTap : public BoardScene {
protected:
    BoardTap() : bee(h.placeTower("bee", 3)) {}
    // Looks for the text anywhere in a logged line, so a test can name just the telling part of a
    // warning.
    bool loggedWarning(const std::string& part) {
        return std::any_of(h.logLines().begin(), h.logLines().end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }
    Tower& bee;
};

TEST_F(BoardTap, AnEmptySlotOpensTheBuildPickerForIt) {
    h.tap(slotName(5));
    EXPECT_TRUE(h.ui().isTowerBuildMenu);
    EXPECT_EQ(h.towers().selectedPlacement, &slot(5));
    EXPECT_EQ(h.towers().selectedTower, nullptr);
}

TEST_F(BoardTap, AnOccupiedSlotSelectsItsTower) {
    h.tap(slotName(3));
    EXPECT_EQ(h.towers().selectedTower, &bee);
    EXPECT_EQ(h.towers().selectedPlacement, &slot(3));
    EXPECT_TRUE(h.shown("SelectedRangeCircle"));
    EXPECT_TRUE(h.shown("SelectedTowerPanel"));
    EXPECT_EQ(h.text("SelectedTowerLevelText"), "Level: <color=yellow><b>1</b></color>");
    EXPECT_EQ(h.text("SelectedTowerEvoText"), "Evolution: <color=lime><b>1</b></color>");
    EXPECT_EQ(h.text("SelectedTowerName"), bee.towerCharInfo->towerName);
    EXPECT_TRUE(h.shown("SelectedTowerStars" + std::to_string(bee.towerInfo.rarity)));
    // The scene has a details panel: its button shows.
    EXPECT_TRUE(h.shown("SelectedTowerInfoButton"));
}

TEST_F(BoardTap, TheCloseButtonEndsTheSelection) {
    h.tap(slotName(3));
    h.tap("SelectedTowerCloseButton");
    EXPECT_EQ(h.towers().selectedTower, nullptr);
    EXPECT_EQ(h.towers().selectedPlacement, nullptr);
    EXPECT_FALSE(h.shown("SelectedTowerPanel"));
    EXPECT_FALSE(h.shown("SelectedRangeCircle"));
    EXPECT_EQ(h.component<engine::SpriteRenderer>(slotName(3)).sprite, "placementActive");
}

TEST_F(BoardTap, TwoTapsWithinTheDoubleTapTimeOpenTheDetails) {
    engine::GameObject& details = h.object("TowerDetailsPanel");
    struct Case {
        float apart;
        bool opens;
    };
    // The two gaps lie on either side of the double-tap limit, which is therefore somewhere
    // between 0.2 and 0.35 seconds.
    for (const Case c : {Case{0.2f, true}, Case{0.35f, false}}) {
        // A panel opened by the previous case would stay open and make the next one pass or fail
        // for the wrong reason.
        details.setActive(false);
        h.advance(1.0f);  // the timer of an earlier tap runs out
        h.tap(slotName(3));
        // One frame is taken off the wait to make room for the frame of the tap itself, so that
        // the taps end up c.apart seconds apart.
        h.advance(c.apart - BattleHarness::kFrame);
        h.tap(slotName(3));
        EXPECT_EQ(details.activeSelf(), c.opens) << c.apart << " s apart";
    }
    h.tap(slotName(3));
    EXPECT_TRUE(h.shown("SelectedTowerInfoButton"));
}

TEST_F(BoardTap, BeforeTheTutorialIsDoneOnlyItsTapsCount) {
    struct Case {
        std::string step;
        int placeNum;
        std::string next;  // empty: the tap is ignored
    };
    h.towers().selectedPlacement = nullptr;
    // The first three cases tap the slot their step asks for. The next two swap the slots of the
    // two place steps, and the last has a step that asks for no slot at all.
    for (const Case& c : {Case{"place tower 1", 3, "build tower 1"}, Case{"upgrade tower 1", 3, "upgrade tower 2"},
                          Case{"place tower 2", 4, "build tower 2"}, Case{"place tower 1", 4, ""},
                          Case{"place tower 2", 3, ""}, Case{"spawn enemies", 3, ""}}) {
        h.data().doneTut = false;
        h.ui().tutStep = c.step;
        // Clearing the selection for each case keeps a slot chosen by an earlier one from passing
        // for the result of this tap.
        h.towers().selectedPlacement = nullptr;
        // Several cases in a row tap slot 3, and the wait keeps them from counting as a double
        // tap.
        h.advance(1.0f);
        h.tap(slotName(c.placeNum));
        const bool counted = !c.next.empty();
        EXPECT_EQ(h.ui().tutStep, counted ? c.next : c.step) << c.step << ", slot " << c.placeNum;
        EXPECT_EQ(h.towers().selectedPlacement, counted ? &slot(c.placeNum) : nullptr) << c.step << ", slot " << c.placeNum;
    }
}

TEST_F(BoardTap, NoTapCountsWhileATowerIsDragged) {
    h.placeTower("bird", 4);
    h.pointerDown(h.screenPointOf(slotName(3)));
    h.pointerMove(h.screenPointOf(slotName(3)) + engine::Vec2{0.0f, 60.0f});
    // The move of 60 must really have started a drag, otherwise the ignored tap below would prove
    // nothing.
    ASSERT_TRUE(bee.isDragAndDropping);
    engine::PointerEvent tapOnSlot4;
    tapOnSlot4.position = h.screenPointOf(slotName(4));
    // The click goes straight to the slot, because the harness's own pointer is still held down in
    // the drag.
    slot(4).onPointerClick(tapOnSlot4);
    EXPECT_EQ(h.towers().selectedTower, nullptr);
    h.pointerUp(h.screenPointOf(slotName(3)));
}

// A build onto a taken slot wrote the new tower over the old one, which went on shooting where no
// slot held it; a placed tower would have stood on two slots.
TEST_F(BoardTap, TheBuildPickerBuildsOnlyAFreeTowerOntoAnEmptySlot) {
    Tower& bird = h.placeTower("bird", 4);
    Tower& rabbit = *h.towers().rabbit;
    // Both towers get a card, so a refusal below cannot come from a lack of cards.
    rabbit.cards = bird.cards = 1;

    h.tap(slotName(4));  // the taken slot becomes the chosen one
    // The picker does not open for a taken slot, so the build is called directly to reach the
    // check inside buildTower.
    h.towers().buildTower(&rabbit);
    EXPECT_EQ(slot(4).thisTower, &bird);
    EXPECT_FALSE(rabbit.isPlaced());
    EXPECT_TRUE(loggedWarning("slot 4 is taken"));

    h.tap(slotName(5));
    // Now the slot is free but the tower is not: the bird must stay on slot 4 and slot 5 must stay
    // empty.
    h.towers().buildTower(&bird);
    EXPECT_EQ(bird.onPlaceNum, 4);
    EXPECT_EQ(slot(5).thisTower, nullptr);
    EXPECT_TRUE(loggedWarning("already stands on slot 4"));
    expectSlotsAndTowersAgree();
}

TEST_F(BoardTap, ARemovedTowerCanBeBuiltAgainFromThePicker) {
    h.tap(slotName(3));
    h.tap("SelectedTowerRemoveButton");
    EXPECT_FALSE(bee.isPlaced());
    // Removal parks the tower object instead of destroying it, which is why the same bee can be
    // built again below.
    EXPECT_EQ(positionOf(bee), Tower::parkedPosition);
    EXPECT_EQ(slot(3).thisTower, nullptr);
    EXPECT_EQ(h.component<engine::SpriteRenderer>(slotName(3)).sprite, "placementEmpty");
    EXPECT_FALSE(h.shown("SelectedTowerPanel"));
    EXPECT_EQ(h.towers().selectedTower, nullptr);

    // The same slot is empty now, so this tap opens the picker and makes slot 3 the target of the
    // build.
    h.tap(slotName(3));
    ASSERT_TRUE(h.ui().isTowerBuildMenu);
    h.towers().buildTower(&bee);
    EXPECT_EQ(bee.onPlaceNum, 3);
    EXPECT_EQ(positionOf(bee), slotPosition(3));
    EXPECT_EQ(h.towers().selectedTower, &bee);
    EXPECT_TRUE(h.shown("SelectedTowerPanel"));
    EXPECT_EQ(h.sounds().back(), "tower_spawn");
    const auto& effects = ObjectPoolManager::Instance->towerPlaced;
    // The effects come from a pool, so the test accepts whichever one was switched on.
    EXPECT_TRUE(std::any_of(effects.begin(), effects.end(), [](engine::GameObject* e) { return e->activeSelf(); }));
    expectSlotsAndTowersAgree();
}

TEST_F(BoardTap, NothingIsRemovedBeforeTheTutorialIsDone) {
    h.tap(slotName(3));
    // The tutorial flag is cleared only after the selecting tap, since slot taps are restricted as
    // well while the tutorial runs.
    h.data().doneTut = false;
    h.tap("SelectedTowerRemoveButton");
    EXPECT_EQ(bee.onPlaceNum, 3);
}

}  // namespace
