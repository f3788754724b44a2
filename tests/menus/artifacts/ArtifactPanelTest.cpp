// The artifacts panel on the game's scene: the claim and shuffle boxes, the cells, the tier covers
// and the blocks they move, the found-artifact panel, claims and shuffles, and clicks on a state
// that is no longer true.
#include <algorithm>
#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "_scripts/menus/ArtifactCell.h"
#include "_scripts/menus/ArtifactKinds.h"
#include "_scripts/menus/ArtifactMenu.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "tests/menus/artifacts/ArtifactScene.h"

namespace {

const engine::Color kPendingYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};

class ArtifactPanel : public ::testing::Test, protected ArtifactScene {};

std::string nextArtifactLine(const std::string& wave) {
    return "Earn a random new Artifact every <b>10th</b> highest wave.\n<color=yellow>Next Artifact: <b>Wave " + wave +
           "</b></color>";
}

TEST_F(ArtifactPanel, TheClaimBoxCountsOnePendingArtifactPerTenHighestWaves) {
    UIManager& ui = h.ui();
    h.gm().achHighestWaveValue = 9;
    redraw();
    EXPECT_EQ(h.text("ArtClaimNum"), "<i>(x0)</i>");
    EXPECT_EQ(h.color("ArtClaimNum"), UIManager::colorGreyLight200f);
    EXPECT_EQ(menu().newArtFrame->sprite, ui.frameBlack);
    EXPECT_FALSE(h.interactable("ArtClaimButton"));
    EXPECT_EQ(h.text("ArtClaimInfo"), nextArtifactLine("10"));

    h.gm().achHighestWaveValue = 10;
    redraw();
    EXPECT_EQ(h.text("ArtClaimNum"), "(x1)");
    EXPECT_EQ(h.color("ArtClaimNum"), kPendingYellow);
    EXPECT_EQ(menu().newArtFrame->sprite, ui.frameCream);
    EXPECT_TRUE(h.interactable("ArtClaimButton"));
    EXPECT_EQ(h.text("ArtClaimInfo"), nextArtifactLine("20"));

    h.gm().achHighestWaveValue = 12345;
    redraw();
    EXPECT_EQ(h.text("ArtClaimInfo"), nextArtifactLine("12,350"));
}

TEST_F(ArtifactPanel, ACellShowsItsCountWhatItAddsAndFadesWhileItsTierIsClosed) {
    GameManager& gm = h.gm();
    gm.achHighestWaveValue = 250;
    gm.artEnemyHp = 4;
    gm.artDps1 = 10;
    redraw();
    ArtifactCell& dps1 = cell("dps1");
    EXPECT_EQ(dps1.levelText->text, "(x10) (max)");
    EXPECT_EQ(dps1.levelText->color, UIManager::yellow);
    EXPECT_EQ(dps1.frame->sprite, h.ui().frameCream);
    EXPECT_EQ(dps1.descText->text, UIManager::getUpgDesc("dps", "100"));
    EXPECT_EQ(cell("enemyHp").descText->text, UIManager::getUpgDesc("enemyHp", "12"));
    EXPECT_EQ(cell("enemyHp").levelText->text, "(x4)");

    ArtifactCell& speed = cell("gameSpeed");
    EXPECT_EQ(speed.levelText->text, "<i>(x0)</i>");
    EXPECT_EQ(speed.levelText->color, UIManager::colorGreyLight200f);
    EXPECT_EQ(speed.frame->sprite, h.ui().frameBlack);
    EXPECT_EQ(speed.descText->text, UIManager::getUpgDesc("gameSpeed", "5")) << "count 0 shows one artifact";
    EXPECT_EQ(speed.frame->color, UIManager::colorWhite200a) << "tier 3 opens at 500";
    EXPECT_EQ(speed.icon->color, UIManager::colorWhite125a);
    EXPECT_EQ(cell("dps2").frame->color, UIManager::white) << "tier 2 is open at 250";
    EXPECT_EQ(cell("dps2").icon->color, UIManager::white);
    EXPECT_EQ(cell("goldDropPct1").maxLevel, 25);
    EXPECT_EQ(h.text(cell("goldDropPct1").gameObject().name() + "Title"), "Gold % I");
}

// A closed tier's strip lies below its own cells, so each cell must stand in the block of its tier.
TEST_F(ArtifactPanel, EveryCellStandsInTheBlockOfItsTier) {
    ASSERT_EQ(menu().listCells.size(), 37u);
    for (const ArtifactCell* c : menu().listCells)
        EXPECT_EQ(c->gameObject().parent()->name(), "ArtTier" + std::to_string(c->tierNum) + "Cells") << c->cellId;
}

TEST_F(ArtifactPanel, TheJackpotsWriteTheirOwnTextsForAtLeastOneArtifact) {
    redraw();
    EXPECT_EQ(cell("jackpot1").descText->text,
              "Increase all tower damage by <color=yellow><b>+100%</b></color>, kill exp by <color=yellow><b>+10</b></color>, "
              "gold drop by <color=yellow><b>+50</b></color>, and prestige points by <color=yellow><b>+50%</b></color>.");
    EXPECT_EQ(cell("jackpot2").descText->text,
              "Increase all tower damage by <color=yellow><b>+250%</b></color>, kill exp by <color=yellow><b>+15</b></color>, "
              "gold drop by <color=yellow><b>+10%</b></color>, and prestige points by <color=yellow><b>+125%</b></color>.");
    h.gm().artJackpot2 = 40;
    redraw();
    EXPECT_EQ(cell("jackpot2").descText->text,
              "Increase all tower damage by <color=yellow><b>+10,000%</b></color>, kill exp by <color=yellow><b>+600</b></color>, "
              "gold drop by <color=yellow><b>+400%</b></color>, and prestige points by <color=yellow><b>+5,000%</b></color>.");
}

// Each tier that opens takes its 80-unit strip away, so every later block moves up by 80 (the
// canvas is y-down) and the content is as much shorter.
TEST_F(ArtifactPanel, EachOpenTierMovesTheLaterBlocksUpByItsStrip) {
    struct Case {
        int highestWave;
        int openTiers;
    };
    GameManager& gm = h.gm();
    gm.achHighestWaveValue = 0;
    redraw();
    const ArtifactMenu& m = menu();
    for (const Case c : {Case{199, 1}, {200, 2}, {3500, 6}, {1000, 4}}) {
        SCOPED_TRACE("highest wave " + std::to_string(c.highestWave));
        gm.achHighestWaveValue = c.highestWave;
        redraw();
        for (int t = 2; t <= 6; ++t) EXPECT_EQ(h.shown("ArtTier" + std::to_string(t) + "Cover"), t > c.openTiers) << "tier " << t;
        for (int t = 3; t <= 6; ++t) {
            const float moved = 80.0f * static_cast<float>(std::min(t - 1, c.openTiers) - 1);
            EXPECT_EQ(blockY(t), m.blocks[static_cast<std::size_t>(t - 3)].initPos - moved) << "tier " << t;
        }
        EXPECT_EQ(contentHeight(), m.initSizeContent - 80.0f * static_cast<float>(c.openTiers - 1));
    }
    EXPECT_EQ(h.text("ArtTier2CoverText"), "Opens at highest wave 200");
    EXPECT_EQ(h.text("ArtTier6CoverText"), "Opens at highest wave 3,500");
}

// Stars 2 to 5 light from tier 2 up; tiers 5 and 6 look alike.
TEST_F(ArtifactPanel, TheFoundPanelLightsOneStarPerTierAboveTheFirst) {
    UIManager& ui = h.ui();
    for (const char* id : {"repeatCards", "swarmGold", "tankGold", "techPts", "dps5", "jackpot2"}) {
        const ArtifactCell& c = cell(id);
        SCOPED_TRACE(id);
        menu().showFound(id);
        EXPECT_EQ(h.object("NewArtifactPanel").activeSelf(), true);
        for (int s = 2; s <= 5; ++s) {
            const bool lit = c.tierNum >= s;
            const engine::Image& star = h.component<engine::Image>("NewArtStar" + std::to_string(s));
            EXPECT_EQ(star.sprite, lit ? ui.starYellow : ui.starBlack) << "star " << s;
            EXPECT_EQ(star.color, lit ? UIManager::white : UIManager::colorWhite200a) << "star " << s;
            EXPECT_EQ(h.component<engine::Outline>("NewArtStar" + std::to_string(s)).enabled(), lit) << "star " << s;
        }
        EXPECT_EQ(h.text("NewArtTitle"), c.titleText->text);
        EXPECT_EQ(h.component<engine::Image>("NewArtIcon").sprite, c.iconSprite);
        EXPECT_EQ(h.text("NewArtTier"), "(Tier " + std::to_string(c.tierNum) + ")");
        EXPECT_EQ(h.text("NewArtDesc"), c.description(1));
    }
    EXPECT_EQ(menu().newArtPanel, ui.newArtifactPanel) << "the main screen's found panel is this one";
}

// The panel's buttons are as old as its last redraw: each click checks again what it drew.
TEST_F(ArtifactPanel, AClaimOnAStateNoLongerTrueChangesNothing) {
    GameManager& gm = h.gm();
    gm.achHighestWaveValue = 10;
    redraw();
    ASSERT_TRUE(h.interactable("ArtClaimButton"));
    gm.artDps1 = 1;  // claimed meanwhile: nothing is pending
    h.tap("ArtClaimButton");
    EXPECT_EQ(ArtifactKinds::owned(gm), 1);
    EXPECT_EQ(gm.artWaveClaimed, 0);
    EXPECT_FALSE(h.shown("NewArtifactPanel"));
    EXPECT_FALSE(h.interactable("ArtClaimButton")) << "redrawn";

    // A damaged count below 0 would make artifacts pending: nothing is claimed or shuffled.
    gm.artDps1 = -5;
    gm.resGems = 500;
    redraw();
    EXPECT_FALSE(h.interactable("ArtClaimButton"));
    EXPECT_FALSE(h.interactable("ArtShuffleButton"));
    menu().newArtifactButton();
    menu().doShuffle();
    EXPECT_EQ(ArtifactKinds::owned(gm), -5);
    EXPECT_EQ(gm.resGems, 500);
}

// Only an edited highest wave far beyond the caps gets here: the claim finds no kind, logs it and
// changes nothing.
TEST_F(ArtifactPanel, AClaimWithEveryOpenKindAtItsCapChangesNothing) {
    GameManager& gm = h.gm();
    gm.achHighestWaveValue = INT_MAX;
    for (const ArtifactKinds::Kind& k : ArtifactKinds::all()) gm.*k.count = k.cap;
    redraw();
    ASSERT_TRUE(h.interactable("ArtClaimButton"));
    h.tap("ArtClaimButton");
    EXPECT_EQ(ArtifactKinds::owned(gm), ArtifactKinds::openCapacity(gm));
    EXPECT_EQ(gm.artWaveClaimed, 0);
    EXPECT_FALSE(h.shown("NewArtifactPanel"));
    EXPECT_TRUE(std::any_of(h.logLines().begin(), h.logLines().end(),
                            [](const std::string& l) { return l.find("every open kind is at its cap") != std::string::npos; }));
}

TEST_F(ArtifactPanel, AShuffleDrawsEveryArtifactAgainForAHundredGems) {
    GameManager& gm = h.gm();
    gm.achHighestWaveValue = 500;
    gm.artDps1 = 10;
    gm.artGoldDrop2 = 10;
    gm.artDps3 = 10;
    gm.artCritDmg = 10;
    gm.artWaveClaimed = 40;
    gm.resGems = 120;
    const int spentBefore = gm.statGemsSpent;
    redraw();
    EXPECT_EQ(h.text("ArtShuffleDesc"), "Randomly reroll all <b><color=yellow>40</color></b> of your Artifacts to new positions.");
    h.tap("ArtShuffleButton");
    ASSERT_TRUE(h.shown("RerollArtifactsPanel"));
    // A defeat while the question is open: its notice stays under the question and its taps.
    h.ui().defeatPanel->setActive(true);
    h.tap("RerollArtifactsConfirm");
    EXPECT_FALSE(h.shown("RerollArtifactsPanel"));
    EXPECT_EQ(gm.resGems, 20);
    EXPECT_EQ(gm.statGemsSpent, spentBefore + 100);
    EXPECT_EQ(ArtifactKinds::owned(gm), 40);
    EXPECT_EQ(gm.artWaveClaimed, 40);
    for (int GameManager::*forced : {&GameManager::artGoldDrop1, &GameManager::artDps1, &GameManager::artKillExp1, &GameManager::artPrestigePts1})
        EXPECT_GE(gm.*forced, 1);
    for (const ArtifactKinds::Kind& k : ArtifactKinds::all()) {
        EXPECT_LE(gm.*k.count, k.tierNum <= 3 ? k.cap : 0) << k.id;
    }
    EXPECT_FALSE(h.interactable("ArtShuffleButton")) << "20 gems left";
}

TEST_F(ArtifactPanel, AShuffleIsRefusedWhenTheGemsWentOrTheOpenKindsCannotHoldEveryArtifact) {
    GameManager& gm = h.gm();
    gm.achHighestWaveValue = 150;
    gm.artDps1 = 10;
    gm.resGems = 150;
    redraw();
    h.tap("ArtShuffleButton");
    gm.resGems = 99;  // spent elsewhere while the box stood open
    h.tap("RerollArtifactsConfirm");
    EXPECT_FALSE(h.shown("RerollArtifactsPanel"));
    EXPECT_EQ(gm.resGems, 99);
    EXPECT_EQ(gm.artDps1, 10);

    // 65 artifacts, and only tier 1's 60 places open: a shuffle would lose five.
    for (int GameManager::*count : {&GameManager::artKillExp1, &GameManager::artGoldDrop1, &GameManager::artPrestigePts1,
                                    &GameManager::artEnemyHp, &GameManager::artRepeatCards})
        gm.*count = 10;
    gm.artDps2 = 5;
    gm.resGems = 1000;
    redraw();
    EXPECT_FALSE(h.interactable("ArtShuffleButton"));
    menu().doShuffle();
    EXPECT_EQ(gm.resGems, 1000);
    EXPECT_EQ(gm.artDps2, 5);
}

// The back key closes the box or the found panel first, and only it.
TEST_F(ArtifactPanel, EscapeClosesTheRerollBoxAndTheFoundPanelBeforeTheMenu) {
    h.gm().resGems = 100;
    redraw();
    h.tap("ArtShuffleButton");
    ASSERT_TRUE(h.shown("RerollArtifactsPanel"));
    h.pressKey(engine::Key::Escape);
    EXPECT_FALSE(h.shown("RerollArtifactsPanel"));
    EXPECT_EQ(h.gm().resGems, 100);
    EXPECT_TRUE(h.shown("ArtifactPanel"));

    menu().showFound("dps1");
    h.pressKey(engine::Key::Escape);
    EXPECT_FALSE(h.shown("NewArtifactPanel"));
    EXPECT_TRUE(h.shown("ArtifactPanel"));
}

// A damaged or edited copy: a count below 0 would make artifacts pending that were never earned.
// The loading sets it to 0 with one warning naming the field; the panel then counts from there.
TEST(ArtifactRecord, CountsBelowZeroLoadAsZeroWithAWarning) {
    BattleHarness::Options o;
    o.startRecord = R"({"doneTut": true, "GameManagerData": {"onWaveNum": 101, "achHighestWaveValue": 100,
                        "artDps1": -3, "artJackpot2": -2147483648, "artGoldDrop1": 2}})";
    BattleHarness h(o);
    ASSERT_TRUE(h.advanceUntilLoaded());
    EXPECT_EQ(h.gm().artDps1, 0);
    EXPECT_EQ(h.gm().artJackpot2, 0);
    EXPECT_EQ(ArtifactKinds::pending(h.gm()), 8);
    for (const char* line : {"record: the stored artDps1 -3 is out of range and loads as 0",
                             "record: the stored artJackpot2 -2147483648 is out of range and loads as 0"})
        EXPECT_EQ(std::count_if(h.logLines().begin(), h.logLines().end(),
                                [&](const std::string& l) { return l.find(line) != std::string::npos; }),
                  1)
            << line;
}

// A player who quit with an artifact pending finds the badges back at the next start.
TEST(ArtifactBadge, ShowsAtLoadingWhileAnArtifactIsPending) {
    BattleHarness pending(artifactRecord("wave-45.json"));
    ASSERT_TRUE(pending.advanceUntilLoaded());
    EXPECT_TRUE(pending.object("UpgArtTabNotif").activeSelf());
    EXPECT_TRUE(pending.shown("UpgradesTabNotif"));

    BattleHarness none;
    none.startBattle();
    none.frame();
    EXPECT_FALSE(none.object("UpgArtTabNotif").activeSelf());
}

}  // namespace
