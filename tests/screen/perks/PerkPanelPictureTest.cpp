// The perk panel as the window draws it, driven by name through the harness as a player would:
// a new player's first unlock and level, then a late player's boosts bought ten at a time and a
// reroll. Every text fits its rect at a readable size, and each step is pictured.
#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "tests/screen/perks/PerksScene.h"
#include "tests/support/TextFit.h"

namespace {

void picture(BattleHarness& h, const std::string& name) {
    const std::filesystem::path dir = VORLANTH_TEST_PICTURES;
    std::filesystem::create_directories(dir);
    h.writeFramePng(dir / (name + ".png"));
}

bool inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// Every shown text below `object` fits in the lines it may take (descriptions and the questions
// three, prices two) and reads at 26 canvas units or more.
void expectTextsFit(const BattleHarness& h, TextFit& fit, const engine::GameObject& object) {
    const auto maxLines = [](const std::string& name) { return name.ends_with("Desc") ? 3 : name.ends_with("BuyText") ? 2 : 1; };
    EXPECT_EQ(fit.unreadableTexts(h, object, maxLines, 26.0f), std::vector<std::string>{});
}

void expectPartsInside(const BattleHarness& h, const engine::GameObject& cell) {
    const engine::Canvas& canvas = engine::Canvas::of(const_cast<BattleHarness&>(h).engine());
    const engine::Rect frame = canvas.screenRectOf(cell);
    for (const engine::GameObject* part : cell.children())
        if (part->activeSelf()) {
            EXPECT_TRUE(inside(canvas.screenRectOf(*part), frame)) << part->name();
        }
}

TEST(PerkPanelPicture, AFirstUnlockAndItsLevel) {
    PerksScene perks;
    BattleHarness& h = perks.h;
    GameManager& gm = h.gm();
    gm.resPrestigePts = 1e7;
    perks.redraw();
    h.frame();
    picture(h, "perks-none-unlocked");

    h.tap("PrestigeUnlock");
    ASSERT_TRUE(h.shown("NewPrestigePanel"));
    const std::set<std::string> firstGroup{UIManager::getUpgTitle("dps"), UIManager::getUpgTitle("killExp"),
                                           UIManager::getUpgTitle("goldDrop")};
    EXPECT_TRUE(firstGroup.contains(h.text("NewPrestigeTitle"))) << h.text("NewPrestigeTitle");
    picture(h, "perks-new-perk");
    TextFit fit;
    expectTextsFit(h, fit, h.object("NewPrestigePanel"));
    h.tap("NewPrestigeOk");

    PrestigeCell* picked = nullptr;
    for (PrestigeCell* c : perks.menu().listCells)
        if (c->level() == 1) picked = c;
    ASSERT_NE(picked, nullptr);
    const double before = gm.resPrestigePts;
    perks.tapInView(picked->gameObject().name() + "Buy");
    EXPECT_EQ(picked->level(), 2);
    EXPECT_LT(gm.resPrestigePts, before);
    picture(h, "perks-first-levelled");

    // Below the cells, the boosts wait under their cover.
    h.scrollIntoView("PrestigeTempCoverNote");
    EXPECT_EQ(h.text("PrestigeTempCoverNote"), "Unlock all 16 perks first");
    picture(h, "perks-boosts-covered");
    expectTextsFit(h, fit, h.object("PrestigePerksPanel"));
}

TEST(PerkPanelPicture, AllUnlockedBoostsBoughtTenAtATimeAndARerollConfirmed) {
    PerksScene perks;
    BattleHarness& h = perks.h;
    GameManager& gm = h.gm();
    // Levels that make the longest texts: prices in the trillions, a perk at its cap.
    for (const auto& perk : GameManager::kPrestigeUnlocks) gm.*perk.level = 19;
    gm.prestigeDps = 999;
    gm.prestigeSpellCd = 20;
    gm.resPrestigePts = 1e12;
    gm.resGems = 15;
    gm.prestigeTempType1 = "dps";
    gm.prestigeTempType2 = "tankEnergy";
    gm.prestigeTempType3 = "killExpPct";
    gm.prestigeTempLevel1 = gm.prestigeTempLevel2 = gm.prestigeTempLevel3 = 0;
    perks.redraw();
    h.frame();
    picture(h, "perks-all-unlocked-top");

    perks.tapInView("PrestigeAmount10");
    perks.tapInView("PrestigeTempCell1Buy");
    EXPECT_EQ(gm.prestigeTempLevel1, 10);
    h.scrollIntoView("PrestigeTempCell3");
    picture(h, "perks-boosts-x10");

    TextFit fit;
    expectTextsFit(h, fit, h.object("PrestigePerksPanel"));
    for (const PrestigeCell* cell : perks.menu().listCells) {
        SCOPED_TRACE(cell->cellId);
        expectPartsInside(h, cell->gameObject());
    }
    for (const PrestigeTempCell* cell : perks.menu().listTempCells) expectPartsInside(h, cell->gameObject());

    const std::string old = gm.prestigeTempType2;
    perks.tapInView("PrestigeReroll2");
    ASSERT_TRUE(h.shown("RerollPrestigePanel"));
    picture(h, "perks-reroll-confirm");
    expectTextsFit(h, fit, h.object("RerollPrestigePanel"));
    h.tap("RerollPrestigeConfirm");
    EXPECT_NE(gm.prestigeTempType2, old);
    EXPECT_EQ(gm.prestigeTempLevel2, 0);
    EXPECT_EQ(gm.resGems, 0);
    picture(h, "perks-rerolled");
}

}  // namespace
