/*
 * Loads the game from a stored record, once with music on and once off, then checks both sources'
 * volume and the tracks started by then.
 */
#include <gtest/gtest.h>

#include <string>

#include "_scripts/screen/MusicManager.h"
#include "_scripts/screen/SoundManager.h"
#include "engine/world/AudioSource.h"
#include "tests/support/BattleHarness.h"

namespace {

BattleHarness::Options startingWith(bool music) {
    BattleHarness::Options o;
    o.startRecord = std::string(R"({"doneTut": true, "GameManagerData": {"settingsVolume": 0.3, "settingsMusic": )") +
                    (music ? "true" : "false") + "}}";
    return o;
}

TEST(AudioAtLoad, BothSourcesTakeTheStoredVolumeAndMusicStartsOnlyWhenOn) {
    for (bool music : {true, false}) {
        SCOPED_TRACE(music);
        BattleHarness h(startingWith(music));
        ASSERT_TRUE(h.advanceUntilLoaded());
        EXPECT_FLOAT_EQ(SoundManager::Instance->audioSource->volume, 0.3f);
        EXPECT_FLOAT_EQ(MusicManager::Instance->audioSource->volume, 0.3f);
        const auto tracks = h.sounds("MusicManager");
        // A wrong count ends the test here, so tracks[0] is read only when it exists.
        ASSERT_EQ(tracks.size(), music ? 1u : 0u);
        if (music) {
            // Searching back from position 0 can match only at the name's start.
            EXPECT_EQ(tracks[0].rfind("track", 0), 0u);
        }
    }
}

}  // namespace
