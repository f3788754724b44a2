// The commander slots on the board: drag and drop, taps, the commanders' list as the picker, and the
// slots' looks.
#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerPlacement.h"
#include "_scripts/menus/CommanderDetailsMenu.h"
#include "_scripts/screen/UIManager.h"
#include "_scripts/battle/TowerCharInfo.h"
#include "engine/world/OutlineRenderer.h"
#include "tests/battle/commanders/CommanderScene.h"

namespace {

class CommanderBoard : public CommanderScene {
protected:
    CommanderBoard() : bee(h.placeTower("bee", 3)) {}
    // The sentinel shows whether a stat recalculation ran: it writes the bee's real damage back.
    static constexpr double kSentinel = 12345.0;
    void dragDpsTo(engine::Vec3 ground) { h.drag(h.screenPointOf(slotName(dps().onPlaceNum)), h.screenPointOf(ground)); }
    Tower& bee;
};

TEST_F(CommanderBoard, ADropMovesSwapsOrReturnsWithoutAStatRecalculation) {
    struct Row {
        const char* what;
        bool supportOn12;
        engine::Vec3 offsetFrom12;  // where the drag ends, from slot 12
        bool farAway;               // ends 1.6 beside slot 11 instead
        int dpsAfter, supportAfter;
        bool selects;
    };
    const Row rows[] = {
        {"onto the empty slot", false, {0.0f, 0.0f, 1.4f}, false, 12, 0, true},
        {"onto the other commander", true, {0.0f, 0.0f, 0.0f}, false, 12, 11, true},
        {"beyond the reach", true, {}, true, 11, 12, false},
    };
    for (const Row& row : rows) {
        place(dps(), 11);
        if (row.supportOn12) place(support(), 12);
        h.towers().closeUpgradePanel();
        bee.useDmg = kSentinel;
        dragDpsTo(row.farAway ? slotPosition(11) + engine::Vec3{0.0f, 0.0f, -1.6f} : slotPosition(12) + row.offsetFrom12);
        EXPECT_EQ(dps().onPlaceNum, row.dpsAfter) << row.what;
        EXPECT_EQ(dps().gameObject().worldPosition(), slotPosition(row.dpsAfter)) << row.what;
        EXPECT_EQ(support().onPlaceNum, row.supportAfter) << row.what;
        EXPECT_FALSE(dps().isDragAndDropping) << row.what;
        EXPECT_EQ(bee.useDmg, kSentinel) << row.what;
        EXPECT_EQ(h.towers().selectedCommander, row.selects ? &dps() : nullptr) << row.what;
        EXPECT_EQ(h.shown("CommanderSelectedPanel"), row.selects) << row.what;
        if (row.selects) {
            EXPECT_EQ(h.towers().selectedCommanderPlacement, &slot(12)) << row.what;
            EXPECT_EQ(slotLook(12).sprite, h.towers().placementSelected) << row.what;
        }
        if (row.supportAfter == 0) {
            EXPECT_EQ(slot(11).thisCommander, nullptr) << row.what;
        }
        expectSlotsAndCommandersAgree();
        // Off the board again for the next row.
        for (Commander* c : {&dps(), &support()}) c->park();
        h.towers().releaseCommanderSlots();
    }
}

TEST_F(CommanderBoard, ADragEndingOverItsOwnSlotChangesNothing) {
    place(dps(), 11);
    dragDpsTo(slotPosition(11) + engine::Vec3{0.3f, 0.0f, 0.0f});
    EXPECT_EQ(dps().onPlaceNum, 11);
    EXPECT_EQ(dps().gameObject().worldPosition(), slotPosition(11));
    EXPECT_EQ(slot(12).thisCommander, nullptr);
    expectSlotsAndCommandersAgree();
}

TEST_F(CommanderBoard, ATapSelectsClosingTheTowerSelectionAndADoubleTapOpensTheDetails) {
    engine::GameObject& details = *h.ui().commanderDetailsMenu;
    place(dps(), 11);
    h.tap(h.towers().towerSlot(3)->gameObject().name());
    ASSERT_TRUE(h.shown("SelectedTowerPanel"));

    h.tap(slotName(11));
    EXPECT_EQ(h.towers().selectedTower, nullptr);
    EXPECT_FALSE(h.shown("SelectedTowerPanel"));
    EXPECT_EQ(h.towers().selectedCommander, &dps());
    EXPECT_TRUE(h.shown("CommanderSelectedPanel"));
    EXPECT_EQ(slotLook(11).sprite, h.towers().placementSelected);
    const engine::OutlineRenderer& outline = *dps().towerCharInfo->objOutline;
    EXPECT_TRUE(outline.outline);
    EXPECT_EQ(outline.outlineColor, engine::Color::fromRgba8(255, 235, 4, 255));  // the selection's look
    EXPECT_FALSE(details.activeSelf());
    h.tap(slotName(11));
    EXPECT_TRUE(details.activeSelf());
    EXPECT_EQ(details.getComponent<CommanderDetailsMenu>()->thisCommander, &dps());
    h.ui().exitMainMenu();

    // A tower's tap ends the commander's selection: its panel and its slot's look. (Past the
    // double-tap time: a second quick tap on the tower would open its details over the board.)
    h.advance(0.5f);
    h.tap(h.towers().towerSlot(3)->gameObject().name());
    EXPECT_EQ(h.towers().selectedCommander, nullptr);
    EXPECT_EQ(h.towers().selectedCommanderPlacement, nullptr);
    EXPECT_FALSE(h.shown("CommanderSelectedPanel"));
    EXPECT_EQ(slotLook(11).sprite, h.towers().commPlacementActive);

    // The back key closes the commander's panel as it closes the tower's.
    details.setActive(false);
    h.advance(0.5f);
    h.tap(slotName(11));
    ASSERT_TRUE(h.shown("CommanderSelectedPanel"));
    h.pressKey(engine::Key::Escape);
    EXPECT_FALSE(h.shown("CommanderSelectedPanel"));
    EXPECT_EQ(h.towers().selectedCommander, nullptr);
}

TEST_F(CommanderBoard, AnEmptySlotOpensThePickerWhoseBuildPlacesTheCommander) {
    place(support(), 12);
    h.tap(slotName(11));
    ASSERT_TRUE(h.shown("TowersCommandersPanel"));
    EXPECT_TRUE(h.ui().isCommanderBuildMenu);
    EXPECT_TRUE(h.shown("CommandersDpsBuild"));
    EXPECT_FALSE(h.shown("CommandersDpsBuiltCover"));
    EXPECT_FALSE(h.shown("CommandersSupportBuild"));
    EXPECT_TRUE(h.shown("CommandersSupportBuiltCover"));
    EXPECT_TRUE(h.shown("CommandersSupportActiveBg"));

    h.tap("CommandersDpsBuild");
    EXPECT_EQ(dps().onPlaceNum, 11);
    EXPECT_EQ(slot(11).thisCommander, &dps());
    EXPECT_FALSE(h.shown("TowersMainMenu"));
    EXPECT_FALSE(h.ui().isCommanderBuildMenu);
    EXPECT_EQ(h.towers().selectedCommander, &dps());
    EXPECT_TRUE(h.shown("CommanderSelectedPanel"));
    EXPECT_EQ(h.sounds().back(), "tower_spawn");
    expectSlotsAndCommandersAgree();
}

// With the picker open, a tap on an occupied slot selects it; a build then would put a second
// commander on it, one the selection and the remove button could never reach again.
TEST_F(CommanderBoard, NoBuildOntoATakenSlotNorOfAPlacedCommander) {
    place(support(), 12);
    h.tap(slotName(11));
    ASSERT_TRUE(h.shown("TowersCommandersPanel"));
    // Where the menu leaves a slot free to tap, that tap chooses it with the picker still open.
    h.towers().selectedCommanderPlacement = &slot(12);
    const std::size_t logged = h.logLines().size();
    h.towers().buildCommander(&dps());
    EXPECT_EQ(dps().onPlaceNum, 0);
    EXPECT_EQ(slot(12).thisCommander, &support());
    EXPECT_FALSE(h.shown("TowersMainMenu"));
    ASSERT_EQ(h.logLines().size(), logged + 1);
    EXPECT_NE(h.logLines().back().find("is taken"), std::string::npos) << h.logLines().back();

    h.towers().selectedCommanderPlacement = &slot(11);
    h.towers().buildCommander(&support());
    EXPECT_EQ(support().onPlaceNum, 12);
    EXPECT_EQ(slot(11).thisCommander, nullptr);
    EXPECT_NE(h.logLines().back().find("already stands on slot 12"), std::string::npos) << h.logLines().back();
    expectSlotsAndCommandersAgree();
}

// Below the highest wave of 3,500 both slots look locked whatever they hold; from there on a free
// slot takes the map's tint, and an occupied one the same.
TEST_F(CommanderBoard, TheSlotsLookByWaveMapAndOccupant) {
    const engine::Color black125 = UIManager::colorBlack125a;
    const engine::Color grey{0.5f, 0.5f, 0.5f, 1.0f}, white{1.0f, 1.0f, 1.0f, 1.0f};
    struct Row {
        int map;
        int highestWave;
        engine::Color tint;
        bool open;
    };
    for (const Row row : {Row{0, 3499, black125, false}, Row{0, 3500, white, true}, Row{1, 3499, black125, false},
                          Row{1, 3500, grey, true}, Row{4, 3500, grey, true}, Row{4, 100, black125, false}}) {
        h.gm().onMapNum = row.map;
        h.gm().setMapPlacementsPath();
        h.gm().achHighestWaveValue = row.highestWave;
        h.towers().releaseCommanderSlots();
        place(dps(), 11);
        const std::string where = "map " + std::to_string(row.map) + " wave " + std::to_string(row.highestWave);
        for (int n : {11, 12}) {
            EXPECT_EQ(slotLook(n).color, row.tint) << where << " slot " << n;
            EXPECT_EQ(slotLook(n).sprite, n == 11 && row.open ? h.towers().commPlacementActive : h.towers().commPlacementEmpty)
                << where << " slot " << n;
        }
    }
}

}  // namespace
