// A player's way through the spells menu with taps alone: open it from the tab bar, level a spell
// from 0, equip it, buy its auto-cast and tick "Always"; the HUD slot follows each step.
#include <filesystem>

#include <gtest/gtest.h>

#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/ui/Image.h"
#include "tests/support/BattleHarness.h"

// The steps build on each other: the equip button appears only once the spell has a level, and the
// HUD slot's auto button is checked after the spell is equipped and its auto-cast bought. Energy
// and gems are set to cover one level and one auto-cast, with the remainders checked after each
// purchase.
TEST(SpellsMenuPlay, LevelEquipAndAutocastASpellByTaps) {
    BattleHarness h;
    h.startBattle();
    GameManager& gm = h.gm();
    gm.resEnergy = 1000;
    gm.resGems = 60;
    // The amounts were written straight to the fields, so the resource panel is refreshed by hand.
    h.ui().updateResPanel();

    h.tap("UpgradesTab");
    h.tap("UpgSpellsTab");
    h.frame();
    ASSERT_TRUE(h.shown("SpellsCell3"));
    EXPECT_EQ(h.object("SpellsCell3").rect.sizeDelta.y, 120.0f);
    EXPECT_FALSE(h.shown("SpellsCell3Equip"));

    h.scrollIntoView("SpellsCell3Buy");
    h.tap("SpellsCell3Buy");
    EXPECT_EQ(gm.spellDpsLvl, 1);
    // The first level costs 50, so 1000 becomes 950.
    EXPECT_EQ(gm.resEnergy, 950);
    EXPECT_EQ(h.object("SpellsCell3").rect.sizeDelta.y, 190.0f) << "the cell grows";
    // Cell 4 sits below the 60-high heading and cell 3, so it moves from 60 + 120 = 180 to 250.
    EXPECT_EQ(h.object("SpellsCell4").rect.anchoredPosition.y, 60.0f + 190.0f) << "and the cells below it move down";
    EXPECT_EQ(h.text("SpellsCell3Level"), "(Lv. 1)");

    h.scrollIntoView("SpellsCell3Equip");
    h.tap("SpellsCell3Equip");
    EXPECT_EQ(gm.spellActive1, 3);
    // The sprite list is indexed by spell number.
    EXPECT_EQ(h.component<engine::Image>("SpellSlot1Icon").sprite, h.ui().listSpellSprites[3]);

    h.scrollIntoView("SpellsCell3Auto");
    h.tap("SpellsCell3Auto");
    EXPECT_TRUE(gm.spellDpsAutoUnlocked);
    // Auto-cast costs 50 of the 60 gems.
    EXPECT_EQ(gm.resGems, 10);
    h.scrollIntoView("SpellsCell3AutoAlways");
    h.tap("SpellsCell3AutoAlways");
    EXPECT_TRUE(gm.spellDpsAutoActive);
    EXPECT_TRUE(h.shown("SpellsCell3AutoAlwaysMark"));
    h.frame();

    const std::filesystem::path dir = VORLANTH_TEST_PICTURES;
    std::filesystem::create_directories(dir);
    h.writeFramePng(dir / "spells-menu-play.png");

    h.tap("UpgradesMenuClose");
    h.frame();
    EXPECT_TRUE(h.shown("SpellSlot1AutoButton"));
    EXPECT_EQ(h.text("SpellSlot1AutoText"), "Auto");
    h.writeFramePng(dir / "spells-menu-play-hud.png");
}
