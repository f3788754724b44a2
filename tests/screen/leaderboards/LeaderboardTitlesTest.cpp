// The titles panel: what each cell measures and when it can be chosen, the secret cells, the
// ladder totals, and choosing a title.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "_scripts/online/LeaderboardFlair.h"
#include "_scripts/online/LeaderboardTitlesCell.h"
#include "_scripts/record/GameManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/support/BattleHarness.h"
#include "tests/support/TextFit.h"

namespace {

// The name comes without an extension, so "leaderboards-titles" becomes leaderboards-titles.png.
// The folder is made on each call, which does nothing once it exists and throws if it cannot be
// made.
std::filesystem::path picture(const std::string& name) {
    const std::filesystem::path file = std::filesystem::path(VORLANTH_TEST_PICTURES) / (name + ".png");
    std::filesystem::create_directories(file.parent_path());
    return file;
}

// Each test gets its own harness, with a battle started and the titles tab already open, so a test
// can read cells at once and its changes to the record do not reach the next test.
class TitlesPanel : public ::testing::Test {
protected:
    TitlesPanel() {
        h.startBattle();
        h.tap("LeaderboardsTab");
        h.tap("LbTitlesTab");
    }
    // Tests write record fields directly, with no tap to refresh the cells, so they leave the
    // panel and enter it again before reading what it shows.
    void redraw() {
        h.tap("LbTitlesPanelBack");
        h.tap("LbTitlesTab");
    }
    std::string prog(int id) { return h.component<engine::Text>("LbTitleCell" + std::to_string(id) + "Prog").visibleText(); }
    bool choosable(int id) { return h.shown("LbTitleCell" + std::to_string(id) + "Checkbox"); }
    BattleHarness h;
};

TEST_F(TitlesPanel, CellsMeasureTheirValueAgainstTheCatalogue) {
    // `set` puts one value into the record. `reached` stands for two signs at once: the checkbox
    // is shown and the lock is not.
    struct Case {
        const char* what;
        std::function<void(GameManager&)> set;
        int id;
        const char* text;
        bool reached;
    };
    // 90,061 s is 86,400 + 3,600 + 61, so it reads 1d 1h and the last 61 s are dropped. A place
    // counts downwards: 2 misses the goal of 1, and 999999 stands for no place and reads as a
    // dash.
    const std::vector<Case> cases{
        {"time played 90,061 s", [](GameManager& g) { g.achTimePlayedValue = 90061; }, 17, "Time Played: 1d 1h / 1d 0h", true},
        {"no tournament yet", [](GameManager& g) { g.tournBestPlace = 999999; }, 23, "Best Place: - / 1", false},
        {"second place", [](GameManager& g) { g.tournBestPlace = 2; }, 23, "Best Place: 2 / 1", false},
        {"first place", [](GameManager& g) { g.tournBestPlace = 1; }, 23, "Best Place: 1 / 1", true},
        {"mob kills in short form", [](GameManager& g) { g.achSwarmKillsValue = 1250000; }, 33, "Mob Kills: 1.25M / 2.50M", false},
        {"max energy in short form", [](GameManager& g) { g.statEnergyMax = 100000000; }, 38, "Max Energy: 100.00M / 100.00M", true},
        // In float 49,999,999 / 50,000,000 is already 1: the goal is decided on whole numbers.
        {"one kill below a large goal", [](GameManager& g) { g.achEnemyKillsValue = 49999999; }, 29,
         "Enemy Kills: 49,999,999 / 50,000,000", false},
        {"a ladder goal met before its grant", [](GameManager& g) { g.achHighestWaveValue = 200; }, 1, "Highest Wave: 200 / 200", true},
    };
    // All cases share one harness and run in order, so a value stays in the record until a later
    // case writes the same field.
    for (const Case& c : cases) {
        c.set(h.gm());
        redraw();
        EXPECT_EQ(prog(c.id), c.text) << c.what;
        EXPECT_EQ(choosable(c.id), c.reached) << c.what;
        EXPECT_EQ(h.shown("LbTitleCell" + std::to_string(c.id) + "Lock"), !c.reached) << c.what;
    }
    // The kills of the earlier case are still 49,999,999 here. The bar holds a float, where the
    // ratio 0.99999998 rounds to 1, so it is full although the title is still locked.
    EXPECT_EQ(h.component<engine::Slider>("LbTitleCell29Bar").value(), 1.0f);
}

// Every ladder cell measures against the threshold its grant climbs by: one table.
TEST_F(TitlesPanel, LadderCellsReadTheGrantsTable) {
    for (int l = 0; l < 5; ++l) {
        const auto ladder = LeaderboardFlair::ladder(static_cast<LeaderboardFlair::Ladder>(l));
        for (int id = 1; id <= 31; ++id) {
            LeaderboardFlair::Ladder of{};
            int level = 0;
            // The id's ladder and level come back through `of` and `level`, which mean something
            // only when the call returns true. Ids of other ladders are left to their own pass of
            // the outer loop.
            if (!LeaderboardFlair::ladderLevelOf(id, of, level) || static_cast<int>(of) != l) continue;
            // Levels count from 1 and the table from 0, so level 1 is compared with entry 0.
            EXPECT_EQ(h.component<LeaderboardTitlesCell>("LbTitleCell" + std::to_string(id)).neededVal,
                      ladder[static_cast<std::size_t>(level - 1)].threshold)
                << id;
        }
    }
}

TEST_F(TitlesPanel, SecretCellsAndChoosingATitle) {
    // 625 fills half of cell 45's bar further down. The two boosts are fractions, so 0.75 reads
    // +75% and 0.05 reads +5%.
    h.gm().lbTrackSpeedDemon = 625;
    h.gm().lbTitleHoarder = true;
    h.gm().lbTitleDpsBoost = 0.75f;
    h.gm().lbTitleGameSpeedBoost = 0.05f;
    h.gm().achHighestWaveValue = 800;
    redraw();
    EXPECT_TRUE(h.shown("LbSecretCell45Locked"));
    // A locked secret keeps its text hidden, yet its bar still moves with the tracked value.
    EXPECT_EQ(h.component<engine::Text>("LbSecretCell45Prog").visibleText(), "???");
    EXPECT_FLOAT_EQ(h.component<engine::Slider>("LbSecretCell45Bar").value(), 0.5f);
    EXPECT_TRUE(h.shown("LbSecretCell46Unlocked"));
    EXPECT_EQ(h.component<engine::Text>("LbSecretCell46BannerText").visibleText(), "Hoarder");
    EXPECT_EQ(h.component<engine::Text>("LbSecretCell46Prog").visibleText(), "Complete!");
    EXPECT_EQ(h.component<engine::Text>("LbTitlesDpsTotal").visibleText(), "+75% DPS");
    EXPECT_EQ(h.component<engine::Text>("LbTitlesSpeedTotal").visibleText(), "+5% Game Speed");

    // The tap must update both the record and the check mark by itself, as no redraw follows it.
    h.tap("LbTitleCell2Checkbox");
    EXPECT_EQ(h.gm().lbTitleNum, 2);
    EXPECT_TRUE(h.shown("LbTitleCell2Check"));
    // A secret title's id chosen before it was earned still shows as chosen.
    h.gm().lbTitleNum = 45;
    redraw();
    EXPECT_TRUE(h.shown("LbSecretCell45Selected"));
    // Title 2 is put back so that the picture shows an ordinary title chosen.
    h.gm().lbTitleNum = 2;
    redraw();
    TextFit fit;
    // An empty string means the label fits; otherwise the failure prints what was returned, next
    // to the label's name.
    for (const char* label : {"LbTitlesDpsTotal", "LbTitlesPrestigeTotal", "LbTitleCell1BannerText", "LbTitleCell1Bonus",
                              "LbTitleCell1Prog", "LbTitleCell17Prog"})
        EXPECT_EQ(fit.misfit(h, label), "") << label;
    h.writeFramePng(picture("leaderboards-titles"));
}

}  // namespace
