// The spells menu on the game's scene: prices and caps, the cells' heights and the groups'
// stacking, equipping into the HUD slots, auto-cast and its two boxes, clicks on a state that is no
// longer true, 'Archmage', the 2 s energy poll and the descriptions with their factors.
#include <algorithm>
#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "_scripts/battle/Commander.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/record/SpellDescriptions.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/screen/spells/SpellsScene.h"

namespace {

class SpellsMenu : public ::testing::Test, protected SpellsScene {
protected:
    // The commander of that type standing on a slot with its spell power cell at `power`.
    void placeCommander(Commander* TowerManager::*commander, int power) {
        TowerManager& towers = h.towers();
        if (towers.*commander == nullptr)
            towers.*commander = &h.engine().activeScene().createObject("TestCommander").addComponent<Commander>();
        (towers.*commander)->onPlaceNum = 11;
        (towers.*commander)->row5_col2 = power;
    }
    std::string desc(int spellId) {
        redraw();
        return cell(spellId).descText->text;
    }
    std::string hudSlotIcon(int slot) { return h.component<engine::Image>("SpellSlot" + std::to_string(slot) + "Icon").sprite; }
};

TEST(SpellsCellPrice, TriangularSumTimesTheStepOfItsShareOfTheTopLevel) {
    struct Case {
        int upgCost, level, maxLvl;
        long long price;
    };
    const Case cases[] = {
        {100, 0, 15, 100},
        {100, 4, 15, 1500},          // below round(4.95) = 5
        {100, 5, 15, 4200},          // 2100 x 2
        {50, 9, 15, 50 * 55 * 2},    // 0.66 x 15 = 9.9 rounds to 10
        {50, 10, 15, 50 * 66 * 3},
        {50, 13, 15, 50 * 105 * 3},  // 0.9 x 15 = 13.5 rounds up to 14 in float
        {50, 14, 15, 50 * 120 * 5},
        {100, 15, 15, 100 * 136 * 25},  // the title's levels
        {100, 17, 15, 100 * 171 * 25},
        {100, 18, 15, 100 * 190 * 50},
        {150, 2, 10, 150 * 6},       // 0.33 x 10 = 3.3 rounds to 3
        {150, 3, 10, 150 * 10 * 2},
        {150, 6, 10, 150 * 28 * 2},  // 6.6 rounds to 7
        {150, 7, 10, 150 * 36 * 3},
        {150, 9, 10, 150 * 55 * 5},
        {100, -1, 15, 0},
        // Stored levels whose 32-bit price would wrap below 0: held at the int maximum.
        {100, 10000, 15, INT_MAX},
        {INT_MAX, 2000000000, 15, INT_MAX},
        {INT_MAX, 0, 15, INT_MAX},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpellsCell::levelPrice(c.upgCost, c.level, c.maxLvl), c.price)
            << c.upgCost << " at " << c.level << " of " << c.maxLvl;
}

// 'Spellcaster' adds five levels to nine spells; PctDmg, Freeze and Weaken stop at their maxLvl.
TEST_F(SpellsMenu, TheTitleLiftsTheCapOfNineSpellsAndLeavesThree) {
    GameManager& gm = h.gm();
    gm.resEnergy = GameManager::kEnergyCeiling;
    for (int spell = 1; spell <= 12; ++spell) level(spell) = cell(spell).maxLvl;
    gm.lbTitleSpellCaster = true;
    redraw();
    for (int spell = 1; spell <= 12; ++spell) {
        const bool lifted = spell != 2 && spell != 9 && spell != 12;
        SCOPED_TRACE(spell);
        EXPECT_EQ(spell_texts::levelCap(gm, spell, cell(spell).maxLvl), cell(spell).maxLvl + (lifted ? 5 : 0));
        EXPECT_EQ(h.shown(name(spell) + "Buy"), lifted);
        EXPECT_EQ(h.shown(name(spell) + "Max"), !lifted);
    }
    gm.lbTitleSpellCaster = false;
    redraw();
    EXPECT_FALSE(h.shown(name(1) + "Buy"));
    EXPECT_TRUE(h.shown(name(1) + "Max"));
    EXPECT_TRUE(h.shown(name(1) + "Equip")) << "a capped spell can still be equipped";
}

// Groups start at 1, 50 apart, each its 60-high heading plus its cells (120 high with no level,
// 190 once levelled); the content holds them all.
TEST_F(SpellsMenu, CellsGrowWithTheirFirstLevelAndTheGroupsBelowMoveDown) {
    const auto y = [&](const std::string& object) { return h.object(object).rect.anchoredPosition.y; };
    const auto height = [&](const std::string& object) { return h.object(object).rect.sizeDelta.y; };
    EXPECT_EQ(y("SpellsCombatGroup"), 1.0f);
    EXPECT_EQ(height("SpellsCombatGroup"), 540.0f);
    EXPECT_EQ(y("SpellsTowerGroup"), 591.0f);
    EXPECT_EQ(y("SpellsResourceGroup"), 1181.0f);
    EXPECT_EQ(height("SpellsContent"), 3 * 540.0f + 101.0f);
    EXPECT_FALSE(h.shown(name(3) + "Equip"));
    EXPECT_FALSE(h.shown(name(3) + "Auto"));

    level(3) = 1;
    level(4) = 1;
    redraw();
    EXPECT_EQ(height(name(3)), 190.0f);
    EXPECT_EQ(y(name(3)), 60.0f);
    EXPECT_EQ(y(name(4)), 250.0f);
    EXPECT_EQ(y(name(5)), 440.0f);
    EXPECT_EQ(height("SpellsTowerGroup"), 680.0f);
    EXPECT_EQ(y("SpellsResourceGroup"), 591.0f + 680.0f + 50.0f);
    EXPECT_EQ(height("SpellsContent"), 2 * 540.0f + 680.0f + 101.0f);
    EXPECT_EQ(h.object(name(3) + "Buttons").rect.anchoredPosition.y, -22.0f) << "22 up from the cell's foot";
    EXPECT_EQ(h.object(name(5) + "Title").rect.anchoredPosition.y, 12.0f);
    EXPECT_EQ(h.object(name(3) + "Title").rect.anchoredPosition.y, 8.0f);
    for (const char* shown : {"Buy", "Equip", "Auto"}) EXPECT_TRUE(h.shown(name(3) + shown)) << shown;
    EXPECT_EQ(cell(3).levelText->text, "(Lv. 1)");
    EXPECT_EQ(cell(5).levelText->text, "<i>(Lv. 0)</i>");
}

TEST_F(SpellsMenu, ALevelIsPaidOnlyWhileTheShownPriceStillHolds) {
    GameManager& gm = h.gm();
    gm.resEnergy = 100;
    redraw();
    ASSERT_TRUE(cell(1).buyButton->interactable);
    gm.resEnergy = 99;  // a cast from the HUD spent it within the poll's 2 s
    cell(1).clickedUpgradeButton();
    EXPECT_EQ(level(1), 0);
    EXPECT_EQ(gm.resEnergy, 99);
    EXPECT_FALSE(cell(1).buyButton->interactable) << "the click redraws";

    gm.resEnergy = 100;
    redraw();
    level(1) = 1;  // the level moved (a loadout, a cloud copy): the shown price is another level's
    cell(1).clickedUpgradeButton();
    EXPECT_EQ(level(1), 1);
    EXPECT_EQ(gm.resEnergy, 100);

    level(1) = 0;
    redraw();
    h.tap(name(1) + "Buy");
    EXPECT_EQ(level(1), 1);
    EXPECT_EQ(gm.resEnergy, 0);
    EXPECT_EQ(cell(1).useCost, 300);
    EXPECT_EQ(h.text(name(1) + "BuyText"), "300");
}

// A stored level below 0 prices at 0 and would sell levels for nothing; the loading repairs it, and
// the cell keeps it dimmed meanwhile.
TEST_F(SpellsMenu, ALevelBelowZeroIsNeverSold) {
    GameManager& gm = h.gm();
    gm.resEnergy = 1000;
    level(4) = -1;
    redraw();
    EXPECT_EQ(cell(4).useCost, 0);
    EXPECT_FALSE(cell(4).buyButton->interactable);
    cell(4).clickedUpgradeButton();
    EXPECT_EQ(level(4), -1);
    EXPECT_EQ(gm.resEnergy, 1000);
}

TEST_F(SpellsMenu, EquipFillsTheFirstEmptySlotAndRemoveClearsTheFirstMatch) {
    GameManager& gm = h.gm();
    for (int spell : {1, 3, 4, 5, 6}) level(spell) = 1;
    gm.spellActive1 = 1;
    gm.spellActive3 = 4;
    gm.spellActive4 = 5;
    redraw();
    EXPECT_EQ(h.text(name(3) + "EquipText"), "Equip");
    EXPECT_FALSE(h.shown(name(3) + "Highlight"));
    tapInView(name(3) + "Equip");
    EXPECT_EQ(gm.spellActive2, 3);
    EXPECT_EQ(hudSlotIcon(2), h.ui().listSpellSprites[3]) << "the HUD slot shows it";
    EXPECT_EQ(h.text(name(3) + "EquipText"), "Remove");
    EXPECT_EQ(h.component<engine::Image>(name(3) + "Equip").sprite, h.ui().buttonRed);
    EXPECT_TRUE(h.shown(name(3) + "Highlight"));

    EXPECT_EQ(h.text(name(6) + "EquipText"), "Full");
    EXPECT_FALSE(cell(6).equipButton->interactable);
    EXPECT_TRUE(cell(4).equipButton->interactable) << "an equipped spell can always be removed";

    gm.spellActive4 = 1;  // a stored record with one spell twice
    cell(1).clickedEquipButton();
    EXPECT_EQ(gm.spellActive1, 0);
    EXPECT_EQ(gm.spellActive4, 1);
    EXPECT_EQ(hudSlotIcon(1), h.ui().listSpellSprites[0]);

    // Numbers of no spell are empty slots, as the HUD shows them.
    gm.spellActive1 = 13;
    gm.spellActive4 = -1;
    redraw();
    EXPECT_EQ(h.text(name(6) + "EquipText"), "Equip");
    cell(6).clickedEquipButton();
    EXPECT_EQ(gm.spellActive1, 6);
    cell(1).clickedEquipButton();
    EXPECT_EQ(gm.spellActive4, 1);
}

TEST_F(SpellsMenu, AutocastIsBoughtOnceForFiftyGemsAndThenChosenWithTheBoxes) {
    GameManager& gm = h.gm();
    level(7) = 2;
    gm.spellActive1 = 7;
    gm.resGems = 49;
    const int spent = gm.statGemsSpent;
    redraw();
    EXPECT_TRUE(h.shown(name(7) + "Auto"));
    EXPECT_FALSE(cell(7).autoButton->interactable);
    EXPECT_EQ(h.text(name(7) + "AutoText"), "50");
    EXPECT_FALSE(h.shown("SpellSlot1AutoButton"));

    gm.resGems = 50;
    redraw();
    ASSERT_TRUE(cell(7).autoButton->interactable);
    gm.resGems = 49;  // spent elsewhere since the draw
    cell(7).clickedUnlockAutocastButton();
    EXPECT_FALSE(gm.spellGoldDropAutoUnlocked);
    EXPECT_EQ(gm.resGems, 49);

    gm.resGems = 50;
    redraw();
    tapInView(name(7) + "Auto");
    EXPECT_TRUE(gm.spellGoldDropAutoUnlocked);
    EXPECT_FALSE(gm.spellGoldDropAutoActive);
    EXPECT_FALSE(gm.spellGoldDropAutoBosses);
    EXPECT_EQ(gm.resGems, 0);
    EXPECT_EQ(gm.statGemsSpent, spent + 50);
    EXPECT_FALSE(h.shown(name(7) + "Auto"));
    EXPECT_TRUE(h.shown(name(7) + "AutoAlways"));
    EXPECT_TRUE(h.shown(name(7) + "AutoBosses"));
    EXPECT_TRUE(h.shown("SpellSlot1AutoButton"));
    EXPECT_EQ(h.text("SpellSlot1AutoText"), "Off");
    cell(7).clickedUnlockAutocastButton();
    EXPECT_EQ(gm.statGemsSpent, spent + 50) << "bought once";

    struct Step {
        const char* box;
        bool always, bosses;
        const char* hud;
    };
    const Step steps[] = {
        {"AutoAlways", true, false, "Auto"},
        {"AutoBosses", false, true, "Boss"},
        {"AutoBosses", false, false, "Off"},
        {"AutoBosses", false, true, "Boss"},
        {"AutoAlways", true, false, "Auto"},
        {"AutoAlways", false, false, "Off"},
    };
    for (const Step& step : steps) {
        tapInView(name(7) + step.box);
        SCOPED_TRACE(step.box);
        EXPECT_EQ(gm.spellGoldDropAutoActive, step.always);
        EXPECT_EQ(gm.spellGoldDropAutoBosses, step.bosses);
        EXPECT_EQ(h.shown(name(7) + "AutoAlwaysMark"), step.always);
        EXPECT_EQ(h.shown(name(7) + "AutoBossesMark"), step.bosses);
        EXPECT_EQ(h.text("SpellSlot1AutoText"), step.hud);
    }

    // A stored pair with both set reads as always; either box leaves one flag at most.
    gm.spellGoldDropAutoActive = gm.spellGoldDropAutoBosses = true;
    cell(7).clickedAutoBossesButton();
    EXPECT_FALSE(gm.spellGoldDropAutoActive);
    EXPECT_TRUE(gm.spellGoldDropAutoBosses);
    // The HUD toggle writes through the same function.
    gm.spellGoldDropAutoActive = true;
    close();
    h.tap("SpellSlot1AutoButton");
    EXPECT_FALSE(gm.spellGoldDropAutoActive);
    EXPECT_FALSE(gm.spellGoldDropAutoBosses);

    // Boxes drawn before auto-cast went away (a reload) change nothing.
    open();
    gm.spellGoldDropAutoUnlocked = false;
    cell(7).clickedAutoActiveButton();
    EXPECT_FALSE(gm.spellGoldDropAutoActive);
}

// Every spell with auto-cast at its top level (15; 10 for PctDmg, Freeze and Weaken) grants the
// title once, from the purchase that completes the set.
TEST_F(SpellsMenu, ArchmageComesWithTheLastTopLevelOrAutocast) {
    GameManager& gm = h.gm();
    for (const SpellFields& spell : kSpellFields) gm.*spell.autoUnlocked = true;
    for (int spell = 1; spell <= 12; ++spell) level(spell) = SpellsPanel::lowestMaxLvl(spell);
    level(11) = 14;
    gm.lbTitleSpellCaster = true;  // so GameSpeed still has levels to buy
    gm.resEnergy = GameManager::kEnergyCeiling;
    level(2) = 9;
    redraw();
    cell(2).clickedUpgradeButton();
    EXPECT_EQ(level(2), 10);
    EXPECT_FALSE(gm.lbTitleMaxedSpells) << "GameSpeed at 14";

    cell(11).clickedUpgradeButton();
    EXPECT_EQ(level(11), 15);
    EXPECT_TRUE(gm.lbTitleMaxedSpells);
    const auto toasts = h.toasts();
    const auto archmage = std::find_if(toasts.begin(), toasts.end(), [](const Toast& t) {
        return t.desc == "Unlocked the <b><color=yellow>'Archmage'</color></b> <b><color=cyan>Challenge</color></b> Leaderboard Title!";
    });
    ASSERT_NE(archmage, toasts.end());
    EXPECT_EQ(archmage->bonusText, "-5%");
    EXPECT_EQ(archmage->icon, h.ui().spellCdSprite);

    // The auto-cast purchase completes a set too.
    gm.lbTitleMaxedSpells = false;
    gm.spellWeakenAutoUnlocked = false;
    gm.resGems = 50;
    redraw();
    cell(12).clickedUnlockAutocastButton();
    EXPECT_TRUE(gm.lbTitleMaxedSpells);
}

TEST_F(SpellsMenu, TheBuyButtonsFollowTheEnergyEveryTwoSeconds) {
    GameManager& gm = h.gm();
    gm.resEnergy = 99;
    redraw();
    ASSERT_FALSE(cell(1).buyButton->interactable);
    panel().updTimer = 0.0f;
    gm.resEnergy = 100;
    h.advance(1.9f);
    EXPECT_FALSE(cell(1).buyButton->interactable);
    h.advance(0.2f);
    EXPECT_TRUE(cell(1).buyButton->interactable);
    EXPECT_EQ(panel().savedRes, 100);

    // A level moved while shown: the poll redraws the cell, so a click pays the price it shows.
    level(1) = 1;
    gm.resEnergy = 1000;
    h.advance(2.1f);
    EXPECT_EQ(h.text(name(1) + "BuyText"), "300");
    EXPECT_EQ(cell(1).levelText->text, "(Lv. 1)");
    EXPECT_EQ(cell(1).height(), SpellsCell::kHeightLevelled);
    h.tap(name(1) + "Buy");
    EXPECT_EQ(level(1), 2);
    EXPECT_EQ(gm.resEnergy, 700);
}

TEST_F(SpellsMenu, DescriptionsFollowTheLevelTheCommanderAndTheSpellEvent) {
    GameManager& gm = h.gm();
    const std::string t = "<b>15</b> seconds.";
    EXPECT_EQ(desc(3), "Increase all towers' damage by <color=yellow><b>+25%</b></color> for " + t) << "level 0 shows one step";
    level(3) = 2;
    placeCommander(&TowerManager::commanderDps, 3);  // x 1.3
    EXPECT_EQ(desc(3), "Increase all towers' damage by <color=yellow><b>+65%</b></color> for " + t);

    EXPECT_EQ(desc(9), "Instantly freeze all enemies in place for <b><color=yellow>3.0</color></b> seconds.");
    level(9) = 5;
    EXPECT_EQ(desc(9), "Instantly freeze all enemies in place for <b><color=yellow>5.0</color></b> seconds.");
    placeCommander(&TowerManager::commanderDebuff, 2);  // x 1.1
    EXPECT_EQ(desc(9), "Instantly freeze all enemies in place for <b><color=yellow>5.5</color></b> seconds.");

    // 30 and 15 x 1.1 = 33 and 16.5, rounded half up; in the spell event x 1.1 again.
    level(12) = 3;
    EXPECT_EQ(desc(12), "All enemies take <color=yellow><b>+33%</b></color> extra damage and move <color=yellow><b>-17%</b></color> "
                        "slower for <b>15</b> seconds.");
    gm.eventActive = true;
    gm.eventType = 4;
    EXPECT_EQ(desc(12), "All enemies take <color=yellow><b>+36%</b></color> extra damage and move <color=yellow><b>-18%</b></color> "
                        "slower for <b>15</b> seconds.");
    EXPECT_EQ(desc(1), "Instantly deal <b>(combined active towers DPS) <color=yellow>x1</color></b> to all enemies.")
        << "1 x 1.1 x 1.1 rounds to 1";
    gm.eventType = 2;
    EXPECT_EQ(desc(2), "Instantly remove <color=yellow><b>6%</b></color> of all enemies' remaining HP (half effective for bosses).")
        << "5 x 1.1 = 5.5, half up";
    level(7) = 1 << 30;  // a damaged record: 25 x 2^30 is beyond the int range, and never negative
    EXPECT_EQ(desc(7), "Increase gold dropped from enemies by <color=yellow><b>+26,843,545,600%</b></color> for " + t);
}

// The text names what a kill pays: +1 below a chance of 150, +2 from there on, never more.
TEST_F(SpellsMenu, TheEnergySpellSaysWhatTheKillPays) {
    const std::string tail = " energy when killed for <b>15</b> seconds.";
    struct Case {
        int level;
        std::string text;
    };
    const Case cases[] = {
        {4, "All enemies have a <color=yellow><b>20%</b></color> chance to reward <color=yellow><b>+1</b></color>" + tail},
        {20, "All enemies have a <color=yellow><b>100%</b></color> chance to reward <color=yellow><b>+1</b></color>" + tail},
        {26, "All enemies have a <color=yellow><b>100%</b></color> chance to reward <color=yellow><b>+1.3</b></color> "
             "(rounded to <b><color=yellow>1</color></b>)" + tail},
        {30, "All enemies have a <color=yellow><b>100%</b></color> chance to reward <color=yellow><b>+1.5</b></color> "
             "(rounded to <b><color=yellow>2</color></b>)" + tail},
        {60, "All enemies have a <color=yellow><b>100%</b></color> chance to reward <color=yellow><b>+2.0</b></color> "
             "(rounded to <b><color=yellow>2</color></b>)" + tail},
    };
    for (const Case& c : cases) {
        level(8) = c.level;
        EXPECT_EQ(desc(8), c.text) << c.level;
    }
}

}  // namespace
