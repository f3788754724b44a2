// Stored settings out of range take effect only once repaired: a speed slider of 50 must not
// multiply the speed, and a frame rate the button does not offer becomes the platform's default.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "_scripts/record/GameManager.h"
#include "_scripts/screen/MusicManager.h"
#include "_scripts/screen/SoundManager.h"
#include "engine/world/AudioSource.h"
#include "tests/support/BattleHarness.h"

namespace {

// Each case starts a fresh harness from its own stored record, loads it, then compares the
// repaired fields with what the audio sources and the engine really use. Warnings are counted by
// searching the log for a field's name: a line holding it twice counts once, and any line naming
// the field counts, whatever its kind.
int warningsNaming(const BattleHarness& h, const std::string& field) {
    int count = 0;
    for (const std::string& line : h.logLines())
        if (line.find(field) != std::string::npos) ++count;
    return count;
}

TEST(StoredSettingsAtLoad, AreRepairedBeforeTheyTakeEffect) {
    struct Case {
        const char* platform;
        const char* stored;
        float slider;
        float volume;
        int fps;
        int warnings;
    };
    // Not every replaced value is warned about: on desktop a stored rate of 45 becomes 60 with a
    // warning, while 0 becomes 60 silently. The ios case stores no slider or volume, and both end
    // at 1.
    for (const Case& c : std::vector<Case>{
             {"desktop", R"("gameSpeedSlider": 50, "settingsVolume": 7, "settingsFps": 45)", 1.0f, 1.0f, 60, 3},
             {"android", R"("gameSpeedSlider": -2, "settingsVolume": -1, "settingsFps": 1000)", 0.0f, 0.0f, 30, 3},
             {"desktop", R"("gameSpeedSlider": 0.5, "settingsVolume": 0.5, "settingsFps": 0)", 0.5f, 0.5f, 60, 0},
             {"ios", R"("settingsFps": 90)", 1.0f, 1.0f, 90, 0}}) {
        SCOPED_TRACE(c.stored);
        BattleHarness::Options o;
        o.platform = c.platform;
        // The fragment goes inside the two objects opened here and closed by the final braces, so
        // it must carry no outer braces and no trailing comma.
        o.startRecord = std::string(R"({"doneTut": true, "GameManagerData": {)") + c.stored + "}}";
        BattleHarness h(o);
        ASSERT_TRUE(h.advanceUntilLoaded());
        EXPECT_FLOAT_EQ(h.gm().gameSpeedSlider, c.slider);
        // Checking the speed as well catches a repair that comes too late, with the slider back at
        // 1 but the speed still worked out from 50.
        EXPECT_FLOAT_EQ(h.gm().gameSpeed, h.gm().getGameSpeedBonus(c.slider));
        EXPECT_FLOAT_EQ(MusicManager::Instance->audioSource->volume, c.volume);
        EXPECT_FLOAT_EQ(SoundManager::Instance->audioSource->volume, c.volume);
        EXPECT_EQ(h.gm().settingsFps, c.fps);
        EXPECT_EQ(h.engine().app.targetFrameRate, c.fps);
        EXPECT_EQ(warningsNaming(h, "gameSpeedSlider") + warningsNaming(h, "settingsVolume") + warningsNaming(h, "settingsFps"),
                  c.warnings);
    }
}

}  // namespace
