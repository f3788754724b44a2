// Tower loadouts: the board saved as text and numbers, and loaded back onto the slots it names.
#include <filesystem>
#include <string>

#include <unistd.h>

#include "_scripts/battle/Enemy.h"
#include "_scripts/battle/Pet.h"
#include "_scripts/menus/LoadoutTexts.h"
#include "_scripts/record/DataManager.h"
#include "engine/core/Input.h"
#include "tests/menus/loadouts/LoadoutsScene.h"

namespace {

// Saves and loads boards through LoadoutsPanel and checks that towers, commanders, pets and slots
// agree afterwards. A loadout lives in two places: the layout text in the record, and a targeting
// text and pet number on each tower, kept per map and loadout. A load also takes off towers the
// text does not name. The record's fields for loadout 1 carry no number (map0Layout, map0Name),
// while the towers' fields do (targetLoadoutMap0_1). The restart test stands outside the fixture
// because it runs two games in turn on one data directory.
class TowerLoadouts : public LoadoutsScene {};

TEST_F(TowerLoadouts, TwoSwappedTowersGoBackToTheSlotsTheLoadoutSaved) {
    Tower& bee = owned("bee", 1);
    Tower& bird = owned("bird", 2);
    panel().saveTowerLayout(2);
    // An entry's position is its slot: bee on 1, bird on 2, eight empty tower slots and then the
    // commander slots 11 and 12.
    EXPECT_EQ(h.gm().map0Layout2, "bee,bird,,,,,,,,,,,");

    // A swap is the hard case for a load, because each tower's saved slot is held by the other
    // one. Placing them one by one without first freeing the slots could lose a tower or leave one
    // on two slots.
    h.drag(slotName(1), slotName(2));
    ASSERT_EQ(bee.onPlaceNum, 2);
    ASSERT_EQ(bird.onPlaceNum, 1);

    open();
    panel().loadTowerLayout(2);
    EXPECT_EQ(bee.onPlaceNum, 1);
    EXPECT_EQ(bird.onPlaceNum, 2);
    EXPECT_EQ(slot(1).thisTower, &bee);
    EXPECT_EQ(slot(2).thisTower, &bird);
    expectBoardAgrees();
    EXPECT_FALSE(h.shown("LoadoutsPanel")) << "a load closes the panel";

    // The text in the other order puts them the other way round.
    h.gm().map0Layout2 = "bird,bee,,,,,,,,,,,";
    // The panel is already closed by the first load; loading does not depend on it being open.
    panel().loadTowerLayout(2);
    EXPECT_EQ(bird.onPlaceNum, 1);
    EXPECT_EQ(bee.onPlaceNum, 2);
    expectBoardAgrees();
    EXPECT_EQ(loadoutWarnings(), 0u);
}

// A damaged board: slot 3 holds bird while its number says it stands nowhere. The load takes it
// off all the same, and what it takes off forgets the enemy it aimed at.
TEST_F(TowerLoadouts, ALoadTakesOffATowerASlotHoldsWithoutItsNumber) {
    owned("bee", 1);
    Tower& bird = owned("bird", 3);
    // From here only the slot's pointer leads to bird. A load that cleared the board by the
    // towers' place numbers alone would miss it and leave slot 3 occupied.
    bird.onPlaceNum = 0;
    bird.targetEnemy = &h.component<Enemy>("Enemy1_1");
    h.gm().map0Layout2 = "bee,,,,,,,,,,,,";
    panel().loadTowerLayout(2);
    EXPECT_EQ(slot(3).thisTower, nullptr);
    EXPECT_EQ(bird.gameObject().worldPosition(), Tower::parkedPosition);
    EXPECT_EQ(bird.targetEnemy, nullptr);
    expectBoardAgrees();
}

TEST_F(TowerLoadouts, AnEmptyBoardOnMap2SavedAsLoadout5ClearsTheBoardWhenLoaded) {
    // The map number selects the fields that save and load use, so loadout 5 goes to map2Layout5
    // and to the towers' Map2_5 fields.
    h.gm().onMapNum = 2;
    h.gm().setMapPlacementsPath();
    Tower& bee = tower("bee");
    bee.petActiveNum = 0;
    // A leftover number on a tower that is not placed. The save must overwrite it with the current
    // 0, or a later load would try to hand out pet 4.
    tower("bird").petLoadoutMap2_5 = 4;
    tower("bird").petActiveNum = 0;
    panel().saveTowerLayout(5);
    EXPECT_EQ(h.gm().map2Layout5, ",,,,,,,,,,,,");
    for (const Tower* t : h.towers().allTowers) {
        // Targeting is stored only for placed towers; the others get an empty text, unlike the pet
        // number below.
        EXPECT_EQ(t->targetLoadoutMap2_5, "") << t->towerInfo.towerId;
        EXPECT_EQ(t->petLoadoutMap2_5, t->petActiveNum) << "every tower's pet number, placed or not";
    }

    owned("bee", 3);
    panel().loadTowerLayout(5);
    EXPECT_FALSE(bee.isPlaced());
    EXPECT_TRUE(h.towers().towersOnSlots().empty());
    expectBoardAgrees();

    // A loadout never saved loads the same empty board.
    owned("bee", 4);
    // This differs from the spell loadouts, where a set never saved changes nothing: here an empty
    // layout is a valid board without towers, so bee is taken off.
    panel().loadTowerLayout(7);
    EXPECT_TRUE(h.towers().towersOnSlots().empty());
}

TEST_F(TowerLoadouts, ARoundTripKeepsCommandersPetsAndTargeting) {
    Tower& bee = owned("bee", 1);
    Tower& bird = owned("bird", 2);
    Commander& dps = commander("CommanderDps");
    // A load refuses a commander at level 0, so the round trip needs at least level 1.
    dps.level = 1;
    h.towers().commanderSlot(11)->seat(dps);
    Pet& pet = *h.towers().pet(1, 1);
    pet.assignTo(bee);
    bee.targetPriority = 2;
    bee.rangeAdj = 0.5f;
    bee.skillBossOnly1 = true;
    panel().saveTowerLayout(1);
    EXPECT_EQ(h.gm().map0Layout, "bee,bird,,,,,,,,,CommanderDps,,");
    // CommanderDps is the eleventh entry, for slot 11. In the targeting text the first 1 is
    // skillBossOnly1, the 2 the priority and 0.50 the range.
    EXPECT_EQ(bee.targetLoadoutMap0_1, "1,0,0,0,2,0,0,0.50");
    // The same pet on the other tower, saved as loadout 2.
    pet.assignTo(bird);
    panel().saveTowerLayout(2);
    // The pet numbers of loadout 2 have their own fields, so this save leaves the 1 that bee holds
    // for loadout 1.
    EXPECT_EQ(bee.petLoadoutMap0_2, 0);
    EXPECT_EQ(bird.petLoadoutMap0_2, 1);

    // The player changes everything, then loads loadout 1 back.
    dps.park();
    h.towers().commanderSlot(11)->empty();
    bee.targetPriority = 0;
    bee.rangeAdj = 1.0f;
    bee.skillBossOnly1 = false;
    panel().loadTowerLayout(1);
    EXPECT_EQ(h.towers().commanderSlot(11)->thisCommander, &dps);
    EXPECT_EQ(dps.onPlaceNum, 11);
    EXPECT_EQ(bee.pet, &pet);
    EXPECT_EQ(pet.assignedTower, &bee);
    EXPECT_EQ(bird.pet, nullptr);
    EXPECT_EQ(bee.targetPriority, 2);
    EXPECT_EQ(bee.rangeAdj, 0.5f);
    EXPECT_TRUE(bee.skillBossOnly1);

    // The pet now has to move between two placed towers: bee must let go of it and drop to pet
    // number 0 while bird takes it with number 1.
    panel().loadTowerLayout(2);
    EXPECT_EQ(pet.assignedTower, &bird);
    EXPECT_EQ(bird.petActiveNum, 1);
    EXPECT_EQ(bee.pet, nullptr);
    EXPECT_EQ(bee.petActiveNum, 0);
    expectBoardAgrees();
    EXPECT_EQ(loadoutWarnings(), 0u);
}

// The cases run on one board without a reset, so each load must also clear what the previous one
// placed. Case 2 leaves bee on slot 1, for instance, and case 3 expects that slot empty because
// rabbit has no card.
TEST_F(TowerLoadouts, ADamagedLayoutPlacesOnlyWhatTheBoardCouldHoldWithOneWarningEach) {
    struct Case {
        const char* layout;
        const char* onSlot1;
        const char* onSlot2;
        const char* commander1;
        std::size_t warnings;
    };
    // bee and bird are owned; rabbit has no card; CommanderDps is at level 1, CommanderSupport at 0.
    const Case cases[] = {
        {"nobody,bird,,,,,,,,,,,", nullptr, "bird", nullptr, 1},
        {"bee,bee,,,,,,,,,,,", "bee", nullptr, nullptr, 1},
        {"rabbit,bird,,,,,,,,,,,", nullptr, "bird", nullptr, 1},
        {",,,,,,,,,,CommanderSupport,,", nullptr, nullptr, nullptr, 1},
        {",,,,,,,,,,bee,,", nullptr, nullptr, nullptr, 1},
        {"CommanderDps,,,,,,,,,,CommanderDps,,", nullptr, nullptr, "CommanderDps", 1},
        {"bee,bird,,,,,,,,,CommanderDps,,x,y,", "bee", "bird", "CommanderDps", 1},
        {"bee,bird,c,d,e,f,g,h,i,j", "bee", "bird", nullptr, 8},
    };
    commander("CommanderDps").level = 1;
    tower("rabbit").cards = 0;
    tower("bird").cards = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        // The log keeps growing through the loop, so only the difference belongs to this case.
        const std::size_t before = loadoutWarnings();
        h.gm().map0Layout3 = c.layout;
        panel().loadTowerLayout(3);
        auto idOn = [this](int s) { return slot(s).thisTower ? slot(s).thisTower->towerInfo.towerId : std::string(); };
        EXPECT_EQ(idOn(1), c.onSlot1 ? c.onSlot1 : "");
        EXPECT_EQ(idOn(2), c.onSlot2 ? c.onSlot2 : "");
        const Commander* on11 = h.towers().commanderSlot(11)->thisCommander;
        EXPECT_EQ(on11 ? on11->gameObject().name() : "", c.commander1 ? c.commander1 : "");
        EXPECT_EQ(h.towers().commanderSlot(12)->thisCommander, nullptr);
        // A refused entry costs one warning and leaves its slot empty. In the last case "c" to "j"
        // are eight unknown names, hence 8; the ten-entry form itself adds none. The extra "x" and
        // "y" past the twelfth entry share a single warning.
        EXPECT_EQ(loadoutWarnings() - before, c.warnings);
        expectBoardAgrees();
    }
}

TEST_F(TowerLoadouts, PetsOutsideTheListOrGivenTwiceAreNotGiven) {
    Tower& bee = owned("bee", 1);
    Tower& bird = owned("bird", 2);
    h.gm().map0Layout4 = "bee,bird,,,,,,,,,,,";
    bee.petLoadoutMap0_4 = 2;
    bird.petLoadoutMap0_4 = 2;  // bee, earlier in the roster, has it
    // Rabbit is not on the board, but its pet number is checked all the same. It accounts for one
    // of the two warnings, and bird's repeated 2 for the other.
    tower("rabbit").petLoadoutMap0_4 = 9;
    panel().loadTowerLayout(4);
    // The stored number matches the second argument of pet(): 2 gives pet(1, 2).
    EXPECT_EQ(bee.pet, h.towers().pet(1, 2));
    EXPECT_EQ(bird.pet, nullptr);
    EXPECT_EQ(bird.petActiveNum, 0);
    EXPECT_EQ(tower("rabbit").pet, nullptr);
    EXPECT_EQ(loadoutWarnings(), 2u);
}

TEST_F(TowerLoadouts, TheCycleButtonsWrapAndLoadTheLoadoutTheyReach) {
    owned("bee", 1);
    panel().saveTowerLayout(1);
    open();
    LoadoutsPanel& p = panel();
    EXPECT_EQ(p.loadoutNum, 1) << "the first frame starts the cycle at 1";
    // The text is replaced after the save, so bird on slot 1 proves that the button loaded loadout
    // 1 rather than leaving bee where it stood.
    h.gm().map0Layout = "bird,,,,,,,,,,,,";
    tower("bird").cards = 1;
    p.loadoutNum = 8;
    p.LoadoutButtonDown();
    EXPECT_EQ(p.loadoutNum, 1);
    EXPECT_EQ(tower("bird").onPlaceNum, 1) << "8 forward gives 1, which it loads";
    h.gm().map0Name8.clear();  // never named
    // Up goes to the lower number and wraps from 1 to 8.
    p.LoadoutButtonUp();
    EXPECT_EQ(p.loadoutNum, 8);
    EXPECT_EQ(h.text("LoadoutNumText"), "Towers8") << "the row names the loadout reached";
    p.loadoutNum = 0;
    // Taken as 0, the number would step to 1; counted as 1, it steps to 2.
    p.LoadoutButtonDown();
    EXPECT_EQ(p.loadoutNum, 2) << "a 0 counts as 1";
}

TEST_F(TowerLoadouts, NumbersOutsideTheLoadoutsSaveAndLoadNothing) {
    owned("bee", 1);
    const std::string before = h.gm().map0Layout;
    panel().saveTowerLayout(9);
    // A number outside 1 to 8 must stop before the board is cleared. Bee staying on slot 1 tells
    // this apart from loading a loadout never saved, which would take it off.
    panel().loadTowerLayout(0);
    EXPECT_EQ(h.gm().map0Layout, before);
    EXPECT_EQ(tower("bee").onPlaceNum, 1);
    // One line for the refused save and one for the refused load.
    EXPECT_EQ(std::count_if(h.logLines().begin(), h.logLines().end(),
                            [](const std::string& l) { return l.find("does not exist") != std::string::npos; }),
              2);
}

TEST_F(TowerLoadouts, EmptyNameFieldsTakeTheirDefaultsWhenTheNamesAreStored) {
    open();
    h.gm().minimizeLoadouts = false;
    // The fields count from 0: index 3 is loadout 4, and index 0 is loadout 1, stored in map0Name.
    panel().towerInputNames[3]->setText("");
    panel().towerInputNames[0]->setText("Türme für Bosse");
    panel().updateTowerNames();
    EXPECT_EQ(h.gm().map0Name4, "Towers4");
    EXPECT_EQ(h.gm().map0Name, "Türme für Bosse");
    // The default goes back into the input field as well as into the record, so the two show the
    // same name.
    EXPECT_EQ(panel().towerInputNames[3]->text(), "Towers4");
}

TEST_F(TowerLoadouts, ThePreviewMarksTargetingAsTheStoredTextOrTheTowerSays) {
    Tower& bee = owned("bee", 1);
    owned("bird", 2);
    tower("bird").targetSkillSupport = true;
    h.gm().map0Layout5 = "bee,bird,,,,,,,,,,,";
    bee.targetLoadoutMap0_5 = "0,0,0,0,0,0,1,1.00";
    panel().updatePanel();
    // Row 4 previews loadout 5. The targeting icon is hidden when skill support is on. For bee
    // that is the 1 in field 7 of the stored text; for bird, which has no text, it is the tower's
    // own flag.
    const LoadoutIcons& row = panel().compactRows[4];
    EXPECT_FALSE(row.targIcons[0]->gameObject().activeSelf()) << "the stored text's support flag";
    EXPECT_FALSE(row.targIcons[1]->gameObject().activeSelf()) << "no stored text: the tower's own";
    // Field 7 is now 0, so bee's icon must come back on the next redraw.
    bee.targetLoadoutMap0_5 = "0,0,0,0,0,0,0,1.00";
    panel().updatePanel();
    EXPECT_TRUE(row.targIcons[0]->gameObject().activeSelf());
    EXPECT_TRUE(row.towers[0]->gameObject().activeSelf());
    EXPECT_EQ(row.towers[0]->sprite, bee.towerCharInfo->towerIcon);
    EXPECT_FALSE(row.towers[2]->gameObject().activeSelf()) << "an empty entry hides its icon";
}

}  // namespace

namespace {

// The record carries the loadouts: a name typed with letters beyond ASCII and a saved board are
// there after a restart.
TEST(TowerLoadoutsRestart, NamesAndBoardsSurviveARestart) {
    // The process id keeps test runs going on at the same time out of each other's records.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("vorlanth-loadouts-restart-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    const std::string name = "Türme ✓ Boss";
    {
        // The first game is confined to this block, so it is gone before the second one opens the
        // same directory, and what the second knows can come only from the saved files.
        BattleHarness::Options options;
        options.dataDir = dir;
        BattleHarness h(options);
        ASSERT_TRUE(h.advanceUntilLoaded());
        h.towers().bee->cards = 1;
        h.placeTower("bee", 1);
        h.tap("LoadoutsHudButton");
        h.tap("LoadoutTowerInputName3");
        for (std::size_t i = 0; i < h.gm().map0Name3.size(); ++i) h.pressKey(engine::Key::Backspace);
        h.typeText(name);
        // The name is typed without Enter, so this tap must also end the edit and store the name,
        // not only save the board.
        h.tap("LoadoutSave3");
        ASSERT_EQ(h.gm().map0Name3, name);
        h.advance(1.0f);
        h.data().saveData(true);
    }
    BattleHarness::Options options;
    options.dataDir = dir;
    BattleHarness h(options);
    ASSERT_TRUE(h.advanceUntilLoaded());
    // The comparison is byte for byte, so letters and signs beyond ASCII must come through typing,
    // saving and reading unchanged.
    EXPECT_EQ(h.gm().map0Name3, name);
    EXPECT_EQ(h.gm().map0Layout3, "bee,,,,,,,,,,,,");
    h.tap("LoadoutsHudButton");
    EXPECT_EQ(h.text("LoadoutTowerInputName3Text"), name);
    std::filesystem::remove_all(dir);
}

}  // namespace
