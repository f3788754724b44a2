// The prestige's front on the real scene: the HUD button, the panel and its map cells, the
// white-out and the prestige at its end, the boss rush's button and panel, the space background,
// and the stored map choice at loading. Each screen is pictured in build/test-pictures.
#include <filesystem>
#include <stdexcept>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "_scripts/battle/Enemy.h"
#include "_scripts/battle/EnemyManager.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/battle/TowerPlacement.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneBinding.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/SpriteRenderer.h"
#include "platform/PreferenceStore.h"
#include <nlohmann/json.hpp>
#include "tests/support/BattleHarness.h"

namespace {

// Creates the folder when it is absent and draws the current frame into it. The picture is for
// looking at; no test compares it with another.
void picture(BattleHarness& h, const std::string& name) {
    const std::filesystem::path file = std::filesystem::path(VORLANTH_TEST_PICTURES) / (name + ".png");
    std::filesystem::create_directories(file.parent_path());
    h.writeFramePng(file);
}

// Touching edges count as inside, and there is no tolerance: a rectangle that sticks out by any
// amount fails.
bool inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// A run that has reached its requirement: wave 50 of the first run, its points earned.
void reachFirstRequirement(GameManager& gm) {
    // Both records and the current wave are set together, as they would stand after wave 50 was
    // beaten and wave 51 had begun. The fields are written directly, so a caller that wants the
    // HUD to follow must refresh it.
    gm.achHighestWaveValue = 50;
    gm.currHighestWave = 50;
    gm.onWaveNum = 51;
    gm.prestigePointsEarned = 3825;  // 3 x (1 + ... + 50)
}

// Walks the whole path in the order a player takes: HUD button, map cell, confirmation, white-out,
// new run. Towers, levels, a selection and earned points are set up first, so that every reset at
// the end has something to undo.
TEST(PrestigeMenu, APrestigeFromTheHudToTheNewRunOnTheChosenMap) {
    BattleHarness h;
    h.startBattle();
    GameManager& gm = h.gm();
    Tower& bee = h.placeTower("bee", 3);
    Tower& second = h.placeTower(h.towers().allTowers[1]->towerInfo.towerId, 5);
    bee.level = 40;
    second.level = 12;
    h.towers().selectedTower = &bee;
    reachFirstRequirement(gm);
    // The fields were set without completing a wave, so the button has to be told to redraw.
    h.ui().updPrestigeButton();
    EXPECT_EQ(h.text("PrestigeHudButtonText"), "Ready!");

    h.tap("PrestigeHudButton");
    ASSERT_TRUE(h.shown("PrestigePanel"));
    EXPECT_EQ(h.text("PrestigePanelRewardsText"), "<color=yellow>+3.83K</color> Prestige Points");
    EXPECT_EQ(h.text("PrestigeMapPerkText1"), "<b>Perks:</b>\n<b><color=yellow>+15%</color></b> Boss Rush Max Wave\n"
                                              "<b><color=yellow>+20%</color></b> Prestige Points");
    EXPECT_EQ(h.text("PrestigeMapPerkText2"),
              "<b>Perks:</b>\n<b><color=yellow>+25%</color></b> DPS\n<b><color=yellow>-10%</color></b> Enemy Movement Speed");
    EXPECT_EQ(h.text("PrestigePanelPrestigeButtonText"), "Prestige!");
    EXPECT_TRUE(h.shown("PrestigeMapCheck1")) << "a new record's last pick is the first map";

    h.tap("PrestigeMapCell2");
    // Cells are numbered from 1 in the scene but maps from 0, so the second cell stores 1.
    EXPECT_EQ(gm.mapNumSelected, 1);
    EXPECT_TRUE(h.shown("PrestigeMapCheck2"));
    EXPECT_FALSE(h.shown("PrestigeMapCheck1"));
    EXPECT_EQ(h.color("PrestigeMapCell2"), UIManager::colorCellSelected);
    const engine::Canvas& canvas = engine::Canvas::of(h.engine());
    for (int cell = 1; cell <= 7; ++cell)
        EXPECT_TRUE(inside(canvas.screenRectOf(h.object("PrestigeMapCell" + std::to_string(cell))),
                           canvas.screenRectOf(h.object("PrestigePanelBox"))))
            << "cell " << cell;
    picture(h, "prestige-panel");

    h.tap("PrestigePanelPrestigeButton");
    EXPECT_FALSE(h.shown("PrestigePanel"));
    ASSERT_TRUE(h.shown("PrestigeWhiteBg"));
    EXPECT_EQ(h.text("PrestigeWhiteBgText"), "Snowfall");
    EXPECT_EQ(h.text("PrestigePerkText1"), "<b><color=yellow>+25%</color></b> DPS");
    EXPECT_EQ(h.text("PrestigePerkText2"), "<b><color=yellow>-10%</color></b> Enemy Movement Speed");
    // Snowfall has two perks, so the third line and its icon must be hidden rather than left over
    // or blank.
    EXPECT_FALSE(h.shown("PrestigePerkText3"));
    EXPECT_FALSE(h.shown("PrestigePerkIcon3"));
    picture(h, "prestige-white-out");

    // Slightly more than the white-out's five seconds. The prestige itself happens when the
    // white-out ends, so nothing below would hold any earlier.
    h.advance(5.1f);
    EXPECT_FALSE(h.shown("PrestigeWhiteBg"));
    EXPECT_EQ(gm.onWaveNum, 1);
    EXPECT_EQ(h.text("WaveText"), "Wave 1");
    EXPECT_EQ(gm.resGold, 5.0);
    EXPECT_EQ(gm.onMapNum, 1);
    EXPECT_TRUE(h.shown("MapSnow"));
    EXPECT_FALSE(h.shown("MapForest"));
    EXPECT_EQ(gm.mapPerk1, "dps");
    EXPECT_EQ(gm.mapPerk2, "moveSpeed");
    EXPECT_EQ(gm.mapPerk3, "");
    // All towers are checked, not just the two that were placed: each is back at level 1 with a
    // cost of 5, has no place and stands at the parked position.
    for (const Tower* tower : h.towers().allTowers) {
        EXPECT_EQ(tower->level, 1);
        EXPECT_EQ(tower->levelCost, 5);
        EXPECT_EQ(tower->onPlaceNum, 0);
        EXPECT_EQ(tower->gameObject().worldPosition(), Tower::parkedPosition);
    }
    // Looks at the slots of the old map as well as the new one. A slot that still pointed at a
    // tower would count as taken although the tower is parked.
    for (const auto* slots : {&h.towers().placementsForest, &h.towers().placementsSnow})
        for (const TowerPlacement* slot : *slots) EXPECT_EQ(slot->thisTower, nullptr);
    EXPECT_EQ(h.towers().selectedTower, nullptr);
    // The 3825 points earned in the run move to the balance, and the earned counter starts again
    // from 0.
    EXPECT_EQ(gm.resPrestigePts, 3825.0);
    EXPECT_EQ(gm.prestigePointsEarned, 0.0);
    EXPECT_EQ(gm.prestigeLastWave, 50);
    EXPECT_EQ(gm.prestigeReqWave, 50);
    const std::set<std::string> boosts{gm.prestigeTempType1, gm.prestigeTempType2, gm.prestigeTempType3};
    // A set drops repeats, so a size of 3 means the three temporary boosts are all different.
    EXPECT_EQ(boosts.size(), 3u);
    EXPECT_FALSE(boosts.contains(""));
    // The new run does not start by itself: Play is offered again and the game waits for it.
    EXPECT_TRUE(h.shown("PlayHudButton"));
    EXPECT_EQ(h.text("PrestigeHudButtonText"), "W.50");
    EXPECT_FALSE(h.data().preferences->getString(DataManager::kUserDataKey).empty()) << "the prestige saved";
}

TEST(PrestigeMenu, TheWhiteOutRunsFiveSecondsOfRealTimeWhilePausedAndPrestigesOnce) {
    BattleHarness h;
    h.startBattle();
    reachFirstRequirement(h.gm());
    // A running defeat countdown is cancelled by the confirmation.
    h.ui().defeatPanel->setActive(true);
    // Given a value other than the full time, so that the reset checked below is visible.
    h.ui().defeatTimer = 3.0f;
    h.ui().openPrestigeMenu();
    h.tap("PrestigePanelPrestigeButton");
    EXPECT_FALSE(h.shown("DefeatPanel"));
    EXPECT_EQ(h.ui().defeatTimer, UIManager::kDefeatSeconds);
    // Stops 0.2 s before the end: the game is paused, yet the white-out keeps counting, and no
    // prestige has been made so far.
    h.advance(4.8f);
    EXPECT_TRUE(h.gm().gameIsPaused);
    EXPECT_TRUE(h.shown("PrestigeWhiteBg"));
    EXPECT_EQ(h.gm().achPrestigesValue, 0);
    // Brings the total to 5.1 s, which is where the prestige must have happened.
    h.advance(0.3f);
    EXPECT_FALSE(h.shown("PrestigeWhiteBg"));
    EXPECT_EQ(h.gm().achPrestigesValue, 1);
    // Longer than another whole white-out. A timer that started over or fired on every frame would
    // raise the count above 1.
    h.advance(6.0f);
    EXPECT_EQ(h.gm().achPrestigesValue, 1);
    EXPECT_EQ(h.gm().leadPrestiges, 1);
}

TEST(PrestigeMenu, APrestigeHalfASecondAfterTheWavesKillsPaysNothingIntoTheNewRun) {
    BattleHarness h;
    h.startBattle();
    GameManager& gm = h.gm();
    // The wave has to be on the board before it can be killed. The wait gives up after 5 s and the
    // assertion then ends the test.
    ASSERT_TRUE(h.advanceUntil([&] { return !h.enemies().listCurrEnemies.empty(); }, 5.0f));
    // Every enemy of the wave dies: their payouts come 0.9 s later and the wave's end 1.0 s later.
    for (Enemy* enemy : h.waveEnemies()) enemy->takeDamage(1e300, false, nullptr, false, false, false, false);
    const double goldBefore = gm.resGold;
    // Lands between the kills and their payouts at 0.9 s, so the gold is still unchanged while the
    // payouts are pending.
    h.advance(0.5f);
    EXPECT_EQ(gm.resGold, goldBefore);
    // Called directly, because going through the white-out would add five seconds and miss this
    // gap.
    gm.doPrestige();
    // Now 2.5 s after the kills, well past both the payout and the end of the wave. Anything still
    // pending from the old run would have changed the gold, the wave or the highest wave by now.
    h.advance(2.0f);
    EXPECT_EQ(gm.resGold, 5.0);
    EXPECT_EQ(gm.onWaveNum, 1);
    EXPECT_EQ(gm.currHighestWave, 0);
}

TEST(PrestigeMenu, ThePrestigeButtonByRequirementAndTournamentJoin) {
    struct Case {
        bool join;
        int highest;
        const char* text;
        bool bright;
    };
    BattleHarness h;
    h.startBattle();
    // Well above the 100 waves a tournament join asks for, so the two requirements cannot be
    // confused. Each one is tried one wave below and exactly at its limit.
    h.gm().prestigeReqWave = 180;
    for (Case c : {Case{false, 179, "Wave 180\nRequired", false}, Case{false, 180, "Prestige!", true},
                   Case{true, 99, "Wave 100\nRequired", false}, Case{true, 100, "Begin\nTournament!", true}}) {
        SCOPED_TRACE(c.text);
        h.ui().tournDoJoin = c.join;
        h.gm().currHighestWave = c.highest;
        // Opening the panel writes the button's text and state, so it is opened again for each
        // case.
        h.ui().openPrestigeMenu();
        EXPECT_EQ(h.text("PrestigePanelPrestigeButtonText"), c.text);
        EXPECT_EQ(h.interactable("PrestigePanelPrestigeButton"), c.bright);
    }
    // Closing the panel cancels the join; so does the back key.
    h.tap("PrestigePanelCloseButton");
    // The last case left the join set to true, so this really sees the close button clear it.
    EXPECT_FALSE(h.ui().tournDoJoin);
    EXPECT_FALSE(h.shown("PrestigePanel"));
    h.ui().tournDoJoin = true;
    h.ui().openPrestigeMenu();
    h.pressKey(engine::Key::Escape);
    EXPECT_FALSE(h.shown("PrestigePanel"));
    EXPECT_FALSE(h.ui().tournDoJoin);
}

TEST(PrestigeMenu, TheHudButtonBeforeAndAtTheRequirement) {
    BattleHarness h;
    h.startBattle();
    GameManager& gm = h.gm();
    // Set below the last prestige's wave so that two completed waves are enough to cross it.
    gm.prestigeReqWave = 3;
    gm.prestigeLastWave = 10;
    h.ui().updPrestigeButton();
    EXPECT_EQ(h.text("PrestigeHudButtonText"), "W.3");
    EXPECT_EQ(h.color("PrestigeHudButtonText"), UIManager::colorGreyLight200f);
    EXPECT_EQ(h.color("PrestigeHudButtonIcon"), UIManager::colorWhite125a);
    gm.onWaveNum = 2;
    // Completes wave 2, one short of the requirement, so the badge must still be hidden.
    gm.completedWave(true);
    EXPECT_FALSE(h.shown("PrestigeHudButtonNotif"));
    gm.completedWave(true);  // wave 3, the requirement
    EXPECT_TRUE(h.shown("PrestigeHudButtonNotif"));
    EXPECT_EQ(h.text("PrestigeHudButtonText"), "Ready!");
    EXPECT_EQ(h.color("PrestigeHudButtonText"), UIManager::yellow);
    EXPECT_DOUBLE_EQ(gm.prestigePointsEarned, 6.0 + 9.0);  // waves 2 and 3 at 3 points a wave
    EXPECT_DOUBLE_EQ(gm.prestigePointsHighestEarned, 15.0);

    // An open panel is redrawn when the requirement is reached (and its redraw takes the badge).
    gm.prestigeReqWave = 5;
    h.ui().updPrestigeButton();
    h.ui().openPrestigeMenu();
    EXPECT_EQ(h.text("PrestigePanelPrestigeButtonText"), "Wave 5\nRequired");
    gm.completedWave(true);
    // The run stood at wave 4 after the two completions above, so these two finish waves 4 and 5.
    // The second one meets the new requirement while the panel is open.
    gm.completedWave(true);
    EXPECT_EQ(h.text("PrestigePanelPrestigeButtonText"), "Prestige!");
    EXPECT_FALSE(h.shown("PrestigeHudButtonNotif"));
    picture(h, "prestige-hud");
}

TEST(PrestigeMenu, TheRandomCellDrawsThreeDifferentPerksAndAMap) {
    BattleHarness h;
    h.startBattle();
    const std::vector<std::string> titles{"Enchanted\nForest", "Snowfall",     "Haunted\nDungeon",
                                          "Eerie\nCemetery",   "Desert\nRun", "Marketplace"};
    // The draw is random, so it is repeated in one game. Twelve rounds also take the game past the
    // second prestige, where the guide prompt appears.
    for (int round = 0; round < 12; ++round) {
        // Each prestige sets the run back to wave 1, so the requirement has to be reached again
        // before the button accepts a tap.
        reachFirstRequirement(h.gm());
        h.ui().openPrestigeMenu();
        h.tap("PrestigeMapCell7");
        EXPECT_EQ(h.gm().mapNumSelected, UIManager::kRandomMapCell);
        h.tap("PrestigePanelPrestigeButton");

        const UIManager& ui = h.ui();
        const std::set<std::string> perks{ui.newMapPerk1, ui.newMapPerk2, ui.newMapPerk3};
        EXPECT_EQ(perks.size(), 3u);
        // getMapPerkText answers N/A for a perk it does not know, so this catches a drawn name
        // that has no text.
        for (const std::string& perk : perks) EXPECT_NE(UIManager::getMapPerkText(perk), "N/A") << perk;
        // Assertions rather than expectations, because the number is used as an index into the
        // titles two lines down.
        ASSERT_GE(ui.newMapNum, 0);
        ASSERT_LT(ui.newMapNum, UIManager::kMapCount);
        EXPECT_EQ(h.text("PrestigeWhiteBgText"), titles[static_cast<std::size_t>(ui.newMapNum)]);
        for (int line = 1; line <= 3; ++line) EXPECT_TRUE(h.shown("PrestigePerkText" + std::to_string(line)));
        if (round == 0) picture(h, "prestige-white-out-random");
        h.advance(5.1f);
        // The map and perks announced on the white-out must be the ones the run starts with;
        // nothing may be drawn again at its end.
        EXPECT_EQ(h.gm().onMapNum, ui.newMapNum);
        EXPECT_EQ(h.gm().mapPerk3, ui.newMapPerk3);
        // The second prestige asks the player to read the guide.
        EXPECT_EQ(h.shown("FaqPrompt"), round == 1);
        if (round == 1) {
            picture(h, "prestige-guide-prompt");
            // Closed here so that the next round can expect the prompt to be hidden.
            h.tap("FaqPromptCloseButton");
            EXPECT_FALSE(h.shown("FaqPrompt"));
        }
    }
}

// Each step of techMapPerks adds a tenth to a perk's strength, and the divergent title multiplies
// by a further 1.1. So 15 becomes 16.5 with the title, while 20 becomes 22 and is written without
// a decimal.
TEST(PrestigeMenu, PerkLinesFollowTheMapPerkStrength) {
    struct Case {
        int techMapPerks;
        bool divergent;
        const char* perk;
        const char* line;
    };
    BattleHarness h;
    h.startBattle();
    for (Case c : {Case{0, false, "bossRush", "<b><color=yellow>+15%</color></b> Boss Rush Max Wave"},
                   Case{0, true, "bossRush", "<b><color=yellow>+16.5%</color></b> Boss Rush Max Wave"},
                   Case{0, true, "prestigePts", "<b><color=yellow>+22%</color></b> Prestige Points"},
                   // 25 x 1.2f is just above 30 in float: written with one decimal.
                   Case{2, false, "dps", "<b><color=yellow>+30.0%</color></b> DPS"},
                   // 25 x 1.1f x 1.1f is 30.25 exactly: the one decimal rounds the tie away from zero.
                   Case{1, true, "dps", "<b><color=yellow>+30.3%</color></b> DPS"},
                   Case{0, false, "swarmCd", "<b><color=yellow>-10%</color></b> Mob Cooldown Time"},
                   Case{0, false, "nothing", "N/A"}}) {
        SCOPED_TRACE(c.line);
        h.gm().techMapPerks = c.techMapPerks;
        h.gm().lbTitleDivergent = c.divergent;
        // The function is static but reads the strength from the game manager, so both fields must
        // be set before it is called.
        EXPECT_EQ(UIManager::getMapPerkText(c.perk), c.line);
    }
}

// ---- Boss rush ----

TEST(PrestigeMenu, TheRushLimitAndThePanelsShare) {
    struct Case {
        const char* perk;
        int techMapPerks;
        int limit;
        const char* share;
    };
    BattleHarness h;
    h.startBattle();
    GameManager& gm = h.gm();
    gm.prestigeLastWave = 1000;
    gm.achHighestWaveValue = 1000;
    // Below all three limits, so the panel is opened with a rush still possible.
    gm.onWaveNum = 300;
    // With the perk, r x 1000 in float is 900 and 945 where double would give 899 and 944.
    for (Case c : {Case{"", 0, 750, "75%"}, Case{"bossRush", 0, 900, "90%"}, Case{"bossRush", 3, 945, "94%"}}) {
        SCOPED_TRACE(c.limit);
        gm.mapPerk1 = c.perk;
        gm.techMapPerks = c.techMapPerks;
        EXPECT_EQ(gm.getBossRushLimit().limitWave, c.limit);
        h.ui().openBossRushPanel();
        const std::string desc = h.text("BossRushPanelDesc");
        // Searches for the sentence inside the description instead of comparing the whole text, so
        // the rest of the wording may change freely.
        EXPECT_NE(desc.find(std::string("<color=yellow>") + c.share + "</color> (wave " + std::to_string(c.limit) +
                            ")</b> of your last prestiged wave (wave 1000)."),
                  std::string::npos)
            << desc;
    }
}

TEST(PrestigeMenu, TheHudRushButtonStates) {
    struct Case {
        int highest;
        int wave;
        int mode;
        const char* text;
        bool check;
        bool dimmed;
    };
    BattleHarness h;
    h.startBattle();
    GameManager& gm = h.gm();
    gm.prestigeLastWave = 1000;  // limit 750
    // The first two rows sit on either side of the unlock at highest wave 250. The fourth shows
    // that a running mode puts its own name and the check mark on the button. The last reaches the
    // limit of 750 exactly, which already counts as the maximum and dims the button.
    for (Case c : {Case{249, 100, 0, "W.250", false, true}, Case{250, 100, 0, "<color=yellow>Rush</color>\nW.750", false, false},
                   Case{1000, 600, 0, "<color=yellow>Rush</color>\nW.750", false, false},
                   Case{1000, 600, 2, "<color=lime>Hauler</color>\nW.750", true, false},
                   Case{1000, 750, 0, "Max", false, true}}) {
        SCOPED_TRACE(c.text);
        gm.achHighestWaveValue = c.highest;
        gm.onWaveNum = c.wave;
        h.ui().bossRushActive = c.mode;
        h.ui().updateWavePanel();
        EXPECT_EQ(h.text("BossRushHudButtonText"), c.text);
        EXPECT_EQ(h.shown("BossRushActiveCheck"), c.check);
        EXPECT_EQ(h.color("BossRushHudButton"),
                  c.dimmed ? UIManager::colorWhite125a : UIManager::white);
    }
}

TEST(PrestigeMenu, ARushSwitchedOnAndOffAtWaveThreeHundredAfterAPrestigeAtAThousand) {
    BattleHarness h;
    h.startBattle();
    GameManager& gm = h.gm();
    // One wave short of the 5000 that the third rush asks for, so its button has to stay locked
    // while the other two are open.
    gm.achHighestWaveValue = 4999;
    gm.currHighestWave = 1000;
    gm.prestigeReqWave = 1000;
    gm.onWaveNum = 1001;
    h.ui().openPrestigeMenu();
    h.tap("PrestigeMapCell2");  // no rush perk on this map
    h.tap("PrestigePanelPrestigeButton");
    h.advance(5.1f);
    ASSERT_EQ(gm.prestigeLastWave, 1000);
    // A prestige at wave 1000 sets the next requirement to 500, whereas the one at wave 50 earlier
    // kept it at 50.
    EXPECT_EQ(gm.prestigeReqWave, 500);
    // A prestige leaves the game paused with Play shown, so it has to be pressed again.
    h.tap("PlayHudButton");
    gm.onWaveNum = 300;
    // The wave was written directly, so the HUD's rush button needs this refresh to match it.
    h.ui().updateWavePanel();

    h.tap("BossRushHudButton");
    ASSERT_TRUE(h.shown("BossRushPanel"));
    EXPECT_EQ(h.text("BossRushActiveText1"), "Activate");
    EXPECT_EQ(h.text("BossRushActiveText2"), "Activate");
    EXPECT_EQ(h.text("BossRushActiveText3"), "Wave 5000\nRequired");
    EXPECT_FALSE(h.interactable("BossRushActiveButton3"));
    picture(h, "boss-rush-panel");

    h.tap("BossRushActiveButton1");
    EXPECT_EQ(h.ui().bossRushActive, 1);
    // Switching a rush on closes the panel. Switching it off further down does not, and the test
    // relies on that difference when it taps the same button twice.
    EXPECT_FALSE(h.shown("BossRushPanel"));
    EXPECT_EQ(h.text("BossRushHudButtonText"), "<color=lime>Mini</color>\nW.750");
    EXPECT_TRUE(h.shown("BossRushActiveCheck"));
    gm.completedWave(true);
    EXPECT_EQ(gm.onWaveNum, 305) << "mode 1 jumps to the next mini boss";

    h.tap("BossRushHudButton");
    EXPECT_EQ(h.text("BossRushActiveText1"), "Deactivate");
    EXPECT_TRUE(h.shown("BossRushActiveBg1"));
    // The button carries its state in its sprite too: red while its rush is running, green again
    // once it is switched off.
    EXPECT_EQ(h.component<engine::Image>("BossRushActiveButton1").sprite, h.ui().buttonRed);
    h.tap("BossRushActiveButton1");
    EXPECT_EQ(h.ui().bossRushActive, 0);
    EXPECT_TRUE(h.shown("BossRushPanel")) << "switching off keeps the panel open";
    EXPECT_EQ(h.text("BossRushActiveText1"), "Activate");
    EXPECT_EQ(h.component<engine::Image>("BossRushActiveButton1").sprite, h.ui().buttonGreen);
    h.pressKey(engine::Key::Escape);
    EXPECT_FALSE(h.shown("BossRushPanel"));

    gm.onWaveNum = 750;
    // Opened again because the panel fills its buttons on opening. At wave 750 the run stands on
    // the limit itself, and that is already too far to activate a rush.
    h.ui().openBossRushPanel();
    EXPECT_EQ(h.text("BossRushActiveText1"), "Past Wave Limit");
    EXPECT_FALSE(h.interactable("BossRushActiveButton1"));
}

// ---- Info boxes, space background and the stored choice ----

TEST(PrestigeMenu, TheInfoBoxesCloseByATapOrTheBackKey) {
    BattleHarness h;
    h.startBattle();
    h.gm().onWaveNum = 50;
    // One below the wave about to be completed, so wave 50 is reached for the first time, which is
    // what brings up the first-prestige hint.
    h.gm().achHighestWaveValue = 49;
    h.gm().completedWave(true);
    ASSERT_TRUE(h.shown("PrestigeFirstInfoBox"));
    EXPECT_TRUE(h.shown("PrestigeFirstNotifArrow"));
    picture(h, "prestige-hud-first-info");
    h.tap("PrestigeFirstInfoBox");
    EXPECT_FALSE(h.shown("PrestigeFirstInfoBox"));
    // Shown by hand, since this part is about the back key closing the box and not about what
    // opens it.
    h.ui().bossRushInfoBox->setActive(true);
    h.pressKey(engine::Key::Escape);
    EXPECT_FALSE(h.shown("BossRushInfoBox"));
}

TEST(PrestigeMenu, PlanetsDrawLooksOfTheirOwnBehindTheMap) {
    BattleHarness h;
    h.startBattle();
    UIManager& ui = h.ui();
    ASSERT_EQ(ui.listPlanets.size(), 5u);
    // There must be at least as many looks as planets, or no draw without repeats would be
    // possible.
    ASSERT_EQ(ui.listPlanetImages.size(), 8u);
    // Looks and positions are drawn anew on each call, so many draws are checked rather than one
    // lucky one.
    for (int round = 0; round < 20; ++round) {
        ui.updSpaceBg();
        std::set<std::string> looks;
        for (const engine::SpriteRenderer* planet : ui.listPlanets) {
            // Collects the sprites in a set; a look used by two planets would leave it smaller
            // than the number of planets.
            looks.insert(planet->sprite);
            const engine::Vec3 at = planet->gameObject().transform.position;
            EXPECT_EQ(at.y, -10.0f);
            EXPECT_TRUE(at.x >= -35.0f && at.x <= 35.0f && at.z >= -10.0f && at.z <= 35.0f);
            // Drawn before the ground, so the map's path and slots always cover them.
            EXPECT_LT(planet->sortingOrder, -10);
        }
        EXPECT_EQ(looks.size(), ui.listPlanets.size());
    }
}

// Calls configure a second time on a loaded UIManager with a list that cannot work, and expects it
// to stop with a message naming both counts.
TEST(PrestigeMenu, FewerPlanetLooksThanPlanetsStopTheScene) {
    BattleHarness h;
    h.startBattle();
    UIManager& ui = h.ui();
    // The planets are the scene's own objects.
    struct SceneObjects final : engine::SceneBinding {
        explicit SceneObjects(BattleHarness& harness) : h(harness) {}
        engine::GameObject& object(const std::string& name) override { return h.object(name); }
        // Has to leave by an exception: the function is declared not to return, and the test reads
        // the text from what was thrown.
        [[noreturn]] void fail(const std::string& what) override { throw std::runtime_error(what); }
        BattleHarness& h;
    } binding(h);
    const nlohmann::json props = {{"listPlanets", {"Planet1", "Planet2", "Planet3"}}, {"listPlanetImages", {"planet_1", "planet_2"}}};
    try {
        ui.configure(props, binding);
        // Reached just when configure accepted the list. It records the failure and leaves the
        // test, so the handler below deals with real exceptions only.
        FAIL() << "two looks for three planets were taken";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("2 looks for 3 planets"), std::string::npos) << e.what();
    }
}

TEST(PrestigeMenu, AStoredMapChoiceOutsideTheCellsLoadsAsTheFirstMap) {
    // One value above the last cell and one below the first, so both ends of the range check are
    // tried.
    for (int stored : {9, -1}) {
        SCOPED_TRACE(stored);
        BattleHarness::Options o;
        // The JSON is cut in two around the number. The waves in it already meet the requirement,
        // so the prestige button can be tapped later without playing.
        o.startRecord = R"({"doneTut": true, "GameManagerData": {"mapNumSelected": )" + std::to_string(stored) +
                        R"(, "onMapNum": 2, "currHighestWave": 60, "achHighestWaveValue": 60}})";
        BattleHarness h(o);
        h.advanceUntilLoaded();
        EXPECT_EQ(h.gm().mapNumSelected, 0);
        bool warned = false;
        // Collects over all lines, since the warning may stand anywhere in the loading log. Its
        // field name is enough; the wording is left open.
        for (const std::string& line : h.logLines()) warned |= line.find("mapNumSelected") != std::string::npos;
        EXPECT_TRUE(warned);
        h.ui().openPrestigeMenu();
        EXPECT_TRUE(h.shown("PrestigeMapCheck1"));
        // An edited choice after loading still starts a map that exists.
        h.gm().mapNumSelected = stored;
        h.tap("PrestigePanelPrestigeButton");
        // The choice is checked a second time when the prestige is confirmed, so a bad number
        // written after loading also falls back to map 0.
        EXPECT_EQ(h.ui().newMapNum, 0);
        EXPECT_EQ(h.text("PrestigeWhiteBgText"), "Enchanted\nForest");
    }
}

}  // namespace
