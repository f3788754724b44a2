// The selected commander's panel: its texts, the bar, the level-up badge, and the remove button.
#include "_scripts/battle/CommanderSelectedPanel.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerPlacement.h"
#include "_scripts/screen/UIManager.h"
#include "engine/ui/Slider.h"
#include "tests/battle/commanders/CommanderScene.h"

namespace {

class CommanderPanel : public CommanderScene {
protected:
    CommanderPanel() {
        place(dps(), 11);
        h.tap(slotName(11));
    }
    float bar() { return h.component<engine::Slider>("CommanderSelectedLevelSlider").value(); }
    bool badge() { return h.shown("CommanderSelectedNotifEvolve"); }
    void refresh() { h.component<CommanderSelectedPanel>("CommanderSelectedPanel").updPanel(); }
};

TEST_F(CommanderPanel, ShowsTheSelectedCommander) {
    dps().level = 1234;
    dps().upgPoints = 5678;
    refresh();
    EXPECT_EQ(h.text("CommanderSelectedName"), "Marshal Veyra");
    EXPECT_EQ(h.text("CommanderSelectedLevelText"), "Evolution: <color=lime><b>1,234</b></color>");
    EXPECT_EQ(h.text("CommanderSelectedPointsText"), "Upgrade Points: <color=yellow><b>5,678</b></color>");
}

TEST_F(CommanderPanel, TheBarFollowsTheProgressEverySecondAndTheBadgeAPayableLevelUp) {
    dps().progVal = 25000;  // of 50,000 at level 1
    refresh();
    EXPECT_FLOAT_EQ(bar(), 0.5f);
    dps().progVal = 50000;
    h.advance(0.5f);
    EXPECT_FLOAT_EQ(bar(), 0.5f);
    h.advance(0.6f);
    EXPECT_FLOAT_EQ(bar(), 1.0f);

    struct Row {
        int level;
        int progVal;
        double gold;
        bool badge;
    };
    // Level 1 costs 1.8e14 gold; level 3000's price is no longer finite and never affordable.
    for (const Row row : {Row{1, 50000, 1.8e14, true}, Row{1, 50000, 1.7e14, false}, Row{1, 49999, 1e300, false},
                          Row{3000, 150000000, 1.7e308, false}}) {
        dps().level = row.level;
        dps().progVal = row.progVal;
        h.gm().resGold = row.gold;
        refresh();
        EXPECT_EQ(badge(), row.badge) << row.level << " " << row.progVal << " " << row.gold;
    }
}

TEST_F(CommanderPanel, RemoveParksTheCommanderFreesItsSlotAndRecalculates) {
    Tower& bee = h.placeTower("bee", 3);
    h.advance(0.5f);  // past the double tap, which would open the details menu over the panel
    h.tap(slotName(11));
    ASSERT_TRUE(h.shown("CommanderSelectedPanel"));
    bee.useDmg = 12345.0;
    h.tap("CommanderSelectedRemoveButton");
    EXPECT_EQ(dps().onPlaceNum, 0);
    EXPECT_EQ(dps().gameObject().worldPosition(), Commander::parkedPosition);
    EXPECT_EQ(slot(11).thisCommander, nullptr);
    EXPECT_EQ(slotLook(11).sprite, h.towers().commPlacementEmpty);
    EXPECT_NE(bee.useDmg, 12345.0);  // the cells no longer count: every stat is worked out again
    EXPECT_EQ(h.towers().selectedCommander, nullptr);
    EXPECT_FALSE(h.shown("CommanderSelectedPanel"));
}

// The toasts make room for the commander's panel as they do for the level-up panel.
TEST_F(CommanderPanel, TheToastsStandAboveIt) {
    h.ui().doNotification("A toast", h.ui().infoSprite, "");
    const float overCommander = h.object("NotifPanel1").rect.anchoredPosition.y;
    h.towers().closeUpgradePanel();
    const float overNothing = h.object("NotifPanel1").rect.anchoredPosition.y;
    h.placeTower("bee", 3);
    h.tap(h.towers().towerSlot(3)->gameObject().name());
    ASSERT_TRUE(h.shown("SelectedTowerPanel"));
    EXPECT_LT(overCommander, overNothing);  // y-down: higher up the screen
    EXPECT_EQ(h.object("NotifPanel1").rect.anchoredPosition.y, overCommander);
}

}  // namespace
