// The loadout texts as the record stores them: written in the en-US form whatever the culture,
// and read back tolerantly, each bad field skipped with one warning.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "_scripts/battle/Tower.h"
#include "_scripts/menus/LoadoutTexts.h"
#include "platform/Culture.h"

namespace {

using namespace loadout_texts;

// Feeds literal texts to the loadout_texts functions and compares the resulting fields, slots and
// warning counts, with no battle scene involved. The targeting tests parse a text first and then
// apply the result to a Tower, so whatever the text lacks stays as the tower had it; setTargeting
// provides that starting state but leaves skillBossOnly2 alone. The layout and spell tests read
// the returned arrays directly. Parsing adds to a warnings vector the caller owns, so a vector
// passed to several calls collects the warnings of them all.
void setTargeting(Tower& tower, bool boss1, bool boss3, int priority, bool focusBosses, bool support, float range) {
    tower.skillBossOnly1 = boss1;
    tower.skillBossOnly3 = boss3;
    tower.targetPriority = priority;
    tower.targetFocusBosses = focusBosses;
    tower.targetSkillSupport = support;
    tower.rangeAdj = range;
}

TEST(LoadoutTexts, TargetingIsWrittenAndReadInTheEnUsFormUnderAnyCulture) {
    // German formatting would turn 0.5 into "0,50", and its comma would split the range into two
    // fields. The culture outlives this test's objects, so en-US is set again once the parse is
    // done.
    platform::Culture::setCurrent(platform::Culture("de-DE", {.decimalSeparator = ",", .groupSeparator = "."}));
    Tower saved;
    EXPECT_EQ(formatTargeting(saved), "0,0,0,0,0,0,0,1.00");
    setTargeting(saved, true, true, 2, true, false, 0.5f);
    // Field 1 is skillBossOnly1, field 3 skillBossOnly3, field 5 the priority, 6 focus bosses, 7
    // skill support and 8 the range with two decimals.
    EXPECT_EQ(formatTargeting(saved), "1,0,1,0,2,1,0,0.50");

    Tower loaded;
    // Each checked setting starts at a value other than the expected one, so a field the load
    // fails to write shows up.
    setTargeting(loaded, false, false, 0, false, true, 1.0f);
    loaded.skillBossOnly2 = true;
    std::vector<std::string> warnings;
    applyTargeting(parseTargeting("1,0,1,0,2,1,0,0.50", "t", warnings), loaded);
    platform::Culture::setCurrent(platform::Culture::enUS());
    EXPECT_TRUE(warnings.empty());
    EXPECT_TRUE(loaded.skillBossOnly1);
    EXPECT_FALSE(loaded.skillBossOnly2);
    EXPECT_TRUE(loaded.skillBossOnly3);
    EXPECT_EQ(loaded.targetPriority, 2);
    EXPECT_TRUE(loaded.targetFocusBosses);
    EXPECT_FALSE(loaded.targetSkillSupport);
    EXPECT_EQ(loaded.rangeAdj, 0.5f) << "the \".\" is read as the decimal point under a comma culture too";
}

TEST(LoadoutTexts, DamagedTargetingSetsOnlyItsGoodFieldsWithOneWarningEach) {
    struct Case {
        const char* text;
        int priority;
        float range;
        bool focusBosses;
        std::size_t warnings;
    };
    // The tower starts at priority 1, range 0.8, focus bosses on.
    const Case cases[] = {
        {"0,0,0,0,x,0,0,0.25", 1, 0.25f, false, 1},
        {"0,0,0,0,7,0,0,0.25", 1, 0.25f, false, 1},
        {"0,0,0,0,3,0,0,abc", 3, 0.8f, false, 1},
        {"0,0,0,0,3,0,0,1.5", 3, 1.0f, false, 1},
        {"0,0,0,0,3,0,0,-1", 3, 0.0f, false, 1},
        {"0,0,0,0,3,0,0,nan", 3, 0.8f, false, 1},
        {"0,0,0,0,2", 2, 0.8f, true, 0},        // missing fields keep their settings
        {"0,0,0,0,,,,", 1, 0.8f, true, 0},      // so do empty ones
        {"0,0,0,0,0,0,0,0.30,9,9", 0, 0.3f, false, 1},  // extra fields are ignored
        {"", 1, 0.8f, true, 0},
    };
    // A priority of "x" or 7 is refused and 1 stays, while 3 is accepted. A range that is a number
    // but outside 0 to 1 is clamped with a warning (1.5 gives 1.0, -1 gives 0.0), whereas "abc"
    // and "nan" leave 0.8. In each of these rows the sixth field, 0, still turns focus bosses off:
    // one bad field does not stop the others.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Tower tower;
        setTargeting(tower, false, false, 1, true, false, 0.8f);
        std::vector<std::string> warnings;
        applyTargeting(parseTargeting(c.text, "targetLoadoutMap0_2 of bee", warnings), tower);
        EXPECT_EQ(tower.targetPriority, c.priority);
        EXPECT_EQ(tower.rangeAdj, c.range);
        EXPECT_EQ(tower.targetFocusBosses, c.focusBosses);
        ASSERT_EQ(warnings.size(), c.warnings);
        // Searching backwards from position 0 can match only at the start, so the warning must
        // begin with the name given to the parser.
        for (const std::string& w : warnings) EXPECT_EQ(w.rfind("targetLoadoutMap0_2 of bee", 0), 0u) << w;
    }
}

TEST(LoadoutTexts, LayoutsReadInTheFullTheTenEntryAndTheNeverSavedForm) {
    std::vector<std::string> warnings;
    // Entries 0 to 9 are tower slots, 10 and 11 the commander slots. Each of the twelve is
    // followed by a comma, and the empty piece after the last comma is not counted as a thirteenth
    // entry.
    const auto full = splitLayout("bee,,bird,,,,,,,,CommanderDps,,", "map0Layout", warnings);
    EXPECT_EQ(full[0], "bee");
    EXPECT_EQ(full[2], "bird");
    EXPECT_EQ(full[10], "CommanderDps");
    EXPECT_EQ(full[11], "");
    EXPECT_EQ(joinLayout(full), "bee,,bird,,,,,,,,CommanderDps,,");

    const auto legacy = splitLayout("a,b,c,d,e,f,g,h,i,j", "map0Layout", warnings);
    EXPECT_EQ(legacy[9], "j");
    EXPECT_EQ(legacy[10], "") << "the ten-entry form leaves both commander slots empty";
    EXPECT_EQ(splitLayout("", "map0Layout", warnings), (std::array<std::string, kLayoutEntries>{}));
    EXPECT_TRUE(warnings.empty());

    // The vector is still empty here, so warnings[0] below belongs to this call. Both "m" and "n"
    // lie past the end, yet they share one warning.
    const auto longer = splitLayout("a,b,c,d,e,f,g,h,i,j,k,l,m,n,", "map0Layout3", warnings);
    EXPECT_EQ(longer[11], "l");
    ASSERT_EQ(warnings.size(), 1u) << "entries past the twelfth: one warning";
    EXPECT_NE(warnings[0].find("map0Layout3"), std::string::npos);
}

TEST(LoadoutTexts, SpellSetsKeepTheirGoodEntriesAndEmptyTheRest) {
    struct Case {
        const char* spells;
        const char* codes;
        std::array<int, 4> slots;
        std::array<std::optional<int>, 4> codesRead;
        std::size_t warnings;
    };
    const Case cases[] = {
        {"7,10,8,11", "2,2,1,1", {7, 10, 8, 11}, {2, 2, 1, 1}, 0},
        {"7,x,8,11", "1,1,1,1", {7, 0, 8, 11}, {1, 1, 1, 1}, 1},
        {"7,7,8,11", "1,1,1,1", {7, 0, 8, 11}, {1, 1, 1, 1}, 1},
        {"13,0,0,0", "0,0,0,0", {0, 0, 0, 0}, {0, 0, 0, 0}, 1},
        {"-1,0,0,0", "0,0,0,0", {0, 0, 0, 0}, {0, 0, 0, 0}, 1},
        {"7,10,8,11", "5,1,1,1", {7, 10, 8, 11}, {std::nullopt, 1, 1, 1}, 1},
        {"7,10", "2,2", {7, 10, 0, 0}, {2, 2, std::nullopt, std::nullopt}, 4},
        {"0,0,3,3", "0,0,0,0", {0, 0, 3, 0}, {0, 0, 0, 0}, 1},
    };
    // An unusable spell becomes 0, an empty slot, but an unusable code becomes nullopt, because 0
    // is itself a valid code. Zeros may repeat: "0,0,3,3" loses only its second 3. Unlike in
    // targeting texts, missing entries are reported, so "7,10" with "2,2" gives two warnings for
    // spells and two for codes.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.spells) + " / " + c.codes);
        std::vector<std::string> warnings;
        const auto set = parseSpellSet(c.spells, c.codes, "spellLoadoutSpells1", warnings);
        ASSERT_TRUE(set.has_value());
        EXPECT_EQ(set->spells, c.slots);
        EXPECT_EQ(set->codes, c.codesRead);
        EXPECT_EQ(warnings.size(), c.warnings);
    }
    std::vector<std::string> warnings;
    // Two empty texts give no set at all, which keeps a loadout never saved apart from "0,0,0,0",
    // a saved set of four empty slots.
    EXPECT_FALSE(parseSpellSet("", "", "spellLoadoutSpells2", warnings)) << "a loadout never saved sets nothing";
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(joinNumbers({7, 10, 8, 11}), "7,10,8,11");
}

}  // namespace
