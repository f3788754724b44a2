// The talent trees of data/commanders.json, checked as the file is loaded: every fault names the
// file, the commander, the cell and the field.
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "_scripts/battle/CommanderDefinitions.h"

namespace {

// Checks the commander data loader from both sides: the shipped file must load, and a copy with
// one deliberate fault must be refused with a message that locates it. The fault cases parse the
// shipped JSON, edit it in memory, turn it back into text and pass that to the loader, so the file
// on disk stays untouched. The errors thrown come back as one string to search.
nlohmann::json shipped() {
    std::ifstream in(CommanderDefinitions::shippedFile());
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

// Every fault, one a line.
std::string errorsOf(const nlohmann::json& data) {
    // Only TowerDataError is turned into text; an exception of another type leaves the helper and
    // fails the test. Data that loads gives an empty string, which contains none of the expected
    // messages, so an accepted fault fails its case.
    try {
        CommanderDefinitions::fromText(data.dump(), "commanders.json");
    } catch (const TowerDataError& e) {
        std::string lines;
        for (const std::string& line : e.errors()) lines += line + "\n";
        return lines;
    }
    return "";
}

TEST(CommanderTreeData, TheShippedTreesLoadInIndexOrder) {
    const CommanderDefinitions defs = CommanderDefinitions::load(CommanderDefinitions::shippedFile());
    for (const CommanderDefinition& def : defs.commanders()) {
        // ASSERT rather than EXPECT: a wrong size ends the test before the fixed indices below, up
        // to 16, are read.
        ASSERT_EQ(def.tree.size(), 18u) << def.id;
        EXPECT_EQ(def.tree[0].maxLevel, 1) << def.id;
    }
    EXPECT_EQ(defs.commanders()[0].tree[6].cellId, "evoDps_dps");
    EXPECT_EQ(defs.commanders()[1].tree[16].maxLevel, 2) << "the support's extra hauler";
}

TEST(CommanderTreeData, ABrokenTreeNamesTheCommanderTheCellAndTheField) {
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> spoil;
        std::string expected;
    };
    // The explicit reference return type lets a case edit the document in place; a plain auto
    // return would change a copy. The index counts from 0 but messages count entries from 1, so
    // tree(d, 4) is reported as entry 5.
    auto tree = [](nlohmann::json& d, int commander) -> nlohmann::json& { return d["commanders"][commander]["tree"]; };
    const Case cases[] = {
        {"a root of two levels", [&](nlohmann::json& d) { tree(d, 0)[0]["maxLevel"] = 2; },
         "commanders.json: commander \"CommanderDps\" (entry 1): field \"tree[0].maxLevel\": this cell's rule reads it up to 1, so it must be 1, found 2"},
        {"an unknown key", [&](nlohmann::json& d) { tree(d, 1)[4]["cellId"] = "noSuchUpgrade"; },
         "commander \"CommanderSupport\" (entry 2): field \"tree[4].cellId\": \"noSuchUpgrade\" is not an upgrade key"},
        {"17 cells", [&](nlohmann::json& d) { tree(d, 4).erase(17); },
         "commander \"CommanderExotic\" (entry 5): field \"tree\": must list the 18 talent cells in index order, found 17 cells"},
        {"a splash cell of two levels", [&](nlohmann::json& d) { tree(d, 2)[12]["maxLevel"] = 2; },
         "commander \"CommanderDebuff\" (entry 3): field \"tree[12].maxLevel\": this cell's rule reads it up to 1"},
        {"an amount below 0", [&](nlohmann::json& d) { tree(d, 3)[5]["upgValue"] = -1; },
         "commander \"CommanderSpecial\" (entry 4): field \"tree[5].upgValue\": must be a whole number from 0"},
        {"a key without an icon", [&](nlohmann::json& d) { tree(d, 0)[7].erase("icon"); },
         "field \"tree[7].icon\": missing: \"spellPower_buff\" has no icon of its own"},
        {"a field the tree does not know", [&](nlohmann::json& d) { tree(d, 0)[3]["cost"] = 5; },
         "field \"tree[3].cost\": unknown field"},
        {"no tree", [&](nlohmann::json& d) { d["commanders"][0].erase("tree"); },
         "commander \"CommanderDps\" (entry 1): field \"tree\": missing"},
    };
    for (const Case& c : cases) {
        // Parsed afresh for each case, so that one case's fault doesn't carry over into the next.
        nlohmann::json data = shipped();
        c.spoil(data);
        EXPECT_THAT(errorsOf(data), ::testing::HasSubstr(c.expected)) << c.what;
    }
}

}  // namespace
