// A late-game player's way through the loadouts with taps, typing and drags alone: name and save
// the board, swap two towers and take a commander off, load the board back; save and load a spell
// set; the compact form. Each step writes a picture of the window.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "_scripts/battle/Commander.h"
#include "_scripts/battle/CommanderPlacement.h"
#include "_scripts/battle/Pet.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/battle/TowerPlacement.h"
#include "_scripts/record/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "tests/support/BattleHarness.h"
#include "tests/support/LateGameRecord.h"
#include "tests/support/TextFit.h"

namespace {

// Plays one late-game battle through its on-screen controls in a single long test, where each
// stage starts from the state the previous one left. The board is saved as loadout 2, disturbed
// and loaded back; then a spell set goes the same way, and last the panel is folded. Checks read
// the game objects and the record directly, and some settings are changed there too. The two
// helpers give a path for each picture, creating its directory when needed, and report texts that
// cannot be read.
std::filesystem::path picture(const std::string& name) {
    const std::filesystem::path dir = VORLANTH_TEST_PICTURES;
    std::filesystem::create_directories(dir);
    return dir / name;
}

void expectReadable(BattleHarness& h) {
    TextFit fit;
    // ADD_FAILURE does not end the test, so one run lists each unreadable text in the window.
    for (const std::string& unreadable : fit.unreadableTexts(h, h.object("LoadoutsWindow"), [](const std::string&) { return 1; }, 20.0f))
        ADD_FAILURE() << unreadable;
}

TEST(LoadoutsPlay, SaveSwapAndLoadTheBoardThenASpellSetByTaps) {
    BattleHarness h(lateGameOptions());
    ASSERT_TRUE(h.advanceUntilLoaded());
    GameManager& gm = h.gm();
    TowerManager& towers = h.towers();
    // These refer to the towers themselves, not to what the slots hold, so "first" is still the
    // same tower after the swap and can be compared with the slot's pointer after the load.
    Tower& first = *towers.towerSlot(1)->thisTower;
    Tower& second = *towers.towerSlot(2)->thisTower;
    Commander& onSlot11 = *towers.commanderSlot(11)->thisCommander;
    Pet* firstPet = first.pet;
    ASSERT_NE(firstPet, nullptr);
    first.targetPriority = 2;
    first.rangeAdj = 0.75f;
    // Taps and drags find their targets by object name.
    const std::string slot1 = towers.towerSlot(1)->gameObject().name();
    const std::string slot2 = towers.towerSlot(2)->gameObject().name();
    const std::string commanderSlot = towers.commanderSlot(11)->gameObject().name();

    ASSERT_TRUE(h.shown("LoadoutsHudButton"));
    h.tap("LoadoutsHudButton");
    ASSERT_TRUE(h.shown("LoadoutsPanel"));
    h.writeFramePng(picture("loadouts-panel.png"));
    expectReadable(h);

    h.tap("LoadoutTowerInputName2");
    // The stored name sets the number of key presses. It must stay unchanged until Enter, or the
    // loop would stop early. Its size counts bytes, which is never fewer than the characters to
    // delete.
    for (std::size_t i = 0; i < gm.map0Name2.size(); ++i) h.pressKey(engine::Key::Backspace);
    h.typeText("Boss Rush");
    h.pressKey(engine::Key::Enter);
    EXPECT_EQ(gm.map0Name2, "Boss Rush") << "Enter ends the edit, and the names are stored";
    h.tap("LoadoutSave2");
    // The text lists towers in slot order, so it must open with the names of the towers on slots 1
    // and 2.
    EXPECT_EQ(gm.map0Layout2.rfind(first.gameObject().name() + "," + second.gameObject().name() + ",", 0), 0u);
    // The 2 in field 5 and the 0.75 in field 8 are the two settings made above.
    EXPECT_EQ(first.targetLoadoutMap0_2, "0,0,0,0,2,0,0,0.75");
    EXPECT_EQ(first.petLoadoutMap0_2, first.petActiveNum);
    h.tap("LoadoutsCloseButton");
    ASSERT_FALSE(h.shown("LoadoutsPanel"));

    h.drag(slot1, slot2);
    // Without this the load could pass by leaving a board that was never changed.
    ASSERT_EQ(first.onPlaceNum, 2);
    h.tap(commanderSlot);
    h.tap("CommanderSelectedRemoveButton");
    ASSERT_EQ(onSlot11.onPlaceNum, 0);
    first.targetPriority = 0;
    first.rangeAdj = 1.0f;
    firstPet->dismiss();  // as the pet cards take it back
    ASSERT_EQ(first.pet, nullptr);

    h.tap("LoadoutsHudButton");
    EXPECT_EQ(h.text("LoadoutTowerInputName2Text"), "Boss Rush");
    h.tap("LoadoutLoad2");
    EXPECT_FALSE(h.shown("LoadoutsPanel")) << "a load closes the panel";
    // Placement is recorded at both ends: the tower's onPlaceNum and the slot's thisTower,
    // likewise for commanders, and pet and assignedTower for pets. The checks cover both, since a
    // load that updated one end only would leave the board contradicting itself.
    EXPECT_EQ(first.onPlaceNum, 1);
    EXPECT_EQ(second.onPlaceNum, 2);
    EXPECT_EQ(towers.towerSlot(1)->thisTower, &first);
    EXPECT_EQ(onSlot11.onPlaceNum, 11);
    EXPECT_EQ(towers.commanderSlot(11)->thisCommander, &onSlot11);
    EXPECT_EQ(first.pet, firstPet);
    EXPECT_EQ(firstPet->assignedTower, &first);
    EXPECT_EQ(first.targetPriority, 2);
    EXPECT_EQ(first.rangeAdj, 0.75f);
    h.advance(0.5f);
    h.writeFramePng(picture("loadouts-loaded.png"));

    // The spell set: saved as it is, changed, loaded back.
    h.tap("LoadoutsHudButton");
    h.scrollIntoView("LoadoutSpellSave1");
    h.tap("LoadoutSpellSave1");
    // Spells and codes pair up by position: spells 1, 3 and 7 have code 1, always, and spell 9 has
    // code 2, bosses only.
    EXPECT_EQ(gm.spellLoadoutSpells1, "1,3,7,9");
    EXPECT_EQ(gm.spellLoadoutAuto1, "1,1,1,2");
    h.writeFramePng(picture("loadouts-spells.png"));
    // One slot and one auto-cast flag are changed. The load has to restore the slot from the first
    // spell entry and the flag from the 2 that stands beside spell 9.
    gm.spellActive1 = 0;
    gm.spellFreezeAutoBosses = false;
    h.scrollIntoView("LoadoutSpellLoad1");
    h.tap("LoadoutSpellLoad1");
    EXPECT_EQ(gm.spellActive1, 1);
    EXPECT_TRUE(gm.spellFreezeAutoBosses);
    EXPECT_FALSE(h.shown("LoadoutsPanel"));

    // The compact form: eight rows of icons.
    h.tap("LoadoutsHudButton");
    // Folding replaces the cells with rows: LoadoutRow2 appears where LoadoutCell2 is hidden, and
    // the button then offers the way back.
    h.tap("LoadoutsMinMaxButton");
    EXPECT_TRUE(gm.minimizeLoadouts);
    EXPECT_EQ(h.text("LoadoutsMinMaxButtonText"), "Unfold");
    EXPECT_TRUE(h.shown("LoadoutRow2"));
    EXPECT_FALSE(h.shown("LoadoutCell2"));
    h.frame();
    h.writeFramePng(picture("loadouts-compact.png"));
    expectReadable(h);
    h.scrollIntoView("LoadoutSpellRow4");
    h.writeFramePng(picture("loadouts-compact-spells.png"));
}

}  // namespace
