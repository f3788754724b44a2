/*
 * Plays sounds by name through SoundManager and reads back from the recording audio which clip
 * reached it and how loud. The fixture sets the source volume before each test, and played() gives
 * the list that the checks look at. A call that should stay silent is proved by that list staying
 * empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "_scripts/record/GameManager.h"
#include "_scripts/screen/SoundManager.h"
#include "engine/world/AudioSource.h"
#include "tests/platform/core/CoreTestSupport.h"
#include "tests/support/ManagerBoard.h"

namespace {

class SoundManagerTest : public ManagerBoard {
protected:
    SoundManagerTest() : ManagerBoard(3) {
        // At one half, a play that ignored the source volume would miss every volume expected
        // below.
        SoundManager::Instance->audioSource->setVolume(0.5f);
    }
    const std::vector<engine::RecordingAudio::Played>& played() {
        return static_cast<engine::RecordingAudio&>(eng.audio()).played;
    }
};

TEST_F(SoundManagerTest, EachNamePlaysItsClipAtItsFactorTimesTheSourceVolume) {
    // The third value is the product: enemyDeath has factor 3, and 3 * 0.5 gives 1.5.
    const std::vector<std::tuple<std::string, std::string, float>> cases{
        {"coin", "gen_coin", 0.5f},          {"critHit", "hit_crit", 0.05f},
        {"enemyDeath", "enemy_death", 1.5f}, {"notification", "gen_notification", 0.25f},
        {"towerSkill", "tower_skill", 0.375f}, {"spellDeathAwaits", "spell_deathAwaits", 1.0f},
        {"spellTimeWarp", "spell_timeWarp", 0.625f},
    };
    for (const auto& [name, clip, volume] : cases) {
        SoundManager::play(name);
        // back() on an empty list is undefined, so an empty one ends the test here.
        ASSERT_FALSE(played().empty()) << name;
        EXPECT_EQ(played().back().clip, clip) << name;
        EXPECT_EQ(played().back().source, "SoundManager") << name;
        EXPECT_FLOAT_EQ(played().back().volume, volume) << name;
    }
}

TEST_F(SoundManagerTest, SoundsOffPlaysNothing) {
    gm->settingsSounds = false;
    SoundManager::play("coin");
    EXPECT_TRUE(played().empty());
}

TEST_F(SoundManagerTest, AnUnknownNamePlaysNothingAndIsWarnedOncePerName) {
    coretest::LogCapture log;
    // The last "coins" follows another name, so remembering just the latest warned name would give
    // three warnings.
    for (const char* name : {"coins", "coins", "Coin", "coins"}) SoundManager::play(name);
    EXPECT_TRUE(played().empty());
    std::vector<std::string> warnings;
    for (const auto& line : log.lines())
        if (line.find("no sound is named") != std::string::npos) warnings.push_back(line);
    ASSERT_EQ(warnings.size(), 2u) << log.all();
    EXPECT_NE(warnings[0].find("'coins'"), std::string::npos);
    EXPECT_NE(warnings[1].find("'Coin'"), std::string::npos);
}

TEST_F(SoundManagerTest, TheStaticEntryDoesNothingWithoutASoundManager) {
    SoundManager* scenes = std::exchange(SoundManager::Instance, nullptr);  // as in a record test
    SoundManager::play("coin");
    // The pointer is static and outlives this test body, so it is put back.
    SoundManager::Instance = scenes;
    EXPECT_TRUE(played().empty());
}

}  // namespace
