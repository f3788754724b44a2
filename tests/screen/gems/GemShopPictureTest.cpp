// The gem shop as the window draws it for a player past wave 50: a pack and a damage level bought
// with the mouse, every text fitting its rect at a readable size, and pictures from top to bottom.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "_scripts/battle/Tower.h"
#include "_scripts/menus/GemsCell.h"
#include "_scripts/menus/GemsMenu.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "tests/screen/gems/GemShopScene.h"
#include "tests/support/PanelBand.h"
#include "tests/support/TextFit.h"

namespace {

TEST(GemShopPicture, PastWave50APackAndADamageLevelAreBoughtAndTheShopReads) {
    GemShopScene shop;
    BattleHarness& h = shop.h;
    GameManager& gm = h.gm();
    gm.achHighestWaveValue = 64;
    gm.onWaveNum = 64;
    gm.resGems = 600;
    gm.gemKillExp = 25;  // at its highest level: the MAX cover
    gm.gemGameSpeed = 4;
    Tower& bee = h.placeTower("bee", 1);
    h.ui().updateResPanel();
    h.ui().updateWavePanel();
    shop.close();
    shop.open();

    const std::filesystem::path dir = VORLANTH_TEST_PICTURES;
    std::filesystem::create_directories(dir);
    h.writeFramePng(dir / "gem-shop-packs.png");

    shop.tapInView(GemShopScene::packButton(2));
    EXPECT_EQ(gm.resGems, 350);
    const double dpsBefore = bee.useDps;
    shop.tapInView(shop.buyButton("dps"));
    EXPECT_EQ(gm.resGems, 300);
    EXPECT_EQ(gm.gemDps, 1);
    EXPECT_GT(bee.useDps, dpsBefore);
    h.writeFramePng(dir / "gem-shop-upgrades.png");
    h.scrollIntoView("GemsCell14");
    h.writeFramePng(dir / "gem-shop-last.png");

    // A description may take three lines, a title and a pack line two.
    TextFit fit;
    for (const std::string& unreadable : fit.unreadableTexts(h, h.object("StoreGemsContent"), [](const std::string& name) {
             if (name.ends_with("Desc")) return 3;
             return name.ends_with("Title") || (name.starts_with("GemPack") && !name.ends_with("BuyText")) ? 2 : 1;
         }))
        ADD_FAILURE() << unreadable;
    const engine::Canvas& canvas = engine::Canvas::of(h.engine());
    for (int n = 1; n <= 3; ++n) {
        const std::string pack = "GemPack" + std::to_string(n);
        for (const engine::GameObject* part : h.object(pack).children())
            EXPECT_TRUE(insideTheBand(canvas.screenRectOf(*part), canvas.screenRectOf(h.object(pack)))) << part->name();
    }
    for (const GemsCell* cell : shop.menu().listCells) {
        SCOPED_TRACE(cell->cellId);
        const engine::Rect frame = canvas.screenRectOf(cell->gameObject());
        for (const engine::GameObject* part : cell->gameObject().children())
            if (part->activeSelf()) {
                EXPECT_TRUE(insideTheBand(canvas.screenRectOf(*part), frame)) << part->name();
            }
    }
}

}  // namespace
