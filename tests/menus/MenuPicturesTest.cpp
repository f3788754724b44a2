// Pictures of the deck shop, a three-row deck result and the collection folded and unfolded, as
// the window draws them: nothing of a cell lies outside it or over another of its parts.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "_scripts/battle/TowerManager.h"
#include "_scripts/menus/TowerMenu.h"
#include "_scripts/menus/TowerUnlockMenu.h"
#include "_scripts/menus/TowerUnlockMenuCell.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "tests/support/BattleHarness.h"

namespace {

// Opens each menu in a prepared game, writes a picture of the frame and then measures the rects of
// named parts on the canvas. The pictures are only written, not compared; the tests pass or fail
// on the rect and visibility checks. Two helpers carry those checks: a part must lie inside its
// cell, and neighbouring parts must not cover each other. Each test starts a game of its own, so
// cards, energy and folds don't carry over.
std::filesystem::path picture(const std::string& name) {
    const std::filesystem::path file = std::filesystem::path(VORLANTH_TEST_PICTURES) / (name + ".png");
    std::filesystem::create_directories(file.parent_path());
    return file;
}

// Allows half a unit on each side, so rounding in the layout doesn't fail a part that fills its
// cell: in a cell from 0 to 100, a part from -0.4 to 100.4 passes and one from -0.6 does not.
bool inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f && inner.x + inner.w <= outer.x + outer.w + 0.5f &&
           inner.y + inner.h <= outer.y + outer.h + 0.5f;
}

// The comparisons are strict, so parts that only touch don't overlap: 0 to 10 and 10 to 20 are
// apart. There is no tolerance here, unlike in the test for lying inside.
bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// A new game past its start, so the towers wear their looks and know their stats.
struct Menus {
    Menus() {
        h.frame();
        h.placeTower("bee", 3);
        h.gm().achHighestWaveValue = 60;
        h.gm().resEnergy = 200;
        h.gm().resGems = 40;
    }
    engine::Rect rect(const std::string& name) { return engine::Canvas::of(h.engine()).rectOf(h.object(name)); }
    BattleHarness h{{.seed = 1}};
};

TEST(MenuPictures, TheDeckShop) {
    Menus m;
    m.h.ui().clickedMainMenuButton(1);
    m.h.ui().clickedSubTabTowers(1);
    m.h.frame();
    m.h.writeFramePng(picture("deck-shop"));
    for (const char* cell : {"TowerUnlockMenuCell1", "TowerUnlockMenuCell4"}) {
        SCOPED_TRACE(cell);
        const std::string c = cell;
        for (const char* part : {"Frame", "Title", "CardsText", "Tiers", "Buy"}) EXPECT_TRUE(inside(m.rect(c + part), m.rect(c))) << part;
        EXPECT_FALSE(overlap(m.rect(c + "Title"), m.rect(c + "CardsText")));
        // Measured against the first tier's own rect, while the Buy button below is held against
        // the whole block of tiers.
        EXPECT_FALSE(overlap(m.rect(c + "CardsText"), m.rect(c + "Tier1")));
        EXPECT_FALSE(overlap(m.rect(c + "Tiers"), m.rect(c + "Buy")));
    }
}

TEST(MenuPictures, AThreeRowDeckResult) {
    Menus m;
    m.h.gm().achUniqueTowersValue = 5;
    m.h.gm().resEnergy = 100000;
    m.h.gm().towersBuyMultSetting = 4;
    m.h.ui().clickedMainMenuButton(1);
    m.h.ui().clickedSubTabTowers(1);
    m.h.scrollIntoView("TowerUnlockMenuCell3Buy");
    m.h.tap("TowerUnlockMenuCell3Buy");  // Max of the Soldier Deck: every tier comes up
    // Stops the test here if the third row didn't come up, since the picture and the rects below
    // are meant for three rows.
    ASSERT_TRUE(m.h.shown("NewTowersRect3"));
    m.h.writeFramePng(picture("deck-result"));
    // Each row is compared with the next and the last with the close button, which covers the
    // stack from top to bottom.
    EXPECT_FALSE(overlap(m.rect("NewTowersRect1"), m.rect("NewTowersRect2")));
    EXPECT_FALSE(overlap(m.rect("NewTowersRect2"), m.rect("NewTowersRect3")));
    EXPECT_FALSE(overlap(m.rect("NewTowersRect3"), m.rect("NewTowersPanelClose")));
    EXPECT_TRUE(inside(m.rect("NewTowersRect1Cell5"), m.rect("NewTowersBox")));
}

TEST(MenuPictures, TheCollectionUnfoldedAndFolded) {
    Menus m;
    // Only rarities 1 and 2 get a card, so the picture holds open and locked cells together;
    // skeleton is the locked one measured below.
    for (Tower* t : m.h.towers().allTowers)
        if (t->towerInfo.rarity <= 2) t->cards = 1;
    m.h.ui().clickedMainMenuButton(1);
    m.h.ui().clickedSubTabTowers(2);
    m.h.frame();
    m.h.writeFramePng(picture("collection-unfolded"));
    const std::string bee = "TowerMenuCellMax_bee";
    for (const char* part : {"Frame", "Name", "Dps", "Speed", "Range", "Gold", "Skills", "Level", "Type", "InfoBig"})
        EXPECT_TRUE(inside(m.rect(bee + part), m.rect(bee))) << part;
    EXPECT_FALSE(overlap(m.rect(bee + "Gold"), m.rect(bee + "Skills")));
    EXPECT_FALSE(overlap(m.rect(bee + "Name"), m.rect(bee + "InfoBig")));
    const std::string locked = "TowerMenuCellMax_skeleton";
    EXPECT_TRUE(m.h.shown(locked + "LockedHint"));
    EXPECT_TRUE(inside(m.rect(locked + "LockedHint"), m.rect(locked)));

    for (int rarity = 1; rarity <= 8; ++rarity) m.h.component<TowerMenu>("TowerCollection").clickedMinMaxButton(rarity);
    // The folds need a frame before the picture and the rects, so that both show the folded list.
    m.h.frame();
    m.h.writeFramePng(picture("collection-folded"));
    const std::string min = "TowerMenuCellMin_deliverybot";
    for (const char* part : {"Icon", "Name", "Level", "Dps", "Type", "Evolve"}) EXPECT_TRUE(inside(m.rect(min + part), m.rect(min))) << part;
}

}  // namespace
