// Pictures of the commanders as the window draws them, for a person to look at: a selected
// commander with its panel, and the commanders' list as the picker. Every text fits its rect.
#include <filesystem>
#include <string>

#include "_scripts/screen/UIManager.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"
#include "tests/battle/commanders/CommanderScene.h"
#include "tests/support/Picture.h"
#include "tests/support/TextFit.h"

namespace {

// A square of side 2 x half centred on p: p (100, 200) with half 60 gives {40, 140, 120, 120}.
// Counting inside it keeps the same colour elsewhere in the frame from satisfying a check.
engine::Rect around(engine::Vec2 p, float half) { return {p.x - half, p.y - half, 2.0f * half, 2.0f * half}; }

class CommanderPictures : public CommanderScene {
protected:
    // Makes the folder before returning the path, so the caller can write at once; a folder that
    // already exists is left as it is.
    std::filesystem::path pictureFile(const std::string& name) {
        const std::filesystem::path file = std::filesystem::path(VORLANTH_TEST_PICTURES) / name;
        std::filesystem::create_directories(file.parent_path());
        return file;
    }
    // EXPECT rather than ASSERT, so one text that doesn't fit leaves the rest still measured.
    void expectFits(const std::string& objectName) { EXPECT_EQ(fit.misfit(h, objectName), "") << objectName; }
    // Long numbers on the unlocked cells, the exotic one not yet unlocked.
    void commanderStates() {
        for (Commander* c : h.towers().listCommanders) {
            c->level = 1234;
            c->progVal = 1000;
            c->upgPoints = 1523106;
        }
        // Set after the loop, whose 1234 would otherwise overwrite it.
        h.towers().commanderExotic->level = 0;
    }
    TextFit fit;
};

TEST_F(CommanderPictures, ASelectedCommanderWithItsPanel) {
    place(dps(), 11);
    place(support(), 12);
    h.placeTower("bee", 3);
    dps().level = 12;
    // Level 12 asks for 12 x 50,000, so the bar is drawn half full.
    dps().progVal = 300000;  // of 600,000
    dps().upgPoints = 132;
    // Tapped only once the numbers are set, so the panel opens with them.
    h.tap(slotName(11));
    ASSERT_TRUE(h.shown("CommanderSelectedPanel"));
    for (const char* name : {"CommanderSelectedName", "CommanderSelectedLevelText", "CommanderSelectedPointsText",
                             "CommanderSelectedRemoveText"})
        expectFits(name);

    const std::filesystem::path file = pictureFile("selected-commander.png");
    h.writeFramePng(file);
    // Read back from the saved file, so the counts are taken from the very picture a person will
    // see.
    const Picture picture = Picture::readPng(file);
    const engine::Looks looks = BattleHarness::shippedLooks();
    const engine::Camera& camera = *engine::Camera::main(h.engine());
    // Both commanders stand on their slots, the selected one's slot in the selection's ring.
    EXPECT_GT(picture.count(around(camera.worldToScreen(slotPosition(11)), 60.0f), looks.find("placementSelected").color, 30), 50);
    // Aimed half a unit above the slot, at the commander's figure rather than the ground under it.
    EXPECT_GT(picture.count(around(camera.worldToScreen(slotPosition(12) + engine::Vec3{0.0f, 0.5f, 0.0f}), 40.0f),
                            looks.find("commander_support").color, 30),
              50);
    const engine::Rect panel = engine::Canvas::of(h.engine()).screenRectOf(h.object("CommanderSelectedPanel"));
    EXPECT_GT(picture.count(panel, looks.find("panel_light").color), 10000);
}

TEST_F(CommanderPictures, TheCommandersListAsThePicker) {
    // With one commander already placed, the list shows a built cell beside the buildable ones;
    // slot 11 stays empty, so the tap on it opens the picker.
    place(support(), 12);
    commanderStates();
    h.tap(slotName(11));
    ASSERT_TRUE(h.shown("TowersCommandersPanel"));
    for (const char* cell : {"Dps", "Support", "Debuff", "Special", "Exotic"}) {
        const std::string p = std::string("Commanders") + cell;
        // A cell's texts are measured only while shown, as the build and built texts depend on
        // whether its commander is placed.
        if (h.shown(p + "Unlocked"))
            for (const std::string& name : {p + "Name", p + "Evolve", p + "Points", p + "BuildText", p + "BuiltText"})
                if (h.shown(name)) expectFits(name);
        if (h.shown(p + "Available"))
            for (const std::string& name : {p + "AvailableName", p + "AvailableHint"}) expectFits(name);
    }
    // The conditions above would let a cell showing neither panel pass unmeasured; this makes sure
    // the available branch ran for the exotic one.
    EXPECT_TRUE(h.shown("CommandersExoticAvailable"));
    h.writeFramePng(pictureFile("commander-picker.png"));

    // Below the highest wave of 3,500 every cell shows its locked panel.
    h.gm().achHighestWaveValue = 3499;
    // Chosen again after the wave changes, so that the cells are laid out for 3,499, the last wave
    // that still locks them.
    h.ui().clickedSubTabTowers(3);
    for (const char* cell : {"Dps", "Support", "Debuff", "Special", "Exotic"}) {
        EXPECT_TRUE(h.shown(std::string("Commanders") + cell + "Locked")) << cell;
        expectFits(std::string("Commanders") + cell + "LockName");
        expectFits(std::string("Commanders") + cell + "LockHint");
    }
    h.writeFramePng(pictureFile("commander-picker-locked.png"));
}

}  // namespace
