// The challenges menu's achievements and daily missions, played through the real scene: the
// badges, the cells' texts, bars and stars, the claims with the mouse, and the reset line.
#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <vector>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "_scripts/menus/AchievementCell.h"
#include "_scripts/menus/DailyMissionsPanel.h"
#include "_scripts/record/AchievementLadders.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/SavedForm.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/Culture.h"
#include "platform/LocalServices.h"
#include "tests/support/BattleHarness.h"
#include "tests/support/TextFit.h"

namespace {

using namespace std::chrono;

// The record's missions date and the clock each signed-in test sets are both built from this day,
// so the expected texts do not depend on the day the tests run. At 18:30 on it, for example, 5h
// 30m are left to midnight.
constexpr sys_days kToday = sys_days{2026y / December / 20};

// A player past the tutorial with an hour played and the third of nine missions complete.
nlohmann::ordered_json recordWithAnHourAndAMission() {
    // 3600 seconds is exactly the first time-played requirement, so that claim starts ready. Wave
    // 120 is short of the 250 asked at level 3, so the highest-wave claim starts dimmed.
    nlohmann::ordered_json record{{"achTimePlayedValue", 3600}, {"achHighestWaveValue", 120}, {"achHighestWaveLevel", 3},
                                  {"resGems", 10},
                                  {"missionsLastDate", platform::Culture::formatDate(sys_seconds(kToday))}};
    // The order is the slot order: ids[k - 1] fills slot k, so bossKills is slot 3 and critHits
    // slot 5. The tests name cells by these numbers, and moving an entry changes the texts and
    // rewards they expect.
    const char* ids[] = {"timePlayed", "totalWaves", "bossKills", "enemyKills", "critHits",
                         "skillsUsed", "spellsUsed", "towerCards", "prestiges"};
    for (int k = 1; k <= 9; ++k) {
        const std::string n = std::to_string(k);
        record["misTitle" + n] = ids[k - 1];
        // The requirement comes from the game's own function, and its last argument repeats the
        // record's highest wave of 120. Change the two together. For bossKills in slot 3 it gives
        // the 175 that the mission test reads.
        record["misReqValue" + n] = GameManager::getMissionNeededValues(ids[k - 1], k, 120);
        record["misValue" + n] = k == 3 ? 500 : 0;
        record["misCompleted" + n] = k == 3;
    }
    return record;
}

// Each test gets a fresh harness, so gems, levels and toasts never carry over. Tests that need the
// record call startSignedIn first; the reset-line test leaves it out to stay offline.
class ChallengesMenu : public ::testing::Test {
protected:
    // The clock and the stored save are in place before the sign-in, so the load that follows
    // finds both. The helper returns void because ASSERT_TRUE requires it.
    void startSignedIn(sys_seconds now, const nlohmann::ordered_json& record) {
        h.services().backend.setClock(now);
        // The save is nested text: the record is dumped to a string, stored under GameManagerData,
        // and the container is then dumped and encoded as a whole. Storing the record as a JSON
        // object would change the form of the save.
        const nlohmann::ordered_json container{
            {"doneTut", true}, {"hasV3", true}, {"hasV4", true}, {"GameManagerData", record.dump()}};
        h.services().preferences.setString(DataManager::kUserDataKey, encoding::encodeSavedForm(container.dump()));
        h.signInToBackend();
        ASSERT_TRUE(h.advanceUntil([&] { return h.data().gameIsLoaded; }, 1.0f));
    }
    // Stars count from 1, so star("bossKills", 10) looks up AchCell_bossKillsStar10. The outline
    // helper below reads another component of the same object.
    const engine::Image& star(const std::string& cell, int k) {
        return h.component<engine::Image>("AchCell_" + cell + "Star" + std::to_string(k));
    }
    const engine::Outline& outline(const std::string& cell, int k) {
        return h.component<engine::Outline>("AchCell_" + cell + "Star" + std::to_string(k));
    }
    // Every text of the cells shown is at least 28 units, inside the list's view and on one line.
    void expectReadable(std::initializer_list<const char*> cells, const std::string& prefix,
                        std::initializer_list<const char*> parts) {
        for (const char* cell : cells)
            for (const char* part : parts) {
                const std::string name = prefix + cell + part;
                // EXPECT rather than ASSERT lets one run report every text that fails, each with
                // its full name.
                EXPECT_GE(h.component<engine::Text>(name).fontSize, 28.0f) << name;
                EXPECT_TRUE(h.inViewport(name)) << name;
                EXPECT_EQ(fit.misfit(h, name), "") << name;
            }
    }
    // The folder is created before the path is handed out, so a caller can write to it directly.
    // create_directories does nothing when the folder already exists.
    static std::filesystem::path picture(const std::string& name) {
        const std::filesystem::path file = std::filesystem::path(VORLANTH_TEST_PICTURES) / (name + ".png");
        std::filesystem::create_directories(file.parent_path());
        return file;
    }
    BattleHarness h;
    TextFit fit;
};

// The record holds one ready achievement and one ready mission. Claiming them in turn shows that
// the outer badge stays lit until both are gone, while each sub-tab's badge follows its own list.
TEST_F(ChallengesMenu, ThePlayerClaimsALevelAndAMissionWithTheMouse) {
    startSignedIn(kToday + hours(18) + minutes(30), recordWithAnHourAndAMission());
    EXPECT_TRUE(h.shown("ChallengesTabNotif"));
    // The sub-tabs' badges are set while their menu is closed.
    EXPECT_TRUE(h.object("ChalAchTabNotif").activeSelf());
    // activeSelf reads the object's own flag, whatever the state of its parents, so it works under
    // a closed menu.
    EXPECT_TRUE(h.object("ChalMissionsTabNotif").activeSelf());

    h.tap("ChallengesTab");
    h.tap("ChalAchTab");
    ASSERT_TRUE(h.shown("AchCell_timePlayed"));
    EXPECT_EQ(h.text("AchCell_timePlayedProg"), "<b>Time Played:</b> 1h 0m / 1h 0m");
    EXPECT_EQ(h.component<engine::Slider>("AchCell_timePlayedSlider").value(), 1.0f);
    EXPECT_EQ(h.text("AchCell_timePlayedClaimText"), "+3");
    EXPECT_TRUE(h.interactable("AchCell_timePlayedClaim"));
    EXPECT_FALSE(h.interactable("AchCell_highestWaveClaim")) << "120 of 250";
    h.writeFramePng(picture("challenges-achievements"));
    expectReadable({"timePlayed", "highestWave", "prestiges", "dailyMissions", "lbIcons"}, "AchCell_",
                   {"Prog", "ClaimText"});

    // Taken after the load and before the first claim; the later checks add to it, first 3 and
    // then 3 + 6.
    const int gems = h.gm().resGems;
    h.tap("AchCell_timePlayedClaim");
    EXPECT_EQ(h.gm().resGems, gems + 3);
    EXPECT_EQ(h.gm().achTimePlayedLevel, 1);
    EXPECT_EQ(star("timePlayed", 1).sprite, h.ui().starYellow);
    EXPECT_EQ(star("timePlayed", 2).sprite, h.ui().starBlack);
    // A claim raises the level but does not spend the progress. The same hour now stands against 8
    // hours, which is why the button dims.
    EXPECT_EQ(h.text("AchCell_timePlayedProg"), "<b>Time Played:</b> 1h 0m / 8h 0m");
    EXPECT_FALSE(h.interactable("AchCell_timePlayedClaim"));
    h.tap("AchCell_timePlayedClaim");  // dimmed: pays nothing
    EXPECT_EQ(h.gm().resGems, gems + 3);
    EXPECT_FALSE(h.shown("ChalAchTabNotif")) << "nothing else is ready";
    EXPECT_TRUE(h.shown("ChallengesTabNotif")) << "the mission still is";

    // The mouse wheel brings the last ladder into the list's view.
    EXPECT_FALSE(h.inViewport("AchCell_spellsUsedClaim"));
    // The limit of 40 turns makes a list that does not scroll fail at the check below instead of
    // looping forever.
    for (int turn = 0; turn < 40 && !h.inViewport("AchCell_spellsUsedClaim"); ++turn) h.wheel("AchList", -3.0f);
    EXPECT_TRUE(h.inViewport("AchCell_spellsUsedClaim"));
    h.writeFramePng(picture("challenges-achievements-end"));

    h.tap("ChalMissionsTab");
    ASSERT_TRUE(h.shown("MisCell3"));
    EXPECT_EQ(h.text("MissionsInfoText"), "Missions reset in <b>5h 30m</b>");
    // The count is shown in full past its requirement, not cut to 175 / 175.
    EXPECT_EQ(h.text("MisCell3Prog"), "<b>Boss Kills:</b> 500 / 175");
    EXPECT_EQ(h.text("MisCell3ClaimText"), "+6");
    EXPECT_TRUE(h.interactable("MisCell3Claim"));
    EXPECT_FALSE(h.interactable("MisCell1Claim"));
    EXPECT_EQ(h.text("MisCell1Prog"), "<b>Time Played:</b> 0h 0m / 0h 30m");
    h.writeFramePng(picture("challenges-missions"));
    expectReadable({"1", "2", "3", "4", "5", "6", "7", "8", "9"}, "MisCell", {"Prog", "ClaimText"});
    EXPECT_EQ(fit.misfit(h, "MissionsInfoText"), "");

    h.tap("MisCell3Claim");
    EXPECT_EQ(h.gm().resGems, gems + 3 + 6);
    EXPECT_TRUE(h.gm().misClaimed3);
    EXPECT_TRUE(h.shown("MisCell3Claimed"));
    EXPECT_FALSE(h.shown("MisCell3Claim"));
    // A claimed mission also feeds the dailyMissions ladder. Its first level needs 5, so a value
    // of 1 lights no new badge and both checks below can expect none.
    EXPECT_EQ(h.gm().achDailyMissionsValue, 1);
    EXPECT_FALSE(h.shown("ChalMissionsTabNotif"));
    EXPECT_FALSE(h.shown("ChallengesTabNotif"));
}

TEST_F(ChallengesMenu, TheCellsShowEachLevelAndEveryForm) {
    startSignedIn(kToday + hours(12), recordWithAnHourAndAMission());
    h.tap("ChallengesTab");
    h.tap("ChalAchTab");
    GameManager& gm = h.gm();
    // The pointers to members let one table drive several ladders: v is written to the value field
    // and L to the level field before the text is compared.
    struct Case {
        const char* cell;
        int GameManager::*value;
        int GameManager::*level;
        int v, L;
        const char* text;
    };
    // The rows show that time units follow the requirement: 90000 s is 25 hours and reads 1d 1h
    // against 2d 0h, while 108000 s stays 30h 0m against 8h 0m. At the top the requirement
    // disappears: 90061 s reads 1d 1h 1m with its last second dropped, and 12345 is written out as
    // 12,345 rather than shortened to K.
    for (const Case& c : {
             Case{"timePlayed", &GameManager::achTimePlayedValue, &GameManager::achTimePlayedLevel, 90000, 3,
                  "<b>Time Played:</b> 1d 1h / 2d 0h"},
             Case{"timePlayed", &GameManager::achTimePlayedValue, &GameManager::achTimePlayedLevel, 108000, 1,
                  "<b>Time Played:</b> 30h 0m / 8h 0m"},
             Case{"timePlayed", &GameManager::achTimePlayedValue, &GameManager::achTimePlayedLevel, 90061, 20,
                  "<b>Time Played:</b> 1d 1h 1m"},
             Case{"enemyKills", &GameManager::achEnemyKillsValue, &GameManager::achEnemyKillsLevel, 1500, 5,
                  "<b>Enemy Kills:</b> 1.50K / 1.00M"},
             Case{"enemyKills", &GameManager::achEnemyKillsValue, &GameManager::achEnemyKillsLevel, 12345, 20,
                  "<b>Enemy Kills:</b> 12,345"},
             Case{"lbIcons", &GameManager::achLbIconsValue, &GameManager::achLbIconsLevel, 40, 10,
                  "<b>Leaderboard Icons:</b> 40"},
             Case{"bossKills", &GameManager::achBossKillsValue, &GameManager::achBossKillsLevel, 1234, 12,
                  "<b>Boss Kills:</b> 1.23K / 2.50M"},
         }) {
        // The .* operator binds more loosely than the dot, so this reads as gm.*(c.value).
        gm.*c.value = c.v;
        gm.*c.level = c.L;
        h.advance(1.1f);  // an open panel redraws once a second
        const std::string cell = std::string("AchCell_") + c.cell;
        EXPECT_EQ(h.text(cell + "Prog"), c.text) << c.cell << " " << c.L;
        // The comparison is >=, so a level past the top counts as the top too. Max and Claim must
        // always be opposites. The result of find is dereferenced unchecked, so each cell in the
        // table has to be a real ladder id.
        const bool top = c.L >= AchievementLadder::find(c.cell)->topLevel();
        EXPECT_EQ(h.shown(cell + "Max"), top) << c.cell;
        EXPECT_EQ(h.shown(cell + "Claim"), !top) << c.cell;
    }

    // Level 12: ten yellow stars, the first two green with the wider outline; its claim pays 39.
    gm.achBossKillsLevel = 12;
    // Exactly the 2.50M asked at level 12, which is enough to open the claim.
    gm.achBossKillsValue = 2500000;
    h.advance(1.1f);
    // Past level 10 the stars are recoloured from the first one: 12 - 10 = 2 green, and stars 3 to
    // 10 stay yellow.
    EXPECT_EQ(star("bossKills", 1).sprite, h.ui().starGreen);
    EXPECT_EQ(star("bossKills", 2).sprite, h.ui().starGreen);
    EXPECT_EQ(star("bossKills", 3).sprite, h.ui().starYellow);
    EXPECT_EQ(star("bossKills", 10).sprite, h.ui().starYellow);
    EXPECT_EQ(outline("bossKills", 2).effectDistance.x, 2.0f);
    EXPECT_EQ(outline("bossKills", 3).effectDistance.x, 1.0f);
    EXPECT_TRUE(outline("bossKills", 10).enabled());
    // Both rewards seen here fit 3 x (level + 1): 3 gems at level 0 and 39 at level 12.
    EXPECT_EQ(h.text("AchCell_bossKillsClaimText"), "+39");
    const int gems = gm.resGems;
    h.scrollIntoView("AchCell_bossKillsClaim");
    h.writeFramePng(picture("challenges-achievements-stars"));
    h.tap("AchCell_bossKillsClaim");
    EXPECT_EQ(gm.resGems, gems + 39);
    EXPECT_EQ(gm.achBossKillsLevel, 13);

    // Level 0: black stars, dimmed, outlines off; a damaged negative level stays, dimmed.
    gm.achPrestigesLevel = -2;
    gm.achPrestigesValue = 50;
    h.advance(1.1f);
    EXPECT_EQ(star("prestiges", 1).sprite, h.ui().starBlack);
    EXPECT_FALSE(outline("prestiges", 1).enabled());
    EXPECT_FALSE(h.interactable("AchCell_prestigesClaim"));
    EXPECT_EQ(gm.achPrestigesLevel, -2);
    // A ladder beyond its top (a damaged record) shows the top and keeps the level.
    gm.achLbIconsLevel = 14;
    h.advance(1.1f);
    EXPECT_TRUE(h.shown("AchCell_lbIconsMax"));
    EXPECT_EQ(gm.achLbIconsLevel, 14);
    // The fill of a requirement below 1 under the top is empty, never NaN.
    EXPECT_EQ(AchievementCell::progressFill(5, 0, false), 0.0f);
}

TEST_F(ChallengesMenu, TheLastLadderToTenGrantsTheCompletionistOnce) {
    startSignedIn(kToday + hours(12), recordWithAnHourAndAMission());
    GameManager& gm = h.gm();
    // This loop must run before the next line, which puts one ladder back to 9. That leaves a
    // single claim between the player and every ladder at 10.
    for (const AchievementLadder& ladder : AchievementLadder::all()) gm.*ladder.level = 10;
    gm.achSpellsUsedLevel = 9;
    gm.achSpellsUsedValue = 250000;
    h.tap("ChallengesTab");
    h.tap("ChalAchTab");
    h.scrollIntoView("AchCell_spellsUsedClaim");
    h.tap("AchCell_spellsUsedClaim");
    EXPECT_TRUE(gm.lbTitleCompleteAch);
    EXPECT_EQ(h.toasts()[0].desc,
              "Unlocked the <b><color=yellow>'Completionist'</color></b> <b><color=cyan>Challenge</color></b> Leaderboard Title!");
    EXPECT_EQ(h.toasts()[0].bonusText, "+5x");
    gm.achSpellsUsedValue = 500000;
    // The value was written straight into the record, so the once-a-second redraw has to run
    // before the button can take the tap.
    h.advance(1.1f);
    h.tap("AchCell_spellsUsedClaim");
    // Level 11 proves that the second claim went through, so the missing title in its toast is not
    // just the result of a tap that did nothing.
    EXPECT_EQ(gm.achSpellsUsedLevel, 11);
    EXPECT_EQ(h.toasts()[1].desc.find("Completionist"), std::string::npos) << "granted once";
}

TEST_F(ChallengesMenu, TheFifthClaimedMissionCompletesTheDailyMissionsLevel) {
    startSignedIn(kToday + hours(12), recordWithAnHourAndAMission());
    GameManager& gm = h.gm();
    // One short of the 5 that the first dailyMissions level needs, so a single claim completes it.
    gm.achDailyMissionsValue = 4;
    // Reaching the requirement exactly is enough. The record still has misCompleted5 as false, so
    // the game has to notice the completion from the value before the claim below can pay.
    gm.misValue5 = gm.misReqValue5;  // a second mission done while the menu is closed
    h.tap("ChallengesTab");
    h.tap("ChalMissionsTab");
    const int gems = gm.resGems;
    h.tap("MisCell1Claim");  // dimmed: nothing is paid, nothing claimed
    EXPECT_EQ(gm.resGems, gems);
    EXPECT_FALSE(gm.misClaimed1);
    h.tap("MisCell5Claim");
    // Slot 5 pays 10 where slot 3 paid 6, both twice the slot number.
    EXPECT_EQ(gm.resGems, gems + 10);
    EXPECT_EQ(gm.achDailyMissionsValue, 5);
    EXPECT_EQ(h.toasts()[0].desc,
              "<b><color=cyan>Completed</color></b> a <b><color=yellow>Daily Missions</color></b> achievement!");
    EXPECT_EQ(h.toasts()[0].bonusText, "+3");
    EXPECT_TRUE(h.object("ChalAchTabNotif").activeSelf());
    EXPECT_TRUE(h.interactable("MisCell3Claim")) << "the other completed mission stays claimable";
}

TEST_F(ChallengesMenu, TheResetLineOnlineAtMidnightAndOffline) {
    EXPECT_EQ(DailyMissionsPanel::timeToReset(sys_seconds(kToday + hours(18) + minutes(30)).time_since_epoch().count()),
              "5h 30m");
    // One second before midnight reads 0h 0m because the leftover seconds are dropped, not rounded
    // up to a minute.
    EXPECT_EQ(DailyMissionsPanel::timeToReset(sys_seconds(kToday + hours(23) + minutes(59) + seconds(59)).time_since_epoch().count()),
              "0h 0m");
    // Midnight itself already belongs to the new day, so a full 24 hours remain rather than zero.
    EXPECT_EQ(DailyMissionsPanel::timeToReset(sys_seconds(kToday).time_since_epoch().count()), "24h 0m");
    // Offline: the harness loads the device copy without signing in.
    h.frame();
    h.ui().clickedMainMenuButton(4);
    h.ui().clickedSubTabChallenges(2);
    EXPECT_EQ(h.text("MissionsInfoText"), "Missions reset in <b>N/A</b>");
}

}  // namespace

namespace {

// The reward is delayed, so the test clicks twice before any time passes and then checks the gems
// on either side of the two-second mark.
TEST(ChallengesMenuRate, TheRateButtonOpensTheStoreOnceAndPaysTwoSecondsLater) {
    BattleHarness h;
    h.frame();
    // The panel is fetched without opening its menu, so the payment is seen to arrive while the
    // menu is closed.
    auto& panel = h.component<DailyMissionsPanel>("ChalMissionsPanel");
    const int gems = h.gm().resGems;
    panel.clickedSteamRateButton();
    panel.clickedSteamRateButton();
    EXPECT_TRUE(h.services().linkOpener.opened().empty()) << "the shipped store page is empty";
    // 1.9 seconds is just before the payment and the next 0.2 brings the total to 2.1, just after
    // it. Together they pin the delay without relying on an exact frame.
    h.advance(1.9f);
    EXPECT_EQ(h.gm().resGems, gems);
    h.advance(0.2f);
    // Two separate payments would have added 50.
    EXPECT_EQ(h.gm().resGems, gems + 25) << "once";
    EXPECT_FALSE(h.gm().showRatePanel);
    EXPECT_FALSE(h.object("MissionsReviewBonus").activeSelf());
}

}  // namespace
