// Offline progress: the loading's server-time answer pays the time away for the waves the placed
// towers would have beaten, shares the kill experience and shows the offline panel.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "_scripts/battle/GoldTextTemplate.h"
#include "_scripts/battle/ObjectPoolManager.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "platform/Culture.h"
#include "platform/LocalServices.h"
#include "tests/support/BattleHarness.h"

namespace {

using namespace std::chrono;

constexpr sys_seconds kNow = sys_days{2026y / December / 20} + hours(9);

bool logged(const BattleHarness& h, const std::string& part) {
    const auto& lines = h.logLines();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// A player past the tutorial whose bee (1,000 DPS, far above the first stage's health) stands on
// slot 1, back after `away` at game speed 1 (the speed slider at 0) with the boss-energy perk at 2
// and the hauler artifact at 1; the program's own start signs in and loads it at the backend's kNow.
BattleHarness::Options startAway(seconds away) {
    nlohmann::ordered_json gm{{"lastPlayTime", platform::Culture::formatDate(kNow - away)},
                              {"gameSpeedSlider", 0},
                              {"achTimePlayedValue", 6000},
                              {"prestigeBossEnergy", 2},
                              {"artResHaulerEnergy", 1}};
    nlohmann::ordered_json bee{{"onPlaceNum", 1}, {"cards", 1}, {"evolveLvl", 1},
                               {"baseDps", 1000.0}, {"levelDps", 1000.0}, {"evolveNextExp", 2000.0}};
    BattleHarness::Options o;
    o.realStart = true;
    o.infoLog = true;
    o.startRecord = nlohmann::ordered_json{{"doneTut", true}, {"GameManagerData", gm}, {"Tower0Data", bee}}.dump();
    return o;
}

// The panel's five lines, top to bottom.
std::vector<std::string> panelLines(const BattleHarness& h) {
    return {h.text("OffGoldPanelTimeText"), h.text("OffGoldPanelWavesText"), h.text("OffGoldPanelGoldText"),
            h.text("OffGoldPanelBlocksText"), h.text("OffGoldPanelExpText")};
}

TEST(OfflineProgress, TheLoadingPaysFromFiveMinutesAwayAndShowsThePanel) {
    for (const int away : {299, 300}) {
        SCOPED_TRACE(away);
        BattleHarness h(startAway(seconds(away)));
        h.services().backend.setClock(kNow);
        ASSERT_TRUE(h.advanceUntilLoaded());
        const GameManager& gm = h.gm();
        EXPECT_EQ(logged(h, "offline progress:"), away >= 300);
        EXPECT_EQ(h.shown("OffGoldPanel"), away >= 300);
        EXPECT_EQ(gm.lastPlayTime, platform::Culture::formatDate(kNow));
        if (away < 300) {
            EXPECT_EQ(gm.onWaveNum, 1);
            EXPECT_FALSE(gm.lastOfflineProgress.has_value());
            continue;
        }
        // 5 minutes at speed 1: W = 10 waves, 1 -> 11. At wave 1 a normal kill pays 2 gold and 2
        // exp; a mini boss 10x / 5x, a stage boss 15x / 10x, a hauler 5x / 3x of them. The waves
        // reached 3 and 8 bring haulers, 5 the mini boss, 10 the stage boss:
        // gold 150 x 2 + 2 x 10 + 20 + 30 = 370 (on the 5 a new record holds),
        // exp 150 x 2 + 2 x 6 + 10 + 20 = 342, energy 2 x (1 + 1) + (2 + 3) + (2 + 5) = 16.
        EXPECT_EQ(gm.onWaveNum, 11);
        EXPECT_EQ(gm.resGold, 375.0);
        EXPECT_EQ(gm.resEnergy, 10 + 16) << "a new record's 10 and the 16 earned";
        EXPECT_EQ(h.towers().bee->evolveCurrExp, 342.0);
        EXPECT_EQ(panelLines(h), (std::vector<std::string>{
                                     "While you were away for <b><color=yellow>0d 0h 5m</color></b>,",
                                     "<color=yellow>+10</color> Waves", "<color=yellow>+370</color> Gold",
                                     "<color=yellow>+16</color> Energy", "<color=yellow>+342</color> Kill Exp"}));
        EXPECT_EQ(h.object("OffGoldPanelMain").rect.anchoredPosition, (engine::Vec2{0.0f, 20.0f}));
        EXPECT_EQ(h.ui().savedOfflineSecs, 300);
        EXPECT_TRUE(logged(h, "offline progress: away for 300 s, 10 waves, 370 gold, 16 energy, 342 kill exp"));
        const auto played = h.sounds();
        EXPECT_NE(std::find(played.begin(), played.end(), "gen_reward"), played.end());
        // The wave panel shows the wave the run went on from, and the counters the pay.
        EXPECT_EQ(h.text("WaveText"), "Wave 11");
        EXPECT_EQ(h.text("GoldText"), "375");
        // The panel holds nothing up: the game runs on behind it, and OK closes it.
        h.frame();
        EXPECT_FALSE(gm.gameIsPaused);
        h.tap("OffGoldPanelOkButton");
        EXPECT_FALSE(h.shown("OffGoldPanel"));
    }
}

// A record last played more seconds ago than an int holds is away for the longest time an int
// holds, not for a wrapped (negative) time.
TEST(OfflineProgress, AwayLongerThanAnIntOfSecondsCountsAsTheLongestTime) {
    BattleHarness::Options o = startAway(seconds(0));
    o.startRecord = nlohmann::ordered_json{{"doneTut", true},
                                           {"GameManagerData", {{"lastPlayTime", "1/1/1900 12:00:00 AM"}}}}.dump();
    BattleHarness h(o);
    h.services().backend.setClock(kNow);
    ASSERT_TRUE(h.advanceUntilLoaded());
    EXPECT_EQ(h.ui().savedOfflineSecs, std::numeric_limits<int>::max());
    EXPECT_EQ(h.text("OffGoldPanelTimeText"), "While you were away for <b><color=yellow>24855d 3h 14m</color></b>,");
}

// The board of the rule cases at wave 1 of a new record (a normal kill pays 2 gold and 2 exp, the
// first enemy 10 health): the bee on slot 1 with a DPS of our choosing, game speed 1.
struct Board {
    explicit Board(bool withBee = true) {
        h.startBattle();
        if (withBee) {
            bee = &h.placeTower("bee", 1);
            bee->useDps = 1e6;
        }
        h.gm().gameSpeed = 1.0f;
    }
    bool readyToEvolveShown() const {
        const auto& markers = ObjectPoolManager::Instance->readyToEvolve;
        return std::any_of(markers.begin(), markers.end(),
                           [](const GoldTextTemplate* m) { return m->gameObject().activeSelf(); });
    }
    BattleHarness h;
    Tower* bee = nullptr;
};

// G1 ... G4 and X1 ... X4 are taken once, before the first wave: the wave gold bonus makes the live
// kill gold grow with every wave (22 at wave 1, 222 at wave 11), and the offline pay does not.
TEST(OfflineProgress, TheRewardsOfTheFirstWaveAndTheChanceUpgradesPayEveryWave) {
    Board b;
    GameManager& gm = b.h.gm();
    gm.resGoldWaveBonus = 10;
    gm.artGoldDrop2x = 10;
    gm.prestigeGoldDrop2x = 5;
    gm.artGoldDrop10x = 1;
    gm.techGoldDrop10x = 2;
    gm.gemGoldDrop10x = 3;
    gm.prestigeKillExp2x = 20;
    gm.techKillExp2x = 30;
    gm.tournBossEnergy = 1;
    gm.gemBossEnergy = 1;
    gm.lbTitleMaxEnergy = true;
    // Haulers are paid whatever the hauler setting.
    gm.settingsResHaulers = false;
    gm.calcBaseKillGold();
    const double goldBefore = gm.resGold;
    gm.doOfflineProgress(300);
    // a = 1.4, b = 1.09, c = 1.5. Gold 22, 220, 330, 110 give G1 34 (33.57), G2 336, G3 504,
    // G4 168: 150 x 34 + 2 x 168 + 336 + 504 = 6,276. Exp 2, 10, 20, 6 give 3, 15, 30, 9:
    // 150 x 3 + 2 x 9 + 15 + 30 = 513. B = 0 + 1 + 1 + 3: 2 x 1 + (5 + 3) + (5 + 5) = 20 energy.
    EXPECT_EQ(gm.resGold - goldBefore, 6276.0);
    EXPECT_EQ(b.bee->evolveCurrExp, 513.0);
    EXPECT_EQ(gm.lastOfflineProgress->energy, 20);
    EXPECT_EQ(gm.baseKillGold, 222.0);
}

// W from the time and the game speed in single precision, and where the towers stop beating
// the waves: the rest of the time pays four normal kills a wave.
TEST(OfflineProgress, TheWavesFollowTheTimeTheSpeedAndTheTowers) {
    struct Case {
        const char* what;
        int secs;
        float speed;
        double dps;  // below 0: no tower placed
        int waves;
        double gold;
        std::int64_t energy;
    };
    // From wave 1 the waves reached 3, 8, 13, 18 bring haulers (10 gold, 1 energy), 5 and 15 mini
    // bosses (20, 3), 10 and 20 stage bosses (30, 5); a wave pays 15 x 2 gold.
    const Case cases[] = {
        // 10 x (2 x 1.05f) is 21 in float, 20.99999905 with the factor widened to double.
        {"600 s at 1.05", 600, 1.05f, 1e6, 21, 21 * 30.0 + 40 + 40 + 60, 20},
        {"3 minutes at 1.5", 180, 1.5f, 1e6, 9, 9 * 30.0 + 20 + 20 + 30, 10},
        // The health 10 grows by 2 a wave: 18 after four, where a DPS of 18 no longer beats it.
        {"equal health stalls after four waves", 300, 1.0f, 18.0, 4, 4 * 30.0 + 10 + 20 + 6 * 4 * 2.0, 4},
        {"too weak from the start", 300, 1.0f, 10.0, 0, 10 * 4 * 2.0, 0},
        {"no tower", 300, 1.0f, -1.0, 0, 0.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Board b(c.dps >= 0.0);
        GameManager& gm = b.h.gm();
        if (b.bee != nullptr) b.bee->useDps = c.dps;
        gm.gameSpeed = c.speed;
        const double goldBefore = gm.resGold;
        gm.doOfflineProgress(c.secs);
        EXPECT_EQ(gm.onWaveNum, 1 + c.waves);
        EXPECT_EQ(gm.lastOfflineProgress->waves, c.waves);
        EXPECT_EQ(gm.resGold - goldBefore, c.gold);
        EXPECT_EQ(gm.lastOfflineProgress->energy, c.energy);
        EXPECT_TRUE(b.h.shown("OffGoldPanel"));
        if (c.waves > 0) continue;
        // Nothing beaten, no experience: no tower is handed a gift of 0, which would show it
        // ready to evolve.
        if (b.bee != nullptr) {
            EXPECT_EQ(b.bee->evolveCurrExp, 0.0);
        }
        EXPECT_FALSE(b.readyToEvolveShown());
        EXPECT_EQ(b.h.text("OffGoldPanelWavesText"), "<color=yellow>+0</color> Waves");
        EXPECT_EQ(b.h.text("OffGoldPanelExpText"), "<color=yellow>+0</color> Kill Exp");
    }
}

// The experience is shared evenly, rounded half to even, also with a tower whose bar is full (it
// stays full and says again that it is ready).
TEST(OfflineProgress, TwoTowersShareAnOddTotalAndAFullBarStaysFull) {
    Board b;
    GameManager& gm = b.h.gm();
    Tower& bird = b.h.placeTower("bird", 2);
    bird.evolveCurrExp = bird.evolveNextExp;
    b.bee->useDps = 1e6;
    b.bee->evolveCurrExp = 0.0;
    gm.baseKillExp = 3.0;
    // 5 minutes x (2 x 0.1f) is one wave: 15 x 3 = 45 exp, 22.5 each, 22.
    gm.gameSpeed = 0.1f;
    gm.doOfflineProgress(300);
    ASSERT_EQ(gm.lastOfflineProgress->waves, 1);
    EXPECT_EQ(gm.lastOfflineProgress->exp, 45.0);
    EXPECT_EQ(b.bee->evolveCurrExp, 22.0);
    EXPECT_EQ(bird.evolveCurrExp, bird.evolveNextExp);
    const auto toasts = b.h.toasts();
    EXPECT_TRUE(std::any_of(toasts.begin(), toasts.end(),
                            [](const Toast& t) { return t.shown && t.desc.find("ready to") != std::string::npos; }));
}

// The energy total is counted in 64 bits and added through the ceiling's clamp; the panel shows
// what the time away earned.
TEST(OfflineProgress, TheEnergyStopsAtTheCeiling) {
    Board b;
    GameManager& gm = b.h.gm();
    gm.resEnergy = GameManager::kEnergyCeiling - 3;
    gm.doOfflineProgress(300);
    EXPECT_EQ(gm.resEnergy, GameManager::kEnergyCeiling);
    EXPECT_EQ(b.h.text("OffGoldPanelBlocksText"), "<color=yellow>+10</color> Energy");
}

}  // namespace
