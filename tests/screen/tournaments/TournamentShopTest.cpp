// The tournament shop: its prices (one-level steps, multi-level caps, the 64-bit sum), the tier
// locks and unlocks, purchases and their stale clicks, and the picture of the open and locked tiers.
#include <climits>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "_scripts/online/TournamentCell.h"
#include "_scripts/online/TournamentMenu.h"
#include "_scripts/online/TournamentUpgrades.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "tests/support/BattleHarness.h"
#include "tests/support/TextFit.h"

namespace {

using TU = TournamentUpgrades;

TEST(TournamentShopPrices, OneLevelPricesDoubleFromSixtyAndQuintupleFromNinetyPercent) {
    const std::pair<int, std::int64_t> cases[] = {{0, 10}, {11, 120}, {12, 260}, {17, 360}, {18, 950}, {19, 1000}};
    for (const auto& [level, price] : cases) EXPECT_EQ(TU::singlePrice(10, 20, level), price) << level;
    EXPECT_EQ(TU::singlePrice(INT_MAX, 20, INT_MAX - 1), INT64_MAX);  // saturates, never wraps
}

TEST(TournamentShopPrices, MultiLevelPricesSumEachLevelHeldByItsCap) {
    struct Case {
        const char* id;
        int baseCost, level, amount;
        std::int64_t price;
    };
    const Case cases[] = {
        {"dps", 10, 0, 10, 550},        // 10, 20, ... 100
        {"dps", 10, 1, 1, 10},          // l = 1 at level 1 as at level 0
        {"dps", 10, 20, 3, 450},        // each level at the cap of 150
        {"goldDrop", 100, 5, 2, 500},   // 250 each
        {"goldDropPct", 1000, 9, 1, 5000},
        {"killExp", 100, 5, 1, 1000},   // 100 x 5 x 2: 5 + 1 is above 5
        {"killExp", 100, 10, 1, 3000},  // x 3 above 10
        {"killExp", 100, 20, 1, 5000},  // x 5, held at 5000
        {"killExpPct", 1000, 100, 2, 201000},  // no cap
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " L" + std::to_string(c.level) + " x" + std::to_string(c.amount));
        EXPECT_EQ(TU::multiPrice(*TU::find(c.id), c.baseCost, c.level, c.amount), c.price);
    }
    // A sum a 32-bit total would wrap into a negative price stays far above any balance.
    EXPECT_GT(TU::multiPrice(*TU::find("killExpPct"), INT_MAX, INT_MAX - 1000, 1000), std::int64_t{INT_MAX});
}

struct ShopScene {
    ShopScene() {
        h.startBattle();
        open();
    }
    void open() {
        if (!h.shown("UpgradesMainMenu")) h.ui().clickedMainMenuButton(2);
        h.ui().clickedSubTabUpgrades(6);
        h.frame();
    }
    TournamentMenu& menu() { return *TournamentMenu::Instance; }
    TournamentCell& cell(std::string_view id) {
        for (TournamentCell* c : menu().listCells)
            if (c->cellId == id) return *c;
        throw std::out_of_range(std::string(id));
    }
    bool buyable(std::string_view id) { return cell(id).button->interactable; }
    void tapBuy(std::string_view id) {
        const std::string name = cell(id).gameObject().name() + "Buy";
        h.scrollIntoView(name);
        h.tap(name);
    }
    BattleHarness h;
};

TEST(TournamentShop, TiersOpenInOrderForTheirGemsAndLockedCellsStayDimmed) {
    ShopScene shop;
    GameManager& gm = shop.h.gm();
    gm.resTournPts = 100000;
    gm.resGems = 400;
    shop.menu().updPanel();
    EXPECT_TRUE(shop.h.shown("TournTier2Cover"));
    EXPECT_FALSE(shop.buyable("spellCd"));                                  // points suffice, tier locked
    EXPECT_FALSE(shop.h.object("TournTier3Unlock").getComponent<engine::Button>()->interactable);  // 350 gems, tier 2 locked
    const float tier3Y = shop.h.object("TournTier3").rect.anchoredPosition.y;
    const float contentH = shop.h.object("TournShopContent").rect.sizeDelta.y;

    shop.h.scrollIntoView("TournTier2Unlock");
    shop.h.tap("TournTier2Unlock");
    EXPECT_TRUE(gm.tournTierUnlocked2);
    EXPECT_EQ(gm.resGems, 250);
    EXPECT_FALSE(shop.h.shown("TournTier2Cover"));
    EXPECT_TRUE(shop.buyable("spellCd"));
    EXPECT_FLOAT_EQ(shop.h.object("TournTier3").rect.anchoredPosition.y, tier3Y - 80.0f);
    EXPECT_FLOAT_EQ(shop.h.object("TournShopContent").rect.sizeDelta.y, contentH - 80.0f);
    EXPECT_FALSE(shop.h.object("TournTier3Unlock").getComponent<engine::Button>()->interactable);  // 250 gems

    // A second click on an unlock whose state has gone only redraws.
    shop.menu().clickedUnlockTier(2);
    EXPECT_EQ(gm.resGems, 250);
}

TEST(TournamentShop, APurchaseBuysTheLevelsLeftAndAStaleOrNegativeStateBuysNothing) {
    ShopScene shop;
    GameManager& gm = shop.h.gm();
    gm.resTournPts = 1000000;
    gm.resDps = 100;  // the "(xN)" line shows
    gm.tournDps = 9997;
    shop.menu().SetCurrentTier(0);
    shop.menu().clickedBuyMultButton(100);
    EXPECT_NE(shop.h.text(shop.cell("dps").gameObject().name() + "BuyText").find("(x3)"), std::string::npos);
    shop.tapBuy("dps");
    EXPECT_EQ(gm.tournDps, 10000);
    EXPECT_EQ(gm.resTournPts, 1000000 - 450);
    EXPECT_TRUE(shop.h.shown(shop.cell("dps").gameObject().name() + "Max"));

    // The level moved after the price was drawn: nothing is bought, the cell is redrawn.
    TournamentCell& crit = shop.cell("critChance");
    gm.tournCritChance = 3;
    const int points = gm.resTournPts;
    crit.clickedUpgButton();
    EXPECT_EQ(gm.tournCritChance, 3);
    EXPECT_EQ(gm.resTournPts, points);
    EXPECT_EQ(crit.useCost, 50 * 4);

    gm.tournCritDmg = -2;  // a stored level below 0
    shop.menu().updPanel();
    EXPECT_FALSE(shop.buyable("critDmg"));
    shop.cell("critDmg").clickedUpgButton();
    EXPECT_EQ(gm.tournCritDmg, -2);

    // A price beyond the 32-bit range is shown and never affordable, even with a full balance.
    gm.resTournPts = INT_MAX;
    gm.tournTierUnlocked2 = gm.tournTierUnlocked3 = true;
    shop.cell("killExpPct").baseCost = INT_MAX;  // a scene value large enough to wrap a 32-bit sum
    shop.menu().SetCurrentTier(2);
    shop.menu().clickedBuyMultButton(1000);
    EXPECT_GT(shop.cell("killExpPct").useCost, std::int64_t{INT_MAX});
    EXPECT_FALSE(shop.buyable("killExpPct"));
}

TEST(TournamentShopPicture, OpenAndLockedTiersAreReadableAndNothingIsClipped) {
    ShopScene shop;
    GameManager& gm = shop.h.gm();
    gm.resTournPts = 123456;
    gm.resGems = 200;
    gm.resDps = 150;
    gm.tournDps = 120;
    gm.tournGoldDrop = 3;
    gm.tournCritChance = 25;  // at its highest level: the max cover
    gm.tournTierUnlocked2 = true;
    gm.tournSwarmGold = 4;
    shop.h.ui().updateResPanel();
    shop.menu().SetCurrentTier(0);
    shop.menu().clickedBuyMultButton(1000);
    shop.h.frame();

    const std::filesystem::path dir = VORLANTH_TEST_PICTURES;
    std::filesystem::create_directories(dir);
    shop.h.writeFramePng(dir / "tournament-shop-tier1.png");
    shop.h.scrollIntoView("TournTier2Title");
    shop.h.writeFramePng(dir / "tournament-shop-tier2.png");
    shop.h.scrollIntoView("TournTier3Unlock");
    shop.h.writeFramePng(dir / "tournament-shop-locked3.png");

    TextFit fit;
    for (const TournamentCell* cell : shop.menu().listCells) {
        const std::string n = cell->gameObject().name();
        SCOPED_TRACE(n);
        EXPECT_EQ(fit.misfit(shop.h, n + "Desc", 3), "");
        if (shop.h.shown(n + "Buy")) {
            EXPECT_EQ(fit.misfit(shop.h, n + "BuyText", 2), "");
        }
    }
    EXPECT_EQ(fit.misfit(shop.h, "TournShopPoints", 1), "");
    EXPECT_EQ(shop.h.text("TournShopPoints"), "You have <b><color=yellow>123,456</color></b> Tournament Points.");
}

}  // namespace
