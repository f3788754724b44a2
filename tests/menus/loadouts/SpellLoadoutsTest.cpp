// Spell loadouts: the four HUD slots and their auto-cast, saved as codes and loaded back, never
// granting an auto-cast the gems did not buy.
#include <string>

#include "_scripts/record/SpellFields.h"
#include "engine/ui/Button.h"
#include "tests/menus/loadouts/LoadoutsScene.h"

namespace {

// Sets active spells or stored texts in the record, calls the panel's save or load, and reads the
// record back. A spell's flags are reached through SpellFields, whose members point into
// GameManager, so gm().*spell(n).autoBosses and the flag's named field are the same storage.
// Whether an auto-cast is bought is kept apart from its mode; loading changes the mode only, and
// only where it is bought. Warnings are counted from the log as a running total for the test.
class SpellLoadouts : public LoadoutsScene {
protected:
    GameManager& gm() { return h.gm(); }
    // The result is dereferenced without a check, so n must be the number of an existing spell.
    const SpellFields& spell(int n) { return *SpellFields::of(n); }
    // Marks the auto-cast as bought without choosing a mode.
    void buyAuto(int n) { gm().*spell(n).autoUnlocked = true; }
};

TEST_F(SpellLoadouts, SavedSlotsAndCodesComeBackWhenLoaded) {
    gm().spellActive1 = 1;
    gm().spellActive2 = 3;
    gm().spellActive3 = 9;
    gm().spellActive4 = 0;
    buyAuto(1);
    spell(1).setAutoMode(gm(), SpellFields::AutoMode::Always);
    buyAuto(9);
    spell(9).setAutoMode(gm(), SpellFields::AutoMode::Bosses);
    panel().saveSpellLayout(2);
    EXPECT_EQ(gm().spellLoadoutSpells2, "1,3,9,0");
    // Spell 1 is on always, code 1, and spell 9 on bosses, code 2. Spell 3 has no auto-cast bought
    // and slot 4 is empty, so both give 0.
    EXPECT_EQ(gm().spellLoadoutAuto2, "1,0,2,0");
    EXPECT_EQ(gm().spellLoadoutName2, "Spells2") << "an empty name field takes its default";

    gm().spellActive1 = 5;
    gm().spellActive2 = 0;
    spell(1).setAutoMode(gm(), SpellFields::AutoMode::Off);
    spell(9).setAutoMode(gm(), SpellFields::AutoMode::Always);
    // The panel has to be open before the load, or the check that the load closes it would hold
    // anyway.
    open();
    panel().loadSpellLayout(2);
    EXPECT_EQ(gm().spellActive1, 1);
    EXPECT_EQ(gm().spellActive2, 3);
    EXPECT_EQ(gm().spellActive3, 9);
    EXPECT_EQ(gm().spellActive4, 0);
    EXPECT_EQ(LoadoutsPanel::getAutocastSetting(1), 1);
    EXPECT_EQ(LoadoutsPanel::getAutocastSetting(9), 2);
    EXPECT_FALSE(h.shown("LoadoutsPanel"));
    EXPECT_EQ(loadoutWarnings(), 0u);
}

TEST_F(SpellLoadouts, CodesSetBossesOrAlwaysWithTheTwoFlagsNeverBothSet) {
    for (int n : {7, 10, 8, 11}) buyAuto(n);
    // Code 2 must clear this flag as well as set the bosses flag, or spell 7 would end with both.
    gm().spellGoldDropAutoActive = true;  // 7: always, before the load
    gm().spellLoadoutSpells1 = "7,10,8,11";
    gm().spellLoadoutAuto1 = "2,2,1,1";
    panel().loadSpellLayout(1);
    EXPECT_EQ((std::array{gm().spellActive1, gm().spellActive2, gm().spellActive3, gm().spellActive4}),
              (std::array{7, 10, 8, 11}));
    for (int n : {7, 10}) {
        EXPECT_TRUE(gm().*spell(n).autoBosses) << n;
        EXPECT_FALSE(gm().*spell(n).autoActive) << n;
    }
    for (int n : {8, 11}) {
        EXPECT_TRUE(gm().*spell(n).autoActive) << n;
        EXPECT_FALSE(gm().*spell(n).autoBosses) << n;
    }
    // Code 3 means bought but off: both mode flags are cleared and the unlock stays. Code 0 is
    // what a spell without the auto-cast gives, and also a number such as 13 that names no spell.
    LoadoutsPanel::setAutocastSetting(8, 3);
    EXPECT_FALSE(gm().spellBlocksChanceAutoActive);
    EXPECT_FALSE(gm().spellBlocksChanceAutoBosses);
    EXPECT_TRUE(gm().spellBlocksChanceAutoUnlocked) << "the unlock is not the code's to touch";
    EXPECT_EQ(LoadoutsPanel::getAutocastSetting(8), 3);
    EXPECT_EQ(LoadoutsPanel::getAutocastSetting(13), 0);
}

TEST_F(SpellLoadouts, ATextNeverGrantsAnAutocastNorChangesFlagsByABadCode) {
    buyAuto(8);
    gm().spellLoadoutSpells1 = "7,10,8,11";
    gm().spellLoadoutAuto1 = "1,5,2,2";  // 7 and 11 never bought, 10 a code no setting has
    gm().spellExpBoostAutoBosses = true;
    buyAuto(10);
    panel().loadSpellLayout(1);
    EXPECT_FALSE(gm().spellGoldDropAutoActive) << "code 1 without the auto-cast bought";
    EXPECT_FALSE(gm().spellGameSpeedAutoBosses);
    EXPECT_TRUE(gm().spellExpBoostAutoBosses) << "code 5 leaves the spell's flags";
    EXPECT_TRUE(gm().spellBlocksChanceAutoBosses);
    // One each for spell 7 and spell 11, whose auto-casts are not bought, and one for the unknown
    // code 5 on spell 10. Spell 8 is bought and takes its code 2 without a warning.
    EXPECT_EQ(loadoutWarnings(), 3u);
}

TEST_F(SpellLoadouts, ALoadoutNeverSavedChangesNothingAndKeepsThePanelOpen) {
    gm().spellActive1 = 4;
    open();
    EXPECT_FALSE(h.component<engine::Button>("LoadoutSpellLoad3").interactable);
    // The disabled button is bypassed here, so the method itself must refuse an empty loadout.
    panel().loadSpellLayout(3);
    EXPECT_EQ(gm().spellActive1, 4);
    EXPECT_TRUE(h.shown("LoadoutsPanel"));
    // There are four spell loadouts; 5 must be refused without touching the slots.
    panel().loadSpellLayout(5);
    EXPECT_EQ(gm().spellActive1, 4);
}

TEST_F(SpellLoadouts, TheSpellCycleWrapsFromOneToFourAndLoadsIt) {
    gm().spellLoadoutSpells4 = "2,0,0,0";
    gm().spellLoadoutAuto4 = "0,0,0,0";
    open();
    EXPECT_EQ(panel().spellLoadoutNum, 1);
    // Up counts down: from 1 it wraps to 4 and loads that set at once, which puts spell 2 in the
    // first slot. Down then wraps from 4 back to 1.
    panel().LoadoutSpellButtonUp();
    EXPECT_EQ(panel().spellLoadoutNum, 4);
    EXPECT_EQ(gm().spellActive1, 2);
    panel().LoadoutSpellButtonDown();
    EXPECT_EQ(panel().spellLoadoutNum, 1);
}

TEST_F(SpellLoadouts, ThePreviewShowsIconsCoversAndLabelsOfTheStoredTexts) {
    buyAuto(3);
    gm().spellLoadoutSpells1 = "3,0,13,12";
    gm().spellLoadoutAuto1 = "1,0,9,3";
    gm().spellLoadoutSpells2 = "5,6,0,0";
    gm().spellLoadoutAuto2 = "2,1,0,0";
    panel().updatePanel();
    // Rows count from 0, so row 0 previews loadout 1. Its entries are spell 3 bought with code 1,
    // an empty slot, the unknown spell 13 with the unknown code 9, and spell 12 with code 3, which
    // reads "Off" although its auto-cast is not bought.
    const LoadoutsPanel::SpellRow& row = panel().spellRows[0];
    EXPECT_TRUE(row.sprites[0]->gameObject().activeSelf());
    EXPECT_EQ(row.sprites[0]->sprite, h.ui().listSpellSprites[3]);
    EXPECT_TRUE(row.covers[1]->gameObject().activeSelf());
    EXPECT_TRUE(row.covers[2]->gameObject().activeSelf()) << "13 names no spell: a cover, no icon out of the list";
    EXPECT_FALSE(row.sprites[2]->gameObject().activeSelf());
    EXPECT_EQ(row.autoTexts[0]->text, "Always");
    EXPECT_EQ(row.autoTexts[1]->text, "N/A");
    EXPECT_EQ(row.autoTexts[2]->text, "");
    EXPECT_EQ(row.autoTexts[3]->text, "Off");
    // Without the auto-cast bought, the load leaves codes 1 and 2 unset: so does the preview.
    for (std::size_t slot : {0u, 1u}) EXPECT_EQ(panel().spellRows[1].autoTexts[slot]->text, "N/A") << slot;
    // Loading these texts would warn about 13 and 9.
    EXPECT_EQ(loadoutWarnings(), 0u) << "a redraw leaves the warnings to the load";
}

}  // namespace
