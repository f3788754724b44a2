// The battery saver: the game goes on behind a black cover, silent, with the player's audio choices
// left as they were; Escape (the desktop) or a swipe up (the phones) ends it, and the Escape that
// ends it opens nothing else.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "_scripts/record/GameManager.h"
#include "_scripts/screen/BatterySaverPanel.h"
#include "_scripts/screen/MusicManager.h"
#include "_scripts/screen/SoundManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/world/AudioSource.h"
#include "platform/Services.h"
#include "platform/services/DeviceFacts.h"
#include "tests/support/BattleHarness.h"

namespace {

// The seed matters to the test that compares two runs, which passes 7 to both; the others keep 1.
BattleHarness::Options on(const std::string& platform, std::uint64_t seed = 1) {
    BattleHarness::Options o;
    o.platform = platform;
    o.seed = seed;
    return o;
}

// Goes in by the player's own taps. The ASSERTs return from this helper only, so after a failure
// the calling test still runs on.
void startSaver(BattleHarness& h) {
    h.tap("SettingsTab");
    ASSERT_TRUE(h.shown("SettingsTabContent"));
    h.scrollIntoView("SettingsBatterySaverButton");
    h.tap("SettingsBatterySaverButton");
    ASSERT_TRUE(h.shown("BatterySaverCover"));
}

// Adds up both managers' lists, effects and music tracks alike. Only differences between two calls
// are meaningful: an unchanged sum means nothing was played in between.
std::size_t soundsPlayed(BattleHarness& h) { return h.sounds("SoundManager").size() + h.sounds("MusicManager").size(); }

TEST(BatterySaver, IdleTimeShowsHoursFromTheFirstHour) {
    // 3725 = 1 * 3600 + 2 * 60 + 5. Parts are not padded with zeros, and below 3600 the hours are
    // left out.
    EXPECT_EQ(BatterySaverPanel::idleTimeLine(3725), "1h 2m 5s");
    EXPECT_EQ(BatterySaverPanel::idleTimeLine(3599), "59m 59s");
    EXPECT_EQ(BatterySaverPanel::idleTimeLine(0), "0m 0s");
    // Hours do not roll over into days: 90000 / 3600 = 25.
    EXPECT_EQ(BatterySaverPanel::idleTimeLine(90000), "25h 0m 0s");
}

// battle() fills this by position, so the order of the fields must match the order of its return
// list.
struct RunAfter600s {
    int wave = 0;
    int kills = 0;
    double gold = 0.0;
    // Sounds played before and after the 600 s.
    std::size_t soundsAtStart = 0;
    std::size_t soundsAtEnd = 0;
};

// 600 s of a seeded battle, the saver on from the start or not (opening it takes the same taps).
RunAfter600s battle(BattleHarness& h, bool withSaver) {
    h.placeTower("bee", 3);
    h.frame();
    h.tap("SettingsTab");
    h.scrollIntoView("SettingsBatterySaverButton");
    h.tap(withSaver ? "SettingsBatterySaverButton" : "SettingsMenuClose");
    // Counted after the last tap, so the sounds of placing the tower and of the taps themselves
    // stay out of the comparison.
    const std::size_t atStart = soundsPlayed(h);
    h.advance(600.0f);
    return {h.gm().onWaveNum, h.gm().statCurrRunEnemiesKilled, h.gm().resGold, atStart, soundsPlayed(h)};
}

TEST(BatterySaver, TheGameAdvancesAsWithoutItSilentlyAndWithTheSettingsKept) {
    // Declared outside the block so that it survives the first harness, which is gone before the
    // second is built; the static Instance pointers thus serve one run at a time.
    RunAfter600s plain;
    {
        BattleHarness h(on("desktop", 7));
        ASSERT_TRUE(h.advanceUntilLoaded());
        plain = battle(h, false);
    }
    BattleHarness saver(on("desktop", 7));
    ASSERT_TRUE(saver.advanceUntilLoaded());
    const RunAfter600s withSaver = battle(saver, true);
    ASSERT_TRUE(saver.shown("BatterySaverCover"));
    EXPECT_FALSE(saver.shown("SafeArea"));
    EXPECT_FALSE(saver.shown("MainCamera"));
    EXPECT_FALSE(saver.object("SettingsMainMenu").activeSelf()) << "the menus close first";
    // Exact equality is possible because both runs share the seed, the tower and the number of
    // taps. A saver that skipped or added game steps would show up here.
    EXPECT_EQ(withSaver.wave, plain.wave);
    EXPECT_EQ(withSaver.kills, plain.kills);
    EXPECT_DOUBLE_EQ(withSaver.gold, plain.gold);
    // Guards the comparison above: two runs in which nothing was killed would be equal too.
    EXPECT_GT(withSaver.kills, 0);
    EXPECT_EQ(withSaver.soundsAtEnd, withSaver.soundsAtStart) << "nothing audible";
    EXPECT_GT(plain.soundsAtEnd, plain.soundsAtStart) << "the battle without it is heard";
    // Autosaves ran meanwhile: they stored the player's choices, not the saver's silence.
    EXPECT_TRUE(saver.gm().settingsMusic);
    EXPECT_TRUE(saver.gm().settingsSounds);
    // The 600 s of the battle are the idle time: 600 / 60 = 10 minutes and no seconds.
    EXPECT_EQ(saver.text("BatterySaverIdleTimeText"), "Idle Time: <color=yellow>10m 0s</color>");
    EXPECT_EQ(saver.text("BatterySaverWaveText"), "Wave: <color=yellow>" + std::to_string(withSaver.wave) + "</color>");
    EXPECT_EQ(saver.text("BatterySaverExitText"), "Press the ESC key to exit.");
    saver.ui().videoAdTimer = 0.0f;  // the bonus is ready: the next second's redraw says so
    saver.advance(1.1f);
    EXPECT_EQ(saver.text("BatterySaverAdReadyText"), "Ad is Ready: <color=lime>Yes</color>");

    // Taken just before the Escape, so the one extra track found below can only come from leaving
    // the saver.
    const std::size_t tracks = saver.sounds("MusicManager").size();
    saver.pressKey(engine::Key::Escape);
    EXPECT_FALSE(saver.shown("BatterySaverCover"));
    EXPECT_TRUE(saver.shown("SafeArea"));
    EXPECT_TRUE(saver.shown("MainCamera"));
    EXPECT_FALSE(saver.shown("QuitPanel")) << "one Escape, one action";
    EXPECT_TRUE(MusicManager::Instance->audioSource->enabled());
    EXPECT_TRUE(SoundManager::Instance->audioSource->enabled());
    EXPECT_EQ(saver.sounds("MusicManager").size(), tracks + 1) << "the music starts again";
    saver.pressKey(engine::Key::Escape);
    EXPECT_TRUE(saver.shown("QuitPanel")) << "the next Escape is a back key again";
}

TEST(BatterySaver, MusicOffStaysOffAfterIt) {
    BattleHarness h;
    ASSERT_TRUE(h.advanceUntilLoaded());
    // Written directly and not by the settings row, since only the way in and out of the saver is
    // under test.
    h.gm().settingsMusic = false;
    startSaver(h);
    const std::size_t tracks = h.sounds("MusicManager").size();
    h.pressKey(engine::Key::Escape);
    EXPECT_FALSE(h.gm().settingsMusic);
    // No new track, where leaving with the music on adds one.
    EXPECT_EQ(h.sounds("MusicManager").size(), tracks);
}

TEST(BatterySaver, OnAPhoneOnlyASwipeUpOfMoreThanSixtyPixelsEndsIt) {
    struct Case {
        const char* what;
        float rise;  // window pixels upwards; negative is down
        bool ends;
    };
    BattleHarness h(on("android"));
    ASSERT_TRUE(h.advanceUntilLoaded());
    h.ui().privacyPanel->setActive(false);  // the loading showed it to the new player, over the rest
    startSaver(h);
    EXPECT_EQ(h.text("BatterySaverExitText"), "Swipe up to unlock.");
    // Tried before any swipe, as the cover must still be up for the drags.
    h.pressKey(engine::Key::Escape);
    EXPECT_TRUE(h.shown("BatterySaverCover")) << "no Escape exit on a phone";
    // Taken once while the cover shows; all four drags start from this point.
    const engine::Vec2 from = h.screenPointOf("BatterySaverCover");
    // The rows share one harness, so the swipe that ends the saver has to come last. The limit is
    // exclusive: 60 pixels keep the cover, 61 remove it.
    for (const Case& c : std::vector<Case>{{"down", -100.0f, false}, {"up 50", 50.0f, false}, {"up 60", 60.0f, false},
                                           {"up 61", 61.0f, true}}) {
        SCOPED_TRACE(c.what);
        // Window y grows downwards, so the rise is subtracted: from y = 500, up 61 ends at 439,
        // while a rise of -100 ends at 600.
        h.drag(from, engine::Vec2{from.x, from.y - c.rise});
        EXPECT_EQ(h.shown("BatterySaverCover"), !c.ends);
    }
}

// A device whose battery reads as the test says.
class FixedBattery final : public platform::DeviceFacts {
public:
    // A negative level stands for a device that reports no battery. battery() reads the field at
    // each call, so the test can change it while the saver is open.
    float level = -1.0f;
    platform::BatteryState battery() const override { return {level, false}; }
    std::string regionDisplayName() const override { return "United States"; }
    std::string deviceId() override { return "0123456789abcdef"; }
    std::string customId() override { return "0123456789ABCDEF"; }
};

TEST(BatterySaver, ShowsTheBatteryOrAFullOneWhenTheDeviceReportsNone) {
    BattleHarness h;
    ASSERT_TRUE(h.advanceUntilLoaded());
    FixedBattery device;
    // The device is a local declared after the harness and so is destroyed before it. The old
    // pointer has to go back at the end, or the harness would be torn down with a dangling one.
    // For the same reason this body has no ASSERT between the swap and the restore.
    platform::DeviceFacts* const previous = platform::Services::current().deviceFacts;
    platform::Services::current().deviceFacts = &device;
    // Set before the saver opens, because the first text is checked without another advance: 0.674
    // is shown as 67%.
    device.level = 0.674f;
    startSaver(h);
    EXPECT_EQ(h.text("BatterySaverBatteryText"), "67%");
    device.level = -1.0f;
    // The shown text is refreshed each second, so the new level needs this wait to appear.
    h.advance(1.0f);
    EXPECT_EQ(h.text("BatterySaverBatteryText"), "100%");
    platform::Services::current().deviceFacts = previous;
}

TEST(BatterySaver, TheCoverTakesEveryTap) {
    BattleHarness h;
    ASSERT_TRUE(h.advanceUntilLoaded());
    startSaver(h);
    h.tap("PauseHudButton");
    EXPECT_TRUE(h.object("PauseHudButton").activeSelf()) << "the HUD under the cover takes no tap";
    // The button staying active is not enough; the pause it would trigger must not have happened
    // either.
    EXPECT_FALSE(h.gamePaused());
}

}  // namespace
