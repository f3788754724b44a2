#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "_scripts/battle/TowerDefinitions.h"
#include "app/CheckData.h"
#include "platform/DataDirectory.h"

namespace {

bool anyContains(const std::vector<std::string>& errors, const std::string& part) {
    return std::any_of(errors.begin(), errors.end(), [&](const std::string& e) { return e.find(part) != std::string::npos; });
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

TEST(CheckData, ShippedDataHasNoErrors) {
    auto errors = app::findDataErrors(platform::DataDirectory::shipped());
    for (const auto& e : errors) ADD_FAILURE() << e;
}

TEST(CheckData, EveryFaultIsReportedWithItsFile) {
    auto errors = app::findDataErrors(VORLANTH_TEST_DATA "/checkdata");
    EXPECT_TRUE(anyContains(errors, "Boot.json: object \"ConsentGate\" asks for the scene \"GameScene\", which has no file"));
    EXPECT_TRUE(anyContains(errors, "Broken.json"));
    EXPECT_TRUE(anyContains(errors, "NoSuchComponent"));
    EXPECT_TRUE(anyContains(errors, "looks.json"));   // missing files are errors too
    EXPECT_TRUE(anyContains(errors, "towers.json"));
    EXPECT_TRUE(anyContains(errors, "services.json"));
    EXPECT_TRUE(anyContains(errors, "sounds.json"));
}

// A number no double (or, where a float is kept, no float) can hold is a data error like any other,
// with the file, the line and the field.
TEST(CheckData, ANumberBeyondItsRangeNamesTheFileLineAndField) {
    struct Spoiled {
        std::string file, from, to, expected;
    };
    const std::vector<Spoiled> cases{
        {"looks.json", R"("white": {"shape": "rect", "color": "#ffffff"})",
         R"("white": {"shape": "rect", "color": "#ffffff", "scale": 1e999})",
         "looks.json: line 3, field \"white.scale\": number overflow parsing '1e999'"},
        {"towers.json", R"("id": "bird", "type": 1, "rarity": 1, "attSpeed": 1.0)",
         R"("id": "bird", "type": 1, "rarity": 1, "attSpeed": 1e999)",
         "towers.json: not valid JSON: line 8, field \"towers[1].attSpeed\": number overflow parsing '1e999'"},
        // The scene grows, so its line is not pinned here; the other files pin the line's form.
        {"scene/GameScene.json", R"("text": "Wave 1", "fontSize": 52)", R"("text": "Wave 1", "fontSize": -1e999)",
         ".components[0].fontSize\": number overflow parsing '-1e999'"},
        // A file the scene includes is read with it, and named (its lines move as the menu grows).
        {"scene/menus/TowersMenu.json", R"("text": "Card Decks", "fontSize": 28)", R"("text": "Card Decks", "fontSize": 1e999)",
         "scene/menus/TowersMenu.json: invalid JSON at line "},
        // A double, but beyond the float the tower keeps.
        {"towers.json", R"("id": "bird", "type": 1, "rarity": 1, "attSpeed": 1.0)",
         R"("id": "bird", "type": 1, "rarity": 1, "attSpeed": 1e300)",
         "tower \"bird\" (entry 2): field \"attSpeed\": must be a number above 0 that a float can hold, found 1e+300"},
        // A title the code does not apply: the skill wiring check runs with the loader.
        {"towers.json", R"("Poison IV", "Stun IV")", R"("Poison IV", "Stun III")",
         "tower \"scorpion\" (entry 39): field \"skills[2]\": \"Stun III\" is not the skill the code applies here, "
         "\"Stun IV\""},
        // Sound data: a fault names the entry and its line; every effect the game plays needs a design.
        {"sounds.json", R"("enemy_death":         {"wave": "noise",    "pitch": 200,)",
         R"("enemy_death":         {"wave": "noise",    "pitch": 1e999,)",
         "sounds.json: line 13, field \"clips.enemy_death.pitch\": number overflow parsing '1e999'"},
        {"sounds.json", R"("hit_crit":)", R"("hit_critical":)", "GameScene.json: SoundManager's clip \"hit_crit\" has no design in sounds.json"},
        // The research cells' scene values: every upgrade once, its tier, its price and level range.
        {"scene/menus/Research.json", R"("cellId": "killExp", "tierNum": 2)", R"("cellId": "killExp", "tierNum": 3)",
         "ResearchMenu.cells[6] (ResearchCell7): \"killExp\" must stand in tier 2, where its amount row is"},
        {"scene/menus/Research.json", R"("cellId": "bossGold")", R"("cellId": "bossDmg")",
         "ResearchMenu.cells[10] (ResearchCell11): \"bossDmg\" has a cell already"},
        {"scene/menus/Research.json", R"("cellId": "dps2", "tierNum": 4, "baseCost": 2500)",
         R"("cellId": "dps2", "tierNum": 4, "baseCost": 0)",
         "ResearchMenu.cells[15] (ResearchCell16): \"baseCost\" must be a whole number from 1 to 2147483647, found 0"},
        {"scene/menus/Research.json", R"("cellId": "skillCd", "tierNum": 2, "baseCost": 50, "maxLevel": 25)",
         R"("cellId": "skillCd", "tierNum": 2, "baseCost": 50, "maxLevel": 50)",
         "ResearchMenu.cells[7] (ResearchCell8): \"maxLevel\" must be a whole number from 1 to 49, found 50"},
        {"scene/menus/Research.json", R"("cellId": "techPts", "tierNum": 4)", R"("cellId": "techPts", "tierNum": 5)",
         "\"tierNum\" must be a whole number from 1 to 4, found 5"},
        {"scene/menus/Research.json",
         R"(,
      {"cell": "ResearchCell19", "cellId": "techPts", "tierNum": 4, "baseCost": 1000, "maxLevel": 25, "icon": "icon_tech"})",
         "", "ResearchMenu.cells: no cell for \"techPts\""},
        // The artifact cells: each of the 37 ids once, and only ids of the kinds' table.
        {"scene/menus/Artifacts.json", R"("cellId": "killExp1")", R"("cellId": "dps1")",
         "ArtifactMenu.cells[1] (ArtifactCell2): \"dps1\" has a cell already"},
        {"scene/menus/Artifacts.json", R"("cellId": "enemyHp")", R"("cellId": "artEnemyHp")",
         "ArtifactMenu.cells[4] (ArtifactCell5): \"artEnemyHp\" is not an artifact"},
        {"scene/menus/Artifacts.json",
         R"(,
      {"cell": "ArtifactCell37", "cellId": "prestigePts4", "title": "Prestige Pts IV", "icon": "icon_prestige"})",
         "", "ArtifactMenu.cells: no cell for \"prestigePts4\""},
        // The tournament cells' scene values: the amount rows' tiers and the levels an effect allows.
        {"scene/menus/TournShop.json", R"("cellId": "killExp", "tierNum": 3)", R"("cellId": "killExp", "tierNum": 2)",
         "TournamentMenu.cells[13] (TournCell14): \"killExp\" must stand in tier 1 or 3, where the amount rows are"},
        {"scene/menus/TournShop.json", R"("cellId": "swarmCd", "tierNum": 2, "baseCost": 150, "maxLevel": 10)",
         R"("cellId": "swarmCd", "tierNum": 2, "baseCost": 150, "maxLevel": 20)",
         "TournamentMenu.cells[10] (TournCell11): \"maxLevel\" must be a whole number from 1 to 19, found 20"},
        {"scene/menus/TournShop.json", R"("cellId": "gameSpeed", "tierNum": 3, "baseCost": 2500)",
         R"("cellId": "gameSpeed", "tierNum": 3, "baseCost": 0)",
         "TournamentMenu.cells[18] (TournCell19): \"baseCost\" must be a whole number from 1 to 2147483647, found 0"},
        {"scene/menus/TournShop.json", R"("cellId": "tankGems")", R"("cellId": "tankEnergy")",
         "TournamentMenu.cells[12] (TournCell13): \"tankEnergy\" has a cell already"},
        // The spells menu's cells: every spell once, its price factor and a top level 'Archmage' can reach.
        {"scene/menus/SpellsMenu.json", R"("spellId": 2, "upgCost": 150, "maxLvl": 10)", R"("spellId": 2, "upgCost": 150, "maxLvl": 9)",
         "SpellsPanel.combatCells[1] (SpellsCell2): \"maxLvl\" must be a whole number from 10 to 2147483642, found 9"},
        {"scene/menus/SpellsMenu.json", R"("spellId": 11, "upgCost": 100, "maxLvl": 15)", R"("spellId": 11, "upgCost": 100, "maxLvl": 14)",
         "SpellsPanel.resourceCells[3] (SpellsCell11): \"maxLvl\" must be a whole number from 15 to 2147483642, found 14"},
        {"scene/menus/SpellsMenu.json", R"("spellId": 11, "upgCost": 100)", R"("spellId": 11, "upgCost": 0)",
         "SpellsPanel.resourceCells[3] (SpellsCell11): \"upgCost\" must be a whole number from 1 to 2147483647, found 0"},
        {"scene/menus/SpellsMenu.json", R"("cell": "SpellsCell11", "spellId": 11)", R"("cell": "SpellsCell11", "spellId": 3)",
         "SpellsPanel.resourceCells[3] (SpellsCell11): spell 3 has a cell already"},
        {"scene/menus/SpellsMenu.json", R"("cell": "SpellsCell11", "spellId": 11)", R"("cell": "SpellsCell11", "spellId": 13)",
         "SpellsPanel.resourceCells[3] (SpellsCell11): \"spellId\" must be a whole number from 1 to 12, found 13"},
        {"scene/menus/SpellsMenu.json", R"(,
      {"cell": "SpellsCell11", "spellId": 11, "upgCost": 100, "maxLvl": 15, "title": "Time Warp"})", "",
         "SpellsPanel: no cell for spell 11"},
        // The perk cells' scene values: every perk once, a price above 0 and finite up to the cap.
        {"scene/menus/PrestigePerks.json", R"("cellId": "goldDrop")", R"("cellId": "dps")",
         "PrestigeMenu.cells[6] (PrestigeCell7): \"dps\" has a cell already"},
        {"scene/menus/PrestigePerks.json", R"("cellId": "killExp", "baseCost": 1000)", R"("cellId": "killExp", "baseCost": 0)",
         "PrestigeMenu.cells[4] (PrestigeCell5): \"baseCost\" must be a number above 0 and finite, found 0"},
        {"scene/menus/PrestigePerks.json", R"("cellId": "spellCd", "baseCost": 5000, "maxLevel": 20)",
         R"("cellId": "spellCd", "baseCost": 5000, "maxLevel": 0)",
         "PrestigeMenu.cells[3] (PrestigeCell4): \"maxLevel\" must be a whole number from 1 to 2147483647, found 0"},
        {"scene/menus/PrestigePerks.json", R"("cellId": "dps", "baseCost": 100, "maxLevel": 1000)",
         R"("cellId": "dps", "baseCost": 1e300, "maxLevel": 1000)",
         "PrestigeMenu.cells[0] (PrestigeCell1): the price of level 1000 is not finite"},
        {"scene/menus/PrestigePerks.json", R"("cellId": "techPts")", R"("cellId": "prestigePts")",
         "PrestigeMenu.cells[13] (PrestigeCell14): \"prestigePts\" is not a prestige upgrade"},
        // The tournament screen: the ranking rows the two requests fill.
        {"scene/menus/TournamentScreen.json", R"("TournRow18", "TournRow19"])", R"("TournRow18"])",
         "TournamentManager.listCells: must name the 19 ranking rows, names 18"},
        // The tech nodes' scene values: every node once, its price, and the levels its factor allows.
        {"scene/menus/TechTree.json", R"("cellId": "bossGold")", R"("cellId": "bossDmg")",
         "TechMenu.cells[11] (techCell_bossGold): \"bossDmg\" has a cell already"},
        {"scene/menus/TechTree.json", R"("cellId": "mapPerks", "baseCost": 300)", R"("cellId": "mapPerks", "baseCost": 0)",
         "TechMenu.cells[21] (techCell_mapPerks): \"baseCost\" must be a whole number from 1 to 2147483647, found 0"},
        {"scene/menus/TechTree.json", R"("cellId": "skillCd", "baseCost": 20, "maxLevel": 10)",
         R"("cellId": "skillCd", "baseCost": 20, "maxLevel": 34)",
         "TechMenu.cells[5] (techCell_skillCd): \"maxLevel\" must be a whole number from 1 to 33, found 34"},
        {"scene/menus/TechTree.json", R"("cellId": "tankCd", "baseCost": 40, "maxLevel": 10)",
         R"("cellId": "tankCd", "baseCost": 40, "maxLevel": 20)",
         "TechMenu.cells[10] (techCell_tankCd): \"maxLevel\" must be a whole number from 1 to 19, found 20"},
        {"scene/menus/TechTree.json", R"("cellId": "goldWaveBonus")", R"("cellId": "goldWave")",
         "TechMenu.cells[22] (techCell_goldWaveBonus): \"goldWave\" is not a tech upgrade"},
        {"sounds.json", R"("track07":)", R"("track7":)", "GameScene.json: MusicManager's track \"track07\" is not a track of sounds.json"},
        // Every planet of the space background draws a look of its own.
        {"scene/world/SpaceBackground.json", R"("planet_4", "planet_5", "planet_6", "planet_7", "planet_8"])", R"("planet_4"])",
         "UIManager.listPlanetImages: 4 looks for 5 planets"},
        // The card decks: each deck's own values, then the order the gem decks count on.
        {"scene/menus/CardDecks.json", R"("waveReq": 0, "cost": 10,)", R"("waveReq": 0, "cost": 0,)",
         "deck 1 \"Starter Deck\": cost must be at least 1, is 0"},
        {"scene/menus/CardDecks.json", R"("cardsInDeckBase": 3, "rarityNum": [1, 2, 3], "rarityChanceBase": [85, 13, 2])",
         R"("cardsInDeckBase": 3, "rarityNum": [1, 2, 3], "rarityChanceBase": [85, 13, 3])",
         "deck 1 \"Starter Deck\": the tiers' chances must sum to 100, they sum to 101"},
        {"scene/menus/CardDecks.json", R"("cardsInDeckBase": 3, "rarityNum": [1, 2, 3])", R"("cardsInDeckBase": 3, "rarityNum": [1, 0, 3])",
         "deck 1 \"Starter Deck\": tier 2 has a chance, so its rarity must be 1 to 8, is 0"},
        {"scene/menus/CardDecks.json", R"("deckId": 2,)", R"("deckId": 13,)", "position 1 must be energy deck 2, is deck 13"},
        // The commanders: each entry's fields, and one commander of each type.
        {"commanders.json", R"("id": "CommanderSupport", "type": 2,)", R"("id": "CommanderSupport", "type": 6,)",
         "commanders.json: commander \"CommanderSupport\" (entry 2): field \"type\": must be a whole number from 1 to 5, found 6"},
        {"commanders.json", R"("id": "CommanderSupport", "type": 2,)", R"("id": "CommanderSupport", "type": 1,)",
         "commanders.json: each type 1 to 5 needs exactly one commander: type 1 has 2, type 2 has 0"},
        {"commanders.json", R"("name": "Sage Olren", )", R"("name": "", )",
         "commander \"CommanderSupport\" (entry 2): field \"name\": must be a text that is not empty"},
        // The talent trees: the cell and the field, and the levels the rules read.
        {"commanders.json", R"({"cellId": "skillPower", "maxLevel": 1,)", R"({"cellId": "skillPower", "maxLevel": 2,)",
         "commanders.json: commander \"CommanderSupport\" (entry 2): field \"tree[0].maxLevel\": this cell's rule reads it up to 1, so it must be 1, found 2"},
        {"commanders.json", R"({"cellId": "stunSplash", "maxLevel": 1,)", R"({"cellId": "stunSplash", "maxLevel": 3,)",
         "commanders.json: commander \"CommanderDebuff\" (entry 3): field \"tree[12].maxLevel\": this cell's rule reads it up to 1, so it must be 1, found 3"},
        // The pets: a share perk's power, a roll on a passive perk, the tier their place gives.
        {"pets.json", R"("id": "petDebuff4", "name": "Leech Bat")", R"("id": "petDebuff4", "name": "Leech Bat", "perkPower2": 0.1)",
         "pets.json: pet \"petDebuff4\" (entry 16): field \"perkPower2\": must be 0: only the Mass Reset perk has one"},
        {"pets.json", R"("tier": 4, "adjPosY": 0.15, "triggerChance": 0.0, "perkPower1": 0.1})",
         R"("tier": 4, "adjPosY": 0.15, "triggerChance": 1.0, "perkPower1": 0.1})",
         "pet \"petDmg4\" (entry 4): field \"triggerChance\": must be 0: this pet's perk is a passive one"},
        {"pets.json", R"("length": 0.4}, "type": 2, "tier": 2,)", R"("length": 0.4}, "type": 2, "tier": 3,)",
         "pet \"petSupport2\" (entry 8): field \"tier\": is 3 but the pet is number 2 of type 2"},
        // The shipped title data never stops its own build, and every value it holds reads.
        {"title-data.json", R"("Z_VersionNumForce": "1.0.0")", R"("Z_VersionNumForce": "1.0.1")",
         "title-data.json: \"Z_VersionNumForce\" = \"1.0.1\" is above the app's version"},
        {"title-data.json", R"("Z_VersionNumCurrent": "1.0.0")", R"("Z_VersionNumCurrent": "1.0-rc")",
         "\"Z_VersionNumCurrent\" = \"1.0-rc\" does not read as a version"},
        {"title-data.json", R"("B_EventType": "1")", R"("B_EventType": "one")", "\"B_EventType\" = \"one\" is not a whole number"},
        {"title-data.json", R"("1/10/2025 12:00:00 AM")", R"("10.1.2025")", "\"B_EventDateBegin\" = \"10.1.2025\" is not an en-US date"},
        {"title-data.json", R"("B_EventType": "1")", R"("B_EventType": "1", "A_TournDate": "3/2/2025 12:00:00 AM")",
         "\"A_TournDate\" = \"3/2/2025 12:00:00 AM\" is computed by the backend from its clock"},
        // The banned display names: 29 unique lower-case words.
        {"banned-names.json", R"("fuck")", R"("Fuck")", "banned-names.json: entry 1 is not a lower-case ASCII word"},
        {"banned-names.json", R"("shit")", R"("fuck")", "banned-names.json: entry 2 repeats an earlier word"},
        {"banned-names.json", R"("shit",)", "", "banned-names.json: 28 words; it needs exactly 29"},
        // The challenges menu: one achievement cell for each ladder, one mission cell for each slot.
        {"scene/GameScene.json", R"("AchCell_timePlayed", "AchCell_highestWave")", R"("AchCell_timePlayed", "AchCell_timePlayed")",
         "UIManager.listAchCells: \"AchCell_timePlayed\" repeats the cellId \"timePlayed\""},
        {"scene/menus/DailyMissions.json", R"("misNum": "{#n}")", R"("misNum": 10)",
         "DailyMissionsPanel.listCells: \"MisCell1\" has misNum 10; the slots are 1 to 9"},
        // The service settings: a token of the wrong shape is named by its setting, never by its value.
        {"services.json", R"("attributionEventWave50": "k6aggc")", R"("attributionEventWave50": "k6agg")",
         "services.json: attributionEventWave50 must be 6 lower-case letters or digits"},
        {"services.json", R"("adUnitId": "662e27cad39f3150",)", "", "services.json: adUnitId is missing"},
        // The collection: every roster tower once in each form, in its rarity's section.
        {"scene/menus/Collection.json", R"("flower", "sunflower"])", R"("flower", "sunflowr"])",
         "the full common section's cell for \"sunflowr\": no roster tower has that id"},
        // ---- gem shop: every gem upgrade once, its price and highest level at least 1 ----
        {"scene/menus/GemShop.json", R"("cellId": "dps", "cost": 50)", R"("cellId": "dps", "cost": 0)",
         "GemsMenu.cells[0] (GemsCell1): \"cost\" must be a whole number from 1 to 2147483647, found 0"},
        {"scene/menus/GemShop.json", R"("cellId": "gameSpeed", "cost": 150, "maxLevel": 10)",
         R"("cellId": "gameSpeed", "cost": 150, "maxLevel": 0)",
         "GemsMenu.cells[13] (GemsCell14): \"maxLevel\" must be a whole number from 1 to 2147483647, found 0"},
        {"scene/menus/GemShop.json", R"("cellId": "petKills")", R"("cellId": "techPts")",
         "GemsMenu.cells[11] (GemsCell12): \"techPts\" has a cell already"},
        {"scene/menus/GemShop.json", R"("cellId": "tournPts")", R"("cellId": "tournamentPts")",
         "GemsMenu.cells[8] (GemsCell9): \"tournamentPts\" is not a gem upgrade"},
        {"scene/menus/GemShop.json", R"(,
     {"cell": "GemsCell14", "cellId": "gameSpeed", "cost": 150, "maxLevel": 10})",
         "", "GemsMenu.cells: no cell for \"gameSpeed\""},
        // ---- end of gem shop ----
        // ---- outside pages: a page that cannot be opened names its setting ----
        {"services.json", R"("terms": "pages/terms.html")", R"("terms": "pages/termz.html")",
         "services.json: \"terms\": pages/termz.html: the page does not exist"},
        {"services.json", R"("wiki": "")", R"("wiki": "javascript:void")",
         "services.json: \"wiki\" must be empty, an http:// or https:// address, or pages/<file>"},
        // ---- end of outside pages ----
        // ---- loadouts: names a layout text can hold, ten and two slots, complete previews ----
        {"commanders.json", R"("id": "CommanderSupport")", R"("id": "Commander,Support")",
         "commander \"Commander,Support\" (entry 2): field \"id\": must not hold \",\", which separates a loadout's names"},
        {"commanders.json", R"("id": "CommanderSupport")", R"("id": "bee")",
         "commander \"bee\" (entry 2): field \"id\": \"bee\" names a tower too; a loadout could not tell them apart"},
        {"scene/GameScene.json", R"("ForestSlot9", "ForestSlot10"])", R"("ForestSlot9"])",
         "TowerManager.placementsForest: holds 9 slots; a map has exactly 10"},
        {"scene/panels/LoadoutsPanel.json", R"("LoadoutBoardIcon", "count": 12)", R"("LoadoutBoardIcon", "count": 11)",
         "LoadoutCell.forestTowers: \"LoadoutCell1_forestTowers\" holds 11 entries; it needs 12"},
        {"scene/panels/LoadoutsPanel.json", R"("LoadoutSpellAuto", "count": 4)", R"("LoadoutSpellAuto", "count": 3)",
         "\"LoadoutSpellAuto1\" holds 3 entries; it needs 4"},
        // ---- end of loadouts ----
    };
    for (const auto& spoiled : cases) {
        const auto dir = std::filesystem::temp_directory_path() / ("vorlanth-range-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::copy(platform::DataDirectory::shipped(), dir, std::filesystem::copy_options::recursive);
        std::stringstream text;
        text << std::ifstream(dir / spoiled.file).rdbuf();
        std::string content = text.str();
        auto at = content.find(spoiled.from);
        ASSERT_NE(at, std::string::npos) << spoiled.file;
        content.replace(at, spoiled.from.size(), spoiled.to);
        std::ofstream(dir / spoiled.file, std::ios::trunc) << content;

        auto errors = app::findDataErrors(dir);
        EXPECT_TRUE(anyContains(errors, spoiled.expected)) << joined(errors);
        EXPECT_EQ(errors.size(), 1u) << joined(errors);
        std::filesystem::remove_all(dir);
    }
}

// Every data file comes from the one shipped data directory, which VORLANTH_DATA moves.
TEST(CheckData, DataFilesAreLookedUpInOnePlace) {
    ASSERT_EQ(::setenv("VORLANTH_DATA", "/elsewhere/data", 1), 0);
    EXPECT_EQ(platform::DataDirectory::shipped(), std::filesystem::path("/elsewhere/data"));
    EXPECT_EQ(TowerDefinitions::shippedFile(), std::filesystem::path("/elsewhere/data/towers.json"));
    ::unsetenv("VORLANTH_DATA");
    EXPECT_EQ(TowerDefinitions::shippedFile(), platform::DataDirectory::shipped() / "towers.json");
}

}  // namespace
