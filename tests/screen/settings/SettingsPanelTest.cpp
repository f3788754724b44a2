// The settings tab, driven by the player's taps and drags: each check writes its setting and acts
// at once, the game speed waits for the panel to close, Save says what happened and the player id
// goes to the clipboard.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "_scripts/record/GameManager.h"
#include "_scripts/screen/MusicManager.h"
#include "_scripts/screen/SettingsPanel.h"
#include "_scripts/screen/SoundManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/world/AudioSource.h"
#include "tests/support/BattleHarness.h"

namespace {

BattleHarness::Options on(const std::string& platform) {
    BattleHarness::Options o;
    o.platform = platform;
    return o;
}

// A failed ASSERT leaves only this helper; the test that called it goes on.
void openSettings(BattleHarness& h) {
    h.tap("SettingsTab");
    ASSERT_TRUE(h.shown("SettingsTabContent"));
}

// For rows that may lie outside the visible part of the scrolled list, where a tap would not reach
// them.
void tapInView(BattleHarness& h, const std::string& name) {
    h.scrollIntoView(name);
    h.tap(name);
}

TEST(SettingsPanel, BatteryUseFollowsQualityFrameRateAndPlatform) {
    struct Case {
        bool highQuality;
        int fps;
        bool phone;
        const char* word;
    };
    // The same choice weighs differently by platform: high quality at 120 is "Very High" on a
    // phone and "High" on the desktop, and at 60 it is "High" against "Medium".
    for (const Case& c : std::vector<Case>{{true, 60, true, ">High<"},
                                           {false, 30, true, ">Low<"},
                                           {true, 120, false, ">High<"},
                                           {true, 120, true, ">Very High<"},
                                           {false, 60, false, ">Low<"},
                                           {true, 60, false, ">Medium<"}}) {
        const std::string line = SettingsPanel::batteryUseLine(SettingsPanel::batteryUseLevel(c.highQuality, c.fps, c.phone));
        // The angle brackets in the words pin down the whole word: ">High<" is not found in ">Very
        // High<", where a space stands before "High".
        EXPECT_NE(line.find(c.word), std::string::npos) << c.highQuality << " " << c.fps << " " << c.phone << ": " << line;
    }
}

TEST(SettingsPanel, TheFrameRateButtonCyclesByPlatform) {
    struct Case {
        const char* platform;
        // The first entry is the rate before any tap, each later one the rate after one more tap.
        // The last repeats the first to show that the cycle wraps.
        std::vector<int> targets;
    };
    for (const Case& c : std::vector<Case>{{"desktop", {60, 90, 120, 30, 60}}, {"android", {30, 60, 30}}}) {
        SCOPED_TRACE(c.platform);
        BattleHarness h(on(c.platform));
        ASSERT_TRUE(h.advanceUntilLoaded());
        h.ui().privacyPanel->setActive(false);  // a phone's loading showed it to the new player
        openSettings(h);
        EXPECT_EQ(h.gm().settingsFps, c.targets.front()) << "the platform's default";
        // Starts at 1 because entry 0 was checked above: three rates follow by taps on the desktop
        // before the wrap, one on a phone.
        for (std::size_t k = 1; k < c.targets.size(); ++k) {
            tapInView(h, "SettingsFpsButton");
            EXPECT_EQ(h.gm().settingsFps, c.targets[k]);
            // The stored setting and the engine's frame rate must change together, on the same
            // tap.
            EXPECT_EQ(h.engine().app.targetFrameRate, c.targets[k]);
            EXPECT_EQ(h.text("SettingsFpsText"), "<size=36>" + std::to_string(c.targets[k]) + "</size>\nFPS");
        }
    }
}

TEST(SettingsPanel, EachCheckFlipsItsSettingAndItsTick) {
    struct Case {
        const char* row;
        const char* tick;
        // A pointer to member, so that one loop can read any of the bool settings through
        // h.gm().*c.setting.
        bool GameManager::*setting;
    };
    const std::vector<Case> cases{
        {"SettingsSoundRow", "SettingsSoundCheck", &GameManager::settingsSounds},
        {"SettingsParticlesRow", "SettingsParticlesCheck", &GameManager::settingsParticleEffects},
        {"SettingsLvlRoundingRow", "SettingsLvlRoundingCheck", &GameManager::settingsLvlRounding},
        {"SettingsScientificRow", "SettingsScientificCheck", &GameManager::settingsScientificNotation},
        {"SettingsQualityRow", "SettingsQualityCheck", &GameManager::settingsHighQuality},
        {"SettingsEnemySpeedRow", "SettingsEnemySpeedCheck", &GameManager::settingsEnemySpeed},
        {"SettingsResHaulersRow", "SettingsResHaulersCheck", &GameManager::settingsResHaulers},
        {"SettingsTextDamageRow", "SettingsTextDamageCheck", &GameManager::settingsTextDamage},
        {"SettingsTextGoldRow", "SettingsTextGoldCheck", &GameManager::settingsTextGoldDrop},
        {"SettingsTextExpRow", "SettingsTextExpCheck", &GameManager::settingsTextKillExp},
        {"SettingsTextSkillsRow", "SettingsTextSkillsCheck", &GameManager::settingsTextSkills},
    };
    BattleHarness h;
    ASSERT_TRUE(h.advanceUntilLoaded());
    openSettings(h);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // The starting value is read and not assumed, so the rows work for settings that are on by
        // default as well as for those that are off.
        const bool before = h.gm().*c.setting;
        EXPECT_EQ(h.shown(c.tick), before);
        // The flip is not undone: every setting in the list is left opposite to its start, and the
        // checks after the loop build on that.
        tapInView(h, c.row);
        EXPECT_EQ(h.gm().*c.setting, !before);
        EXPECT_EQ(h.shown(c.tick), !before);
    }
    // The acts that go with some of them.
    EXPECT_FALSE(SoundManager::Instance->audioSource->enabled());
    // Compared with the setting as the loop left it: level 1 for high quality, 0 for the other.
    EXPECT_EQ(h.engine().app.qualityLevel, h.gm().settingsHighQuality ? 1 : 0);
    // Large enough to tell the two notations apart: in scientific form 2e15 carries "E+15".
    h.gm().resGold = 2e15;
    // Two taps bring the setting back to where the loop left it, while the gold text has been
    // through both notations since the new amount was set.
    tapInView(h, "SettingsScientificRow");
    tapInView(h, "SettingsScientificRow");
    // Both sides are bools, so this holds either way: "E+15" must be there if the setting is on
    // and absent if it is off.
    EXPECT_EQ(h.text("GoldText").find("E+15") != std::string::npos, h.gm().settingsScientificNotation) << h.text("GoldText");
}

TEST(SettingsPanel, MusicStopsAndComesBackWithANewTrack) {
    BattleHarness h;
    ASSERT_TRUE(h.advanceUntilLoaded());
    openSettings(h);
    // The same source is looked at throughout: switching the music off disables it and does not
    // replace it.
    engine::AudioSource& music = *MusicManager::Instance->audioSource;
    const std::size_t tracks = h.sounds("MusicManager").size();
    tapInView(h, "SettingsMusicRow");
    EXPECT_FALSE(h.gm().settingsMusic);
    EXPECT_FALSE(music.enabled());
    EXPECT_FALSE(h.shown("SettingsMusicCheck"));
    tapInView(h, "SettingsMusicRow");
    EXPECT_TRUE(h.gm().settingsMusic);
    EXPECT_TRUE(music.enabled());
    // Counted over both taps: stopping adds no track and starting again adds exactly one.
    EXPECT_EQ(h.sounds("MusicManager").size(), tracks + 1);
}

TEST(SettingsPanel, TheVolumeDragSetsBothSourcesAtOnce) {
    BattleHarness h;
    ASSERT_TRUE(h.advanceUntilLoaded());
    openSettings(h);
    EXPECT_EQ(h.text("SettingsVolumeText"), "Master Volume (100%)");
    h.dragSlider("SettingsVolumeSlider", 0.25f);
    // The drag only has to land near the quarter, hence the tolerance; the text shows whole
    // percents.
    EXPECT_NEAR(h.gm().settingsVolume, 0.25f, 0.01f);
    EXPECT_EQ(h.text("SettingsVolumeText"), "Master Volume (25%)");
    // Compared with the stored setting and not with 0.25, so the small error of the drag does not
    // matter.
    EXPECT_FLOAT_EQ(MusicManager::Instance->audioSource->volume, h.gm().settingsVolume);
    EXPECT_FLOAT_EQ(SoundManager::Instance->audioSource->volume, h.gm().settingsVolume);
}

TEST(SettingsPanel, TheSpeedTakesEffectOnlyOnceThePanelCloses) {
    BattleHarness h;
    ASSERT_TRUE(h.advanceUntilLoaded());
    openSettings(h);
    // Kept from before the drag, to show that moving the slider leaves the running speed alone.
    const float fullSpeed = h.gm().gameSpeed;
    h.scrollIntoView("SettingsSpeedSlider");
    h.dragSlider("SettingsSpeedSlider", 0.5f);
    EXPECT_NEAR(h.gm().gameSpeedSlider, 0.5f, 0.01f);
    h.gm().gameSpeedSlider = 0.5f;  // exactly half, for the text
    h.advance(1.1f);                // the 1 s refresh
    // The bonus is a multiplier, and the text shows its gain in percent, rounded by adding 0.5 and
    // cutting off. A multiplier of 1.5 would give 150 - 100 + 0.5 = 50.5, shown as +50%.
    const float half = h.gm().getGameSpeedBonus(0.5f);
    EXPECT_EQ(h.text("SettingsSpeedCurrText"),
              "50% <color=yellow>(+" + std::to_string(static_cast<int>(half * 100.0f - 100.0f + 0.5f)) + "% GS)</color>");
    EXPECT_FLOAT_EQ(h.gm().gameSpeed, fullSpeed) << "not while the panel shows";
    // Closing is the moment the slider's value becomes the game speed; nothing else happens
    // between the two checks.
    h.tap("SettingsMenuClose");
    EXPECT_FLOAT_EQ(h.gm().gameSpeed, half);
}

TEST(SettingsPanel, SaveSaysSavedOnlyWhenTheDeviceCopyWasWritten) {
    BattleHarness h;
    ASSERT_TRUE(h.advanceUntilLoaded());
    h.advance(1.5f);
    openSettings(h);
    tapInView(h, "SettingsSaveButton");
    EXPECT_EQ(h.text("SettingsSaveButtonText"), "Saved");
    // After a success the button goes dead, while after a failure, below, it stays usable for
    // another try.
    EXPECT_FALSE(h.interactable("SettingsSaveButton"));

    // The store's file can no longer be replaced: a directory stands where it was.
    const std::filesystem::path prefs = h.dataDir() / "prefs.json";
    ASSERT_TRUE(std::filesystem::exists(prefs));
    std::filesystem::remove(prefs);
    // The child directory keeps prefs.json from being empty, so it can be neither overwritten by a
    // renamed file nor taken away by a plain remove.
    std::filesystem::create_directories(prefs / "blocked");
    h.tap("SettingsMenuClose");
    // Keeps the second save more than a second after the first, so that it is a real attempt to
    // write.
    h.advance(1.5f);
    openSettings(h);
    EXPECT_EQ(h.text("SettingsSaveButtonText"), "Save") << "bright again when drawn again";
    tapInView(h, "SettingsSaveButton");
    EXPECT_EQ(h.text("SettingsSaveButtonText"), "Save failed");
    EXPECT_TRUE(h.interactable("SettingsSaveButton"));
    // A second try within the second still wrote nothing.
    h.tap("SettingsSaveButton");
    // A try that writes nothing must not turn the message into "Saved".
    EXPECT_EQ(h.text("SettingsSaveButtonText"), "Save failed");
}

TEST(SettingsPanel, ThePlayerIdIsCopiedAndTheNameDrawnAsWritten) {
    BattleHarness h;
    ASSERT_TRUE(h.advanceUntilLoaded());
    h.gm().playerName = "<b>Ann</b>";
    // An empty id is drawn as N/A, and that placeholder must not reach the clipboard.
    h.gm().playerId = "";
    openSettings(h);
    const std::string shown = h.text("SettingsPlayerIdText");
    // The noparse tags keep the markup in the name from taking effect, so the player sees the
    // letters of the tags and no bold text.
    EXPECT_NE(shown.find("<noparse><b>Ann</b></noparse>"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Played ID:<b><color=yellow>N/A</color>"), std::string::npos) << shown;
    tapInView(h, "SettingsPlayerId");
    EXPECT_EQ(h.engine().app.clipboard, "") << "no id, nothing copied";

    h.gm().playerId = "5A1B2C3D4E5F";
    // The panel is closed and opened again so that it is drawn with the new id before the tap.
    h.tap("SettingsMenuClose");
    openSettings(h);
    tapInView(h, "SettingsPlayerId");
    EXPECT_EQ(h.engine().app.clipboard, "5A1B2C3D4E5F");
    // Indexing needs at least one toast, so the copy must have raised its message by now.
    EXPECT_EQ(h.toasts()[0].desc, "Player ID copied.");
}

}  // namespace
