// The offline panel as the window draws it, with the largest totals a long time away brings, and
// the one written form of a span of time.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "_scripts/battle/Tower.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/DurationText.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "tests/support/BattleHarness.h"
#include "tests/support/TextFit.h"

namespace {

TEST(DurationText, WholeDaysThenTheHoursAndMinutesLeft) {
    struct Case {
        long long seconds;
        const char* text;
    };
    for (const Case c : {Case{90061, "1d 1h 1m"}, Case{300, "0d 0h 5m"}, Case{59, "0d 0h 0m"},
                         Case{86399, "0d 23h 59m"}, Case{2147483647, "24855d 3h 14m"}, Case{-60, "0d 0h 0m"}})
        EXPECT_EQ(DurationText::daysHoursMinutes(c.seconds), c.text) << c.seconds;
}

TEST(DurationText, TheShortFormsKeepTheirDays) {
    struct Case {
        long long seconds;
        const char* daysHours;
        const char* hoursMinutes;
    };
    for (const Case c : {Case{90000, "1d 1h", "25h 0m"}, Case{172800, "2d 0h", "48h 0m"},
                         Case{108000, "1d 6h", "30h 0m"}, Case{3599, "0d 0h", "0h 59m"}, Case{-5, "0d 0h", "0h 0m"}}) {
        EXPECT_EQ(DurationText::daysHours(c.seconds), c.daysHours) << c.seconds;
        EXPECT_EQ(DurationText::hoursMinutes(c.seconds), c.hoursMinutes) << c.seconds;
    }
}

bool inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// A month away near the wave cap at game speed 3 with late-game rewards: every line at its
// longest, each inside the box and on its own line (the time may take two), the OK button below
// them; the back key closes the panel.
TEST(OfflinePanel, TheLongestTotalsFitTheBoxAndTheBackKeyClosesIt) {
    BattleHarness h;
    h.startBattle();
    h.placeTower("bee", 1).useDps = 1e300;
    GameManager& gm = h.gm();
    gm.onWaveNum = GameManager::kWaveCap - 9;
    gm.achHighestWaveValue = gm.currHighestWave = GameManager::kWaveCap;
    gm.baseEnemyHp = 1e9;
    gm.gameSpeed = 3.0f;
    gm.baseKillGold = 9.99e299;
    gm.baseKillExp = 9.99e299;
    gm.prestigeBossEnergy = 1000000;
    gm.doOfflineProgress(30 * 86400 + 23 * 3600 + 59 * 60);
    ASSERT_TRUE(h.shown("OffGoldPanel"));
    EXPECT_EQ(h.text("OffGoldPanelTimeText"), "While you were away for <b><color=yellow>30d 23h 59m</color></b>,");
    EXPECT_EQ(h.text("OffGoldPanelWavesText"), "<color=yellow>+267,834</color> Waves");

    const std::filesystem::path file = std::filesystem::path(VORLANTH_TEST_PICTURES) / "offline-panel.png";
    std::filesystem::create_directories(file.parent_path());
    h.writeFramePng(file);

    const engine::Canvas& canvas = engine::Canvas::of(h.engine());
    auto rect = [&](const char* name) { return canvas.screenRectOf(h.object(name)); };
    TextFit fit;
    const char* lines[] = {"OffGoldPanelTimeText", "OffGoldPanelWavesText", "OffGoldPanelGoldText", "OffGoldPanelBlocksText",
                           "OffGoldPanelExpText"};
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        EXPECT_TRUE(inside(rect(line), rect("OffGoldPanelMain")));
        EXPECT_FALSE(overlap(rect(line), rect("OffGoldPanelOkButton")));
        EXPECT_EQ(fit.misfit(h, line, line == lines[0] ? 2 : 1), "") << h.text(line);
    }
    EXPECT_TRUE(inside(rect("OffGoldPanelOkButton"), rect("OffGoldPanelMain")));

    h.pressKey(engine::Key::Escape);
    EXPECT_FALSE(h.shown("OffGoldPanel"));
    EXPECT_FALSE(h.shown("QuitPanel"));
}

}  // namespace
