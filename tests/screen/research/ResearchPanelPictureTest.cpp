// The research panel as the window draws it for a late player: tiers 1 and 2 open with their amount
// rows, tiers 3 and 4 locked under their covers, the longest prices and amount lines. Every text
// fits its rect at a readable size, and three pictures show the panel from top to bottom.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "_scripts/menus/ResearchCell.h"
#include "_scripts/menus/ResearchMenu.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "tests/screen/research/ResearchScene.h"
#include "tests/support/BattleHarness.h"
#include "tests/support/TextFit.h"

namespace {

bool inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// Every text below `object`, with the lines it may take: a description three, a price two.
void expectTextsFit(const BattleHarness& h, TextFit& fit, const engine::GameObject& object) {
    if (const auto* text = object.getComponent<engine::Text>(); text != nullptr && !text->text.empty()) {
        const std::string& name = object.name();
        const bool desc = name.ends_with("Desc"), price = name.ends_with("BuyText");
        const bool title = name.ends_with("Title") && name.starts_with("ResearchTier") && !name.ends_with("UnlockTitle");
        SCOPED_TRACE(name + ": " + text->text);
        EXPECT_EQ(fit.misfit(h, name, desc ? 3 : price ? 2 : 1), "");
        const float drawnSize = text->fontSize * engine::Canvas::scaleOf(object);
        EXPECT_GE(drawnSize, title ? 40.0f : 28.0f);
        // The amount line is written at size 16 inside the price: its button is scaled up to carry it.
        if (price) {
            EXPECT_GE(16.0f * engine::Canvas::scaleOf(object), 28.0f);
        }
    }
    for (const engine::GameObject* child : object.children())
        if (child->activeSelf()) expectTextsFit(h, fit, *child);
}

TEST(ResearchPanelPicture, OpenAndLockedTiersAreReadableAndNothingIsClipped) {
    ResearchScene research;
    BattleHarness& h = research.h;
    GameManager& gm = h.gm();
    gm.resEnergy = 98765432;
    gm.resGems = 400;
    gm.resDps = 24000;
    gm.resGoldDrop = 12345;
    gm.resPrestigePtsUpg = 9999;
    gm.resRange = 25;  // at its highest level: the max cover
    gm.resCritDmg = 95;
    gm.resTierUnlocked2 = true;
    gm.resKillExp = 9000;
    gm.resMidHeroChance = 3;
    h.ui().updateResPanel();
    research.close();
    research.open();
    ResearchMenu& menu = research.menu();
    menu.SetCurrentTier(0);
    menu.clickedBuyMultButton(1000);
    menu.SetCurrentTier(1);
    menu.clickedBuyMultButton(1000);
    h.frame();

    const std::filesystem::path dir = VORLANTH_TEST_PICTURES;
    std::filesystem::create_directories(dir);
    h.writeFramePng(dir / "research-panel-tier1.png");
    h.scrollIntoView("ResearchTier3Title");
    h.writeFramePng(dir / "research-panel-tier2-locked3.png");
    h.scrollIntoView("ResearchCell19");
    h.writeFramePng(dir / "research-panel-locked4.png");

    TextFit fit;
    expectTextsFit(h, fit, h.object("ResearchPanel"));
    const engine::Canvas& canvas = engine::Canvas::of(h.engine());
    for (const ResearchCell* cell : menu.listCells) {
        SCOPED_TRACE(cell->cellId);
        const engine::Rect frame = canvas.screenRectOf(cell->gameObject());
        for (const engine::GameObject* part : cell->gameObject().children())
            if (part->activeSelf()) {
                EXPECT_TRUE(inside(canvas.screenRectOf(*part), frame)) << part->name();
            }
    }
    EXPECT_EQ(h.text("ResearchCell1BuyText"), "<b>5.00M</b>\n<size=16><color=black><i>(x1,000)</i></color></size>");
}

}  // namespace
