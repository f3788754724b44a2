// The statistics tab on the real scene, opened with taps: the current run's block and the four
// bonus blocks, each pictured once scrolled into view.
#include <algorithm>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/ui/Outline.h"
#include "tests/support/BattleHarness.h"
#include "tests/support/Contrast.h"
#include "tests/support/TextFit.h"

namespace {

void picture(BattleHarness& h, const std::string& name) {
    const std::filesystem::path file = std::filesystem::path(VORLANTH_TEST_PICTURES) / (name + ".png");
    std::filesystem::create_directories(file.parent_path());
    h.writeFramePng(file);
}

void openStatistics(BattleHarness& h) {
    h.tap("ChallengesTab");
    h.tap("ChalStatsTab");
    ASSERT_TRUE(h.shown("ChalStatsPanel"));
}

// Two hours of play with ten kills, a day and more at game speed, on a fixed map with one perk,
// without a tower on the board and without a finished tournament.
void smallRun(GameManager& gm) {
    gm.statCurrRunTime = 7200;
    gm.statCurrRunTimeAdj = 90061;
    gm.statCurrRunWavesPassed = 3;
    gm.statCurrRunEnemiesKilled = 10;
    gm.statCurrRunGold = 1500.0;
    gm.onMapNum = 1;
    gm.mapPerk1 = "dps";
    gm.mapPerk2.clear();
    gm.mapPerk3.clear();
    gm.resRange = 5;
    gm.resSkillCd = 5;
    gm.tournBestPlace = 999999;
}

TEST(StatisticsTab, TheRunBlockAndTheDamageBlockOfASmallRun) {
    BattleHarness h;
    h.startBattle();
    smallRun(h.gm());
    openStatistics(h);
    EXPECT_EQ(h.text("StatsRunValues"),
              "<b><color=navy>2h 0m 0s</color>\n<color=navy>1d 1h 1m 1s</color>\n"
              "<color=lightblue>3</color>\n<color=lightblue>0</color>\n"
              "<color=black>10</color>\n<color=black>0</color>\n<color=black>0</color>\n"
              "<color=#00B9FF>0</color>\n<color=#00B9FF>0</color>\n"
              "<color=lime>0</color>\n<color=lime>+0</color>\n<color=cyan>0</color>\n"
              "<color=yellow>1.50K</color>\n<color=yellow>0</color>\n"
              "<color=orange>+0</color>\n<color=orange>+0</color>\n<color=orange>+0</color>\n\n"
              // 3 waves and 10 kills in two hours: 1.5 and 5 an hour, the counts rounded half up,
              // 750 gold half to even.
              "<color=lightblue>2</color>\n<color=black>5</color>\n<color=#00B9FF>0</color>\n<color=#00B9FF>0</color>\n"
              "<color=lime>0</color>\n<color=cyan>0</color>\n<color=yellow>750</color>\n\n"
              "Snowfall</b>\n<b><color=yellow>+25%</color></b> DPS\nN/A\nN/A");
    // The damage factor's fixed 3 times the map perk's 1.25.
    EXPECT_EQ(h.text("StatsDamageValues"), "+275%\n+0%\n+0%\n+0%\n+0%\n+10%\n+0%\n-10%\n+0s\n-0%\n-0%\n-0%");
    EXPECT_TRUE(h.text("StatsMinigamesValues").ends_with("\n+0\nN/A")) << "no tournament place yet";
}

TEST(StatisticsTab, BeforeTheFirstSecondEveryRateIsZeroAndAFinishedTournamentShowsItsPlace) {
    BattleHarness h;
    h.startBattle();
    smallRun(h.gm());
    h.gm().statCurrRunTime = 0;
    h.gm().tournBestPlace = 12345;
    openStatistics(h);
    EXPECT_NE(h.text("StatsRunValues")
                  .find("\n\n<color=lightblue>0</color>\n<color=black>0</color>\n<color=#00B9FF>0</color>\n"
                        "<color=#00B9FF>0</color>\n<color=lime>0</color>\n<color=cyan>0</color>\n<color=yellow>0</color>\n\n"),
              std::string::npos)
        << h.text("StatsRunValues");
    EXPECT_TRUE(h.text("StatsMinigamesValues").ends_with("\n12,345"));
}

TEST(StatisticsTab, EachBlockReadsBesideItsLabels) {
    BattleHarness h;
    h.startBattle();
    smallRun(h.gm());
    openStatistics(h);
    picture(h, "statistics-run");
    struct Block {
        const char* block;
        const char* labels;
        const char* values;
        const char* picture;
    };
    for (const Block& b : {Block{"StatsDamageBlock", "StatsDamageLabels", "StatsDamageValues", "statistics-damage"},
                           Block{"StatsResourcesBlock", "StatsResourcesLabels", "StatsResourcesValues", "statistics-resources"},
                           Block{"StatsTowersBlock", "StatsTowersLabels", "StatsTowersValues", "statistics-towers"},
                           Block{"StatsMinigamesBlock", "StatsMinigamesLabels", "StatsMinigamesValues", "statistics-minigames"},
                           Block{"StatsRunHeading", "StatsRunLabels", "StatsRunValues", nullptr}}) {
        SCOPED_TRACE(b.block);
        const std::string labels = h.text(b.labels), values = h.text(b.values);
        EXPECT_EQ(std::count(labels.begin(), labels.end(), '\n'), std::count(values.begin(), values.end(), '\n'))
            << "one label per value line";
        h.scrollIntoView(b.block);
        if (b.picture != nullptr) picture(h, b.picture);
    }
}

TEST(StatisticsTab, ALongLateRunStillFitsItsColumns) {
    BattleHarness h;
    h.startBattle();
    GameManager& gm = h.gm();
    gm.statCurrRunTime = 2147483647;
    gm.statCurrRunTimeAdj = 2147483647;
    gm.statCurrRunWavesPassed = 2147483647;
    gm.statCurrRunEnemiesKilled = 2147483647;
    gm.statCurrRunSkills = 2147483647;
    gm.statCurrRunExp = 1e300;
    gm.statCurrRunGold = 1e300;
    gm.statCurrRunHighestGoldDrop = 1e300;
    gm.onMapNum = 0;
    gm.mapPerk1 = "moveSpeed";
    gm.mapPerk2 = "bossRush";
    gm.mapPerk3 = "swarmCd";
    gm.adMilestones = 2147483647;
    gm.tournBestPlace = 99998;
    gm.gameSpeedSlider = 0.5f;
    openStatistics(h);
    TextFit fit;
    for (const std::string& unreadable : fit.unreadableTexts(h, h.object("StatsContent"), [&](const std::string& name) {
             const std::string text = h.text(name);
             return static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
         }))
        ADD_FAILURE() << unreadable;
}

// The values come in the colours the rules name, from black and navy to yellow and lime: the
// light ones must stand apart from the panel itself, the dark ones from the light edge drawn
// around them (no single background serves both).
TEST(StatisticsTab, EveryValueColourReadsOnThePanel) {
    BattleHarness h;
    h.startBattle();
    smallRun(h.gm());
    openStatistics(h);
    const engine::Color panel = contrast::drawnBackground(h, "ChalStatsPanel");
    for (const char* block : {"StatsRunValues", "StatsDamageValues", "StatsResourcesValues", "StatsTowersValues",
                              "StatsMinigamesValues"}) {
        SCOPED_TRACE(block);
        for (const engine::Color fill : contrast::coloursOf(h, block))
            EXPECT_EQ(contrast::misread(fill, panel, h.object(block).getComponent<engine::Outline>()), "");
    }
}

}  // namespace
