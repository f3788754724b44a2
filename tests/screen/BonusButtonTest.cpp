// The bonus button on the real scene: the rotation of seven bonuses granted at the click, the
// permanent step of every fifth claim, the icon the button shows, its timers, and a grant that can
// happen only once. The panel after a fifth claim is pictured in build/test-pictures.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "_scripts/battle/EnemyManager.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "tests/support/BattleHarness.h"
#include "tests/support/TextFit.h"

namespace {

// Every text shown at or below the object reads: inside its rect, on the lines it may take, at a
// readable size.
void expectReadable(const BattleHarness& h, const std::string& objectName) {
    TextFit fit;
    const auto lines = fit.unreadableTexts(h, h.object(objectName), [](const std::string& name) {
        return name.find("Desc") != std::string::npos || name.find("Status") != std::string::npos ||
                       name.find("MultText") != std::string::npos || name.find("ButtonText") != std::string::npos
                   ? 3
                   : 1;
    });
    for (const std::string& line : lines) ADD_FAILURE() << line;
}

class BonusButtonTest : public ::testing::Test {
protected:
    BonusButtonTest() {
        h.startBattle();
        // No wave reaches the path's end: its defeat would pause the clocks.
        h.enemies().removeAllEnemies(false);
        h.frame();
    }
    // The cooldown over, the button ready with the rotation at `rotation`.
    void readyAt(int rotation) {
        UIManager& ui = h.ui();
        ui.videoAdDmgBoostTimer = ui.videoAdGoldBoostTimer = ui.videoAdExpBoostTimer = ui.videoAdSpeedBoostTimer = 0.0f;
        h.gm().setGameSpeed();
        h.gm().videoAdRotation = rotation;
        h.ui().videoAdTimer = 0.0f;
        h.frame();
        ASSERT_EQ(h.text("VideoAdIconTimeText"), "Ready!");
    }
    bool logged(const std::string& part) const {
        for (const std::string& line : h.logLines())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    BattleHarness h;
};

TEST_F(BonusButtonTest, EachBonusOfTheRotationIsGrantedAtTheClickAndTheNextOneComes) {
    struct Case {
        int rotation;
        const char* text;
        std::function<bool(BattleHarness&)> granted;
    };
    // The grant is one frame old when it is read: the boosts have counted that frame down.
    auto runs = [](float timer) { return timer > 239.9f && timer <= 240.0f; };
    const double gold = h.gm().resGold;
    const int gems = h.gm().resGems;
    const int energy = h.gm().resEnergy;
    // A new game at wave 0: an eighth of its gold pack of 60,000, doubled; an eighth of its energy
    // pack of 750, four times as much for a player that young, doubled.
    const double goldGrant = 15000.0;
    const int energyGrant = 750;
    const std::vector<Case> cases{
        {0, "<color=yellow>2x</color> Damage (4 min)", [runs](BattleHarness& b) { return runs(b.ui().videoAdDmgBoostTimer); }},
        {1, "", [gold, goldGrant](BattleHarness& b) { return b.gm().resGold == gold + goldGrant; }},
        {2, "<color=yellow>2x</color> Gold Drop (4 min)", [runs](BattleHarness& b) { return runs(b.ui().videoAdGoldBoostTimer); }},
        {3, "", [energy, energyGrant](BattleHarness& b) { return b.gm().resEnergy == energy + energyGrant; }},
        {4, "<color=yellow>2x</color> Kill Exp (4 min)", [runs](BattleHarness& b) { return runs(b.ui().videoAdExpBoostTimer); }},
        {5, "<color=yellow>+10</color> Gems", [gems](BattleHarness& b) { return b.gm().resGems == gems + 10; }},
        {6, "<color=yellow>+100%</color> Game Speed (4 min)", [runs](BattleHarness& b) { return runs(b.ui().videoAdSpeedBoostTimer); }},
    };
    const std::string goldText = "<color=yellow>+" + UIManager::shortNumber(goldGrant) + "</color> Gold";
    const std::string energyText = "<color=yellow>+" + std::to_string(energyGrant) + "</color> Energy";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotation);
        readyAt(c.rotation);
        h.tap("VideoAdButton");
        EXPECT_TRUE(c.granted(h));
        EXPECT_EQ(h.text("VideoAdCompletePanelRewardText"),
                  c.rotation == 1 ? goldText : c.rotation == 3 ? energyText : std::string(c.text));
        EXPECT_TRUE(h.shown("VideoAdCompletePanel"));
        EXPECT_FALSE(h.shown("VideoAdWatchPanel"));
        EXPECT_EQ(h.gm().videoAdRotation, (c.rotation + 1) % 7);
        EXPECT_NEAR(h.ui().videoAdTimer, 300.0f, 0.1f);
        EXPECT_FALSE(h.interactable("VideoAdButton")) << "a boost or the cooldown runs";
        h.tap("VideoAdPanelCloseButton");
        ASSERT_FALSE(h.shown("VideoAdPanel"));
    }
    EXPECT_EQ(h.gm().adsWatched, 7);
}

TEST_F(BonusButtonTest, TheFifthClaimAddsTenPointsOfTowerDamageAtOnce) {
    h.gm().adsWatched = 4;
    h.gm().adMilestones = 2;
    Tower& bee = h.placeTower("bee", 1);
    const double before = bee.useDps;
    readyAt(2);
    h.tap("VideoAdButton");
    EXPECT_EQ(h.gm().adMilestones, 3);
    EXPECT_TRUE(h.shown("VideoAdCompleteYesMilestonePanel"));
    EXPECT_FALSE(h.shown("VideoAdCompleteNoMilestonePanel"));
    EXPECT_EQ(h.text("VideoAdCompleteYesMilestoneDesc"), "Completed an Active Play Bonus Set!");
    EXPECT_EQ(h.text("VideoAdCompleteCurrBonus"), "Current DPS Bonus: <b><color=yellow>+30%</color></b>");
    EXPECT_NEAR(bee.useDps / before, 1.3 / 1.2, 1e-4);
    const std::filesystem::path file = std::filesystem::path(VORLANTH_TEST_PICTURES) / "bonus-panel-fifth-claim.png";
    std::filesystem::create_directories(file.parent_path());
    h.writeFramePng(file);
    expectReadable(h, "VideoAdPanel");
    expectReadable(h, "VideoAdButton");

    // The next claim shows the progress towards the next step.
    h.tap("VideoAdPanelCloseButton");
    readyAt(3);
    h.tap("VideoAdButton");
    EXPECT_TRUE(h.shown("VideoAdCompleteNoMilestonePanel"));
    EXPECT_EQ(h.text("VideoAdCompleteNoMilestoneSliderText"), "<color=yellow>1 / 5</color> AP Bonuses");
    EXPECT_FLOAT_EQ(h.component<engine::Slider>("VideoAdCompleteNoMilestoneSlider").value(), 0.2f);
    expectReadable(h, "VideoAdPanel");
}

TEST_F(BonusButtonTest, TheEnergyOfferedNeverFallsBelowTheLargestOneBefore) {
    h.gm().highestEnergyRewardVideoAd = 4000;
    readyAt(3);
    const int energy = h.gm().resEnergy;
    h.tap("VideoAdButton");
    EXPECT_EQ(h.gm().resEnergy, energy + 8000);
    EXPECT_EQ(h.gm().highestEnergyRewardVideoAd, 4000);
}

TEST_F(BonusButtonTest, TheDamageBoostDoublesTowerDamageWhileItRuns) {
    Tower& bee = h.placeTower("bee", 1);
    const double plain = bee.useDps;
    readyAt(0);
    h.tap("VideoAdButton");
    EXPECT_EQ(bee.useDps, 2.0 * plain);
    EXPECT_EQ(bee.getDps(true, false, bee.levelDps), plain) << "what the panels show leaves the boost out";
    h.advance(100.5f);
    EXPECT_EQ(h.text("VideoAdIconTimeText"), "2m 19s");
    EXPECT_EQ(h.color("VideoAdIconTimeText"), UIManager::green);
    EXPECT_FALSE(h.interactable("VideoAdButton"));
    h.advance(140.0f);
    EXPECT_EQ(bee.useDps, plain) << "the boost's end";
    EXPECT_EQ(h.color("VideoAdIconTimeText"), UIManager::colorGreyLight200f) << "the cooldown's last minute";
}

TEST_F(BonusButtonTest, TheIconShowsTheRunningBoostElseTheNextBonus) {
    struct Case {
        int rotation;
        float damage, gold, exp, speed;
        std::string UIManager::*sprite;
        const char* badge;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, &UIManager::dpsSprite, "VideoAdIcon2x"},
        {3, 10, 0, 0, 0, &UIManager::dpsSprite, "VideoAdIcon2x"},
        {0, 0, 0, 0, 10, &UIManager::gameSpeedSprite, "VideoAdIcon2x"},
        {1, 0, 0, 0, 0, &UIManager::goldSprite, "VideoAdIconPlus"},
        {2, 0, 0, 0, 0, &UIManager::goldSprite, "VideoAdIcon2x"},
        {3, 0, 10, 0, 0, &UIManager::goldSprite, "VideoAdIcon2x"},
        {3, 0, 0, 0, 0, &UIManager::energySprite, "VideoAdIconPlus"},
        {4, 0, 0, 0, 0, &UIManager::expSprite, "VideoAdIcon2x"},
        {5, 0, 0, 10, 0, &UIManager::expSprite, "VideoAdIcon2x"},
        {5, 0, 0, 0, 0, &UIManager::gemsSprite, "VideoAdIconPlus"},
        {6, 0, 0, 0, 0, &UIManager::gameSpeedSprite, "VideoAdIcon2x"},
        // The rules' order: the next bonus (gems) comes before a running speed boost.
        {5, 0, 0, 0, 10, &UIManager::gemsSprite, "VideoAdIconPlus"},
    };
    UIManager& ui = h.ui();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rotation " << c.rotation << " boosts " << c.damage << c.gold << c.exp << c.speed);
        h.gm().videoAdRotation = c.rotation;
        ui.videoAdDmgBoostTimer = c.damage;
        ui.videoAdGoldBoostTimer = c.gold;
        ui.videoAdExpBoostTimer = c.exp;
        ui.videoAdSpeedBoostTimer = c.speed;
        ui.updVideoAdButton();
        EXPECT_EQ(ui.videoAdIcon->sprite, ui.*c.sprite);
        EXPECT_TRUE(h.shown(c.badge));
        EXPECT_FALSE(h.shown(std::string(c.badge) == "VideoAdIcon2x" ? "VideoAdIconPlus" : "VideoAdIcon2x"));
    }
}

TEST_F(BonusButtonTest, TheCooldownWaitsForThePauseAndTheTutorialNotForThePanel) {
    UIManager& ui = h.ui();
    ui.videoAdTimer = 1.0f;
    h.tap("PauseHudButton");
    h.advance(2.0f);
    EXPECT_EQ(ui.videoAdTimer, 1.0f) << "paused";
    EXPECT_EQ(h.color("VideoAdIconTimeText"), UIManager::colorGreyLight200f);
    h.data().doneTut = false;
    h.tap("PlayHudButton");
    h.advance(2.0f);
    EXPECT_EQ(ui.videoAdTimer, 1.0f) << "tutorial";
    h.data().doneTut = true;
    ui.videoAdPanel->setActive(true);
    ui.videoAdTimer = 301.0f;
    h.advance(0.5f);
    EXPECT_LT(ui.videoAdTimer, 301.0f) << "the open panel stops nothing";
    EXPECT_EQ(h.text("VideoAdIconTimeText"), "5m 0s");
    ui.videoAdPanel->setActive(false);

    // The dot shows once, when the cooldown runs out; hidden again, it stays hidden.
    EXPECT_FALSE(h.shown("VideoAdNotif"));
    h.advance(301.0f);
    EXPECT_TRUE(h.shown("VideoAdNotif"));
    EXPECT_EQ(h.text("VideoAdIconTimeText"), "Ready!");
    EXPECT_EQ(h.color("VideoAdIconTimeText"), UIManager::yellow);
    EXPECT_TRUE(h.interactable("VideoAdButton"));
    ui.videoAdNotif->setActive(false);
    h.advance(5.0f);
    EXPECT_FALSE(h.shown("VideoAdNotif"));
}

// The grant is one-shot: a reward answer that arrives after the click (or a second call) must not
// grant the same bonus again, count it, move the rotation or restart the cooldown.
TEST_F(BonusButtonTest, AGrantWithNothingPreparedChangesNothing) {
    readyAt(5);
    h.tap("VideoAdButton");
    const int gems = h.gm().resGems;
    h.ui().videoAdTimer = 120.0f;
    h.ui().completedVideoAd();
    EXPECT_EQ(h.gm().resGems, gems);
    EXPECT_EQ(h.gm().adsWatched, 1);
    EXPECT_EQ(h.gm().videoAdRotation, 6);
    EXPECT_EQ(h.ui().videoAdTimer, 120.0f);
    EXPECT_TRUE(logged("with none prepared"));

    // A click the button no longer takes: the cooldown runs.
    h.ui().openVideoAdMenu();
    EXPECT_EQ(h.gm().adsWatched, 1);
    EXPECT_FALSE(h.shown("VideoAdPanel"));
}

// On a narrow window the level-up panel covers the bottom row: the bonus button rises over it with
// play and pause, and comes back down when the panel closes.
TEST_F(BonusButtonTest, TheButtonRisesOverTheLevelUpPanelAndComesBack) {
    const engine::Canvas& canvas = engine::Canvas::of(h.engine());
    auto overlap = [&](const char* a, const char* b) {
        const engine::Rect r = canvas.screenRectOf(h.object(a)), q = canvas.screenRectOf(h.object(b));
        return r.x < q.x + q.w && q.x < r.x + r.w && r.y < q.y + q.h && q.y < r.y + r.h;
    };
    const engine::Vec2 start = h.object("VideoAdButton").rect.anchoredPosition;
    Tower& bee = h.placeTower("bee", 1);
    h.towers().selectedTower = &bee;
    h.towers().showSelectedTowerPanel();
    h.frame();
    ASSERT_TRUE(h.shown("SelectedTowerPanel"));
    EXPECT_EQ(h.object("VideoAdButton").rect.anchoredPosition, (engine::Vec2{start.x, start.y - 180.0f}));
    for (const char* other : {"SelectedTowerPanel", "SpellSlot1", "SpellSlot4", "PauseHudButton"})
        EXPECT_FALSE(overlap("VideoAdButton", other)) << other;
    const std::filesystem::path file = std::filesystem::path(VORLANTH_TEST_PICTURES) / "bonus-button-raised.png";
    std::filesystem::create_directories(file.parent_path());
    h.writeFramePng(file);
    h.towers().closeUpgradePanel();
    EXPECT_EQ(h.object("VideoAdButton").rect.anchoredPosition, start);
}

TEST(BonusButtonLoading, ARotationThatNamesNoBonusLoadsAsTheFirstAndNegativeCountsAsZero) {
    for (const int stored : {7, 41, -2}) {
        BattleHarness::Options o;
        o.realStart = true;
        // The counts the bonus and the daily reward read: below 0 they load as 0.
        const nlohmann::ordered_json record{{"videoAdRotation", stored}, {"adMilestones", -3}, {"adsWatched", -4}, {"dailyPlayClaims", -5}};
        o.startRecord = nlohmann::ordered_json{{"doneTut", true}, {"GameManagerData", record}}.dump();
        BattleHarness h(o);
        ASSERT_TRUE(h.advanceUntilLoaded());
        EXPECT_EQ(h.gm().videoAdRotation, 0) << stored;
        EXPECT_EQ(h.gm().adMilestones, 0);
        EXPECT_EQ(h.gm().adsWatched, 0);
        EXPECT_EQ(h.gm().dailyPlayClaims, 0);
        EXPECT_GT(h.ui().videoAdTimer, 290.0f) << "the cooldown starts anew";
        bool warned = false;
        for (const std::string& line : h.logLines()) warned = warned || line.find("videoAdRotation") != std::string::npos;
        EXPECT_TRUE(warned) << stored;
    }
}

}  // namespace
