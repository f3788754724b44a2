// The gem shop on the game's scene: what a cell shows, purchases and the recalculation each runs, the
// three resource packs, clicks on a state that no longer holds, and the once-a-second redraw.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "_scripts/battle/Pet.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/menus/GemsCell.h"
#include "_scripts/menus/GemsMenu.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/screen/gems/GemShopScene.h"

namespace {

class GemShop : public ::testing::Test, protected GemShopScene {};

// The amount is the step times the level, and the step itself at level 0, whose line is in italics.
TEST_F(GemShop, ACellShowsItsLevelAndTheAmountItGivesAndLevelZeroItsFirstLevel) {
    struct Case {
        const char* id;
        int GameManager::*level;
        int L;
        const char* amount;
        const char* levelLine;
    };
    const Case cases[] = {
        {"dps", &GameManager::gemDps, 0, "50", "<i>(Lv. 0)</i>"},
        {"killExp", &GameManager::gemKillExp, 3, "15", "(Lv. 3)"},
        {"goldDrop10x", &GameManager::gemGoldDrop10x, 0, "2", "<i>(Lv. 0)</i>"},
        {"petTriggerChance", &GameManager::gemPetTriggerChance, 2, "100", "(Lv. 2)"},
        {"tournPts", &GameManager::gemTournPts, 9, "90", "(Lv. 9)"},
    };
    for (const Case& c : cases) h.gm().*c.level = c.L;
    redraw();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const GemsCell& shown = cell(c.id);
        EXPECT_EQ(shown.levelText->text, c.levelLine);
        EXPECT_EQ(shown.frame->sprite, c.L > 0 ? h.ui().frameCream : h.ui().frameBlack);
        EXPECT_EQ(shown.descText->text, UIManager::getUpgDesc(c.id, c.amount));
        EXPECT_EQ(shown.upgButtonText->text, std::to_string(shown.cost));
        EXPECT_FALSE(shown.upgButton->interactable) << "no gems";
    }
}

// Every cell has a title and an icon, also the three the shared upgrade texts have none for.
TEST_F(GemShop, EveryCellShowsATitleAndAnIcon) {
    ASSERT_EQ(menu().listCells.size(), 14u);
    for (const GemsCell* c : menu().listCells) {
        SCOPED_TRACE(c->cellId);
        EXPECT_FALSE(c->titleText->text.empty());
        EXPECT_FALSE(c->icon->sprite.empty());
        EXPECT_FALSE(c->descText->text.empty());
    }
    EXPECT_EQ(cell("petKills").titleText->text, "Pet Kills");
    EXPECT_EQ(cell("petTriggerChance").titleText->text, "Pet Perk Chance");
    EXPECT_EQ(cell("goldWaveBonus").titleText->text, "Gold Bonus Per Wave");
}

TEST_F(GemShop, APurchasePaysItsGemsRaisesItsLevelAndRunsItsRecalculation) {
    GameManager& gm = h.gm();
    gm.resGems = 100000;
    gm.onWaveNum = 1000;  // rewards large enough that a few percent show
    gm.calcBaseKillGold();
    gm.calcBaseKillExp();
    Tower& bee = h.placeTower("bee", 1);
    Pet* perkPet = nullptr;
    for (Pet* p : h.towers().allPets)
        if (p->baseTriggerChance > 0.0f) perkPet = p;
    ASSERT_NE(perkPet, nullptr);
    h.towers().updAllPetPerks();
    redraw();
    struct Case {
        const char* id;
        int GameManager::*level;
        // What the purchase must raise; none for the upgrades read where they act.
        std::function<double()> derived;
    };
    const Case cases[] = {
        {"dps", &GameManager::gemDps, [&] { return bee.useDps; }},
        {"killExp", &GameManager::gemKillExp, [&] { return gm.baseKillExp; }},
        {"killExpPct", &GameManager::gemKillExpPct, [&] { return gm.baseKillExp; }},
        {"goldDrop", &GameManager::gemGoldDrop, [&] { return gm.baseKillGold; }},
        {"goldWaveBonus", &GameManager::gemGoldWaveBonus, [&] { return gm.baseKillGold; }},
        {"goldDropPct", &GameManager::gemGoldDropPct, [&] { return gm.baseKillGold; }},
        {"goldDrop10x", &GameManager::gemGoldDrop10x, nullptr},
        {"bossEnergy", &GameManager::gemBossEnergy, nullptr},
        {"tournPts", &GameManager::gemTournPts, nullptr},
        {"techPts", &GameManager::gemTechPts, nullptr},
        {"topHeroChance", &GameManager::gemTopHeroChance, nullptr},
        {"petKills", &GameManager::gemPetKills, nullptr},
        {"petTriggerChance", &GameManager::gemPetTriggerChance, [&] { return perkPet->useTriggerChance; }},
        {"gameSpeed", &GameManager::gemGameSpeed, [&] { return gm.gameSpeed; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const double before = c.derived ? c.derived() : 0.0;
        const int gems = gm.resGems, spent = gm.statGemsSpent, cost = cell(c.id).cost;
        tapInView(buyButton(c.id));
        EXPECT_EQ(gm.*c.level, 1);
        EXPECT_EQ(gm.resGems, gems - cost);
        EXPECT_EQ(gm.statGemsSpent, spent + cost);
        if (c.derived) {
            EXPECT_GT(c.derived(), before);
        }
        EXPECT_EQ(cell(c.id).levelText->text, "(Lv. 1)") << "the panel is redrawn";
    }
}

TEST_F(GemShop, APackButtonLightsFromItsPrice) {
    struct Case {
        int gems;
        bool pack1, pack2, pack3;
    };
    for (const Case c : {Case{99, false, false, false}, Case{249, true, false, false}, Case{250, true, true, false},
                         Case{500, true, true, true}}) {
        SCOPED_TRACE(c.gems);
        h.gm().resGems = c.gems;
        redraw();
        EXPECT_EQ(h.interactable(packButton(1)), c.pack1);
        EXPECT_EQ(h.interactable(packButton(2)), c.pack2);
        EXPECT_EQ(h.interactable(packButton(3)), c.pack3);
    }
    EXPECT_EQ(h.text("GemPack1BuyText"), "100");
    EXPECT_EQ(h.text("GemPack2BuyText"), "250");
    EXPECT_EQ(h.text("GemPack3BuyText"), "500");
}

TEST_F(GemShop, PackTwoPaysTwoHundredFiftyGemsForTheFourResourcesAsTheyStandAtTheClick) {
    GameManager& gm = h.gm();
    gm.resGems = 600;
    gm.achHighestWaveValue = 120;
    gm.resGold = 10.0;
    gm.resEnergy = 5;
    gm.resPrestigePts = 7.0;
    gm.resTechPts = 3;
    redraw();
    // The redraw showed a smaller pack: progress since then counts at the click.
    gm.achHighestWaveValue = 400;
    const double gold = gm.calcResPackGold(2), prestigePts = gm.calcResPackPrestigePts(2);
    // The first reckoning at a new wave raises the energy record; the click's own reckoning reads it.
    gm.calcResPackBlocks(2);
    const int energy = gm.calcResPackBlocks(2), techPts = gm.calcResPackTechPts(2);
    ASSERT_GT(energy, 0);
    ASSERT_GT(techPts, 0);
    const int spent = gm.statGemsSpent;
    tapInView(packButton(2));
    EXPECT_EQ(gm.resGems, 350);
    EXPECT_EQ(gm.statGemsSpent, spent + 250);
    EXPECT_EQ(gm.resGold, 10.0 + gold);
    EXPECT_EQ(gm.resEnergy, 5 + energy);
    EXPECT_EQ(gm.resPrestigePts, 7.0 + prestigePts);
    EXPECT_EQ(gm.resTechPts, 3 + techPts);
    const GemsMenu::ResPackTexts texts = GemsMenu::resPackTexts(gm, 2);
    EXPECT_EQ(h.text("GemPack2Gold"), texts.gold) << "the panel is redrawn";
    EXPECT_EQ(h.text("GemPack2Energy"), texts.blocks);
    EXPECT_EQ(h.text("GemPack2PrestigePts"), texts.prestigePts);
    EXPECT_EQ(h.text("GemPack2TechPts"), texts.techPts);
}

// The energy pack is worked out at every redraw, and each reckoning raises the record the daily
// reward and the ad reward read, also one that only shows the price.
TEST_F(GemShop, TheRedrawRaisesTheHighestEnergyReward) {
    GameManager& gm = h.gm();
    gm.achHighestWaveValue = 2000;
    gm.highestEnergyReward = 0;
    redraw();
    EXPECT_GT(gm.highestEnergyReward, 0);
}

// Only the three pack buttons call the purchase; another number would hand out a pack unpaid.
TEST_F(GemShop, APackNumberOutsideOneToThreeBuysNothingAndIsLogged) {
    GameManager& gm = h.gm();
    gm.resGems = 1000;
    gm.achHighestWaveValue = 120;
    const double gold = gm.resGold;
    const int energy = gm.resEnergy, techPts = gm.resTechPts;
    for (int num : {0, 4}) {
        SCOPED_TRACE(num);
        const std::size_t logged = h.logLines().size();
        menu().buyResPack(num);
        EXPECT_EQ(gm.resGems, 1000);
        EXPECT_EQ(gm.resGold, gold);
        EXPECT_EQ(gm.resEnergy, energy);
        EXPECT_EQ(gm.resTechPts, techPts);
        ASSERT_EQ(h.logLines().size(), logged + 1);
        EXPECT_NE(h.logLines().back().find("no resource pack " + std::to_string(num)), std::string::npos);
    }
}

TEST_F(GemShop, TheHighestLevelShowsMaxAndIsNeverSold) {
    GameManager& gm = h.gm();
    gm.resGems = 1000;
    gm.gemGoldDrop10x = 10;
    redraw();
    GemsCell& c = cell("goldDrop10x");
    EXPECT_TRUE(c.maxCover->activeSelf());
    EXPECT_FALSE(c.upgButton->gameObject().activeSelf());
    c.clickedUpgButton();
    EXPECT_EQ(gm.gemGoldDrop10x, 10);
    EXPECT_EQ(gm.resGems, 1000);

    gm.gemGoldDrop10x = 9;
    redraw();
    EXPECT_FALSE(c.maxCover->activeSelf());
    tapInView(buyButton("goldDrop10x"));
    EXPECT_EQ(gm.gemGoldDrop10x, 10);
    EXPECT_TRUE(c.maxCover->activeSelf());
}

// A button can be up to a second old while the gems fall (a deck bought from the HUD, a cloud
// take-over) or the level moves: the click re-checks its quote and pays only for what still holds.
TEST_F(GemShop, AClickOnAStateThatNoLongerHoldsBuysNothingAndRedraws) {
    GameManager& gm = h.gm();
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"the gems fell below the price", [&] { gm.resGems = 49; }},
        {"the level moved", [&] { gm.gemDps = 4; }},
        {"the level reached the top", [&] { gm.gemDps = 50; }},
        {"a level below 0", [&] { gm.gemDps = -1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gm.resGems = 1000;
        gm.gemDps = 3;
        redraw();
        ASSERT_TRUE(cell("dps").upgButton->interactable);
        c.change();
        const int gems = gm.resGems, level = gm.gemDps, spent = gm.statGemsSpent;
        cell("dps").clickedUpgButton();
        EXPECT_EQ(gm.resGems, gems);
        EXPECT_EQ(gm.gemDps, level);
        EXPECT_EQ(gm.statGemsSpent, spent);
        EXPECT_EQ(cell("dps").levelText->text, level > 0 ? "(Lv. " + std::to_string(level) + ")" : "<i>(Lv. -1)</i>")
            << "redrawn";
    }
    EXPECT_FALSE(cell("dps").upgButton->interactable) << "a stored level below 0 stays dimmed";

    gm.resGems = 300;
    redraw();
    gm.resGems = 200;
    menu().buyResPack(2);
    EXPECT_EQ(gm.resGems, 200) << "a pack the gems no longer reach";
    EXPECT_FALSE(h.interactable(packButton(2)));
}

TEST_F(GemShop, TheButtonsFollowTheGemsOnceASecondWhileShown) {
    GameManager& gm = h.gm();
    h.advance(1.0f);
    ASSERT_FALSE(h.interactable(buyButton("gameSpeed")));
    gm.resGems = 150;
    h.advance(0.8f);
    EXPECT_FALSE(h.interactable(buyButton("gameSpeed")));
    h.advance(0.3f);
    EXPECT_TRUE(h.interactable(buyButton("gameSpeed")));
    EXPECT_TRUE(h.interactable(packButton(1)));
}

// The gem shortcut beside the HUD's gems opens the shop at its top, wherever the list was left.
TEST_F(GemShop, TheGemShortcutOpensTheShopAtItsPacks) {
    h.scrollIntoView("GemsCell14");
    ASSERT_FALSE(h.inViewport(packButton(1)));
    close();
    h.tap("ResPlusButton");
    h.frame();
    EXPECT_TRUE(h.shown("StoreGemsContent"));
    EXPECT_TRUE(h.inViewport(packButton(1)));
}

}  // namespace
