// The loading's read of the backend copy: which copy a signed-in start plays, and what the play
// time it read allows the saves to write back.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/SavedForm.h"
#include "platform/LocalServices.h"
#include "tests/support/BattleHarness.h"

namespace {

std::string encodedContainer(int wave, int timePlayed) {
    const nlohmann::ordered_json record{{"onWaveNum", wave}, {"achTimePlayedValue", timePlayed}};
    return encoding::encodeSavedForm(nlohmann::ordered_json{{"doneTut", true}, {"GameManagerData", record.dump()}}.dump());
}

// The device copy stands at wave 7, the backend copy at wave 9, each with its own play time.
void storeBothCopies(BattleHarness& h, int deviceTimePlayed, int backendTimePlayed) {
    platform::PreferenceStore& device = h.services().preferences;
    device.setString(DataManager::kUserDataKey, encodedContainer(7, deviceTimePlayed));
    device.setInt(DataManager::kTimePlayedKey, deviceTimePlayed);
    h.services().backend.updateUserData({{DataManager::kUserDataKey, encodedContainer(9, backendTimePlayed)},
                                         {DataManager::kTimePlayedKey, std::to_string(backendTimePlayed)}},
                                        platform::UserDataPermission::Public, {}, {});
    h.engine().mainThread.drain();
}

TEST(BackendCopy, TheCopyWithMorePlayTimeLoadsAndTheBackendIsWrittenOnlyOnceLocalTimePassedIt) {
    struct Case {
        const char* what;
        int deviceTime, backendTime;
        bool failRead;
        int loadedWave;
        // A forced save 20 s after the loading writes the backend copy.
        bool backendWritten;
    };
    const Case cases[] = {
        {"more play time on the backend", 100, 200, false, 9, true},
        {"equal play times: the device copy", 200, 200, false, 7, true},
        {"more play time on the device", 300, 200, false, 7, true},
        {"the backend read fails: the device copy, and this run never writes the backend", 100, 200, true, 7, false},
    };
    for (const Case& c : cases) {
        BattleHarness h({.infoLog = true});
        h.signInToBackend();
        storeBothCopies(h, c.deviceTime, c.backendTime);
        if (c.failRead)
            h.services().backend.failNext(platform::BackendCall::GetUserData, platform::BackendErrorCode::ConnectionError);
        h.frame();
        ASSERT_TRUE(h.advanceUntil([&] { return h.data().gameIsLoaded; }, 1.0f)) << c.what;
        EXPECT_EQ(h.gm().onWaveNum, c.loadedWave) << c.what;

        h.advance(20.0f);
        h.data().saveData(true);
        const std::string backendTime = h.backendValue(DataManager::kTimePlayedKey).value_or("");
        EXPECT_EQ(backendTime != std::to_string(c.backendTime), c.backendWritten) << c.what << ": " << backendTime;
    }
}

bool logged(const BattleHarness& h, const std::string& part) {
    const auto& lines = h.logLines();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// A backend copy that holds nothing to load, or nothing this game can read, leaves the device
// copy (wave 7, 300 s) playing, and only a copy that was read may be written over later.
TEST(BackendCopy, ABackendCopyThatCannotBeUsedLeavesTheDeviceCopy) {
    struct Case {
        const char* what;
        std::string userData, timePlayed;
        const char* warning;
        bool backendWritten;
    };
    const Case cases[] = {
        {"a play time that is no whole number counts as 0", encodedContainer(9, 500), "abc", "\"abc\" is not a whole number", true},
        {"an empty copy: written once the local play time passes the 500 s read", "", "500", nullptr, false},
        {"an undecodable copy: this run never writes the backend", "not a saved record", "500", "cannot be read", false},
    };
    for (const Case& c : cases) {
        BattleHarness h({.infoLog = true});
        h.signInToBackend();
        storeBothCopies(h, 300, 0);
        h.services().backend.updateUserData({{DataManager::kUserDataKey, c.userData}, {DataManager::kTimePlayedKey, c.timePlayed}},
                                            platform::UserDataPermission::Public, {}, {});
        h.engine().mainThread.drain();
        ASSERT_TRUE(h.advanceUntil([&] { return h.data().gameIsLoaded; }, 1.0f)) << c.what;
        EXPECT_EQ(h.gm().onWaveNum, 7) << c.what;
        if (c.warning != nullptr) {
            EXPECT_TRUE(logged(h, c.warning)) << c.what;
        }
        h.advance(20.0f);
        h.data().saveData(true);
        EXPECT_EQ(h.backendValue(DataManager::kTimePlayedKey) != c.timePlayed, c.backendWritten) << c.what;
    }
}

// A take-over whose read of the other account fails plays the device copy; that copy is not the
// other account's, so it must never be written over the other account's cloud copy.
TEST(BackendCopy, ATakeOverWhoseReadFailsNeverWritesTheBackend) {
    BattleHarness h({.infoLog = true});
    h.signInToBackend();
    storeBothCopies(h, 300, 200);
    ASSERT_TRUE(h.advanceUntil([&] { return h.data().gameIsLoaded; }, 1.0f));
    ASSERT_EQ(h.gm().onWaveNum, 7);

    h.services().backend.failNext(platform::BackendCall::GetUserData, platform::BackendErrorCode::ConnectionError);
    h.data().gameIsLoaded = false;
    h.data().resetToNewGame();
    h.data().loadData();
    ASSERT_TRUE(h.advanceUntil([&] { return h.data().gameIsLoaded; }, 1.0f));
    EXPECT_EQ(h.gm().onWaveNum, 7);
    h.advance(20.0f);
    h.data().saveData(true);
    EXPECT_EQ(h.backendValue(DataManager::kTimePlayedKey), "200");
}

// The other account's container lacks fields, and the running game has casts and a swarm going:
// after the take-over none of the previous game remains.
TEST(BackendCopy, ATakeOverStartsFromANewGamesValues) {
    BattleHarness h;
    h.signInToBackend();
    const nlohmann::ordered_json device{{"onWaveNum", 7}, {"resGems", 500}, {"achTimePlayedValue", 300}};
    h.services().preferences.setString(
        DataManager::kUserDataKey,
        encoding::encodeSavedForm(nlohmann::ordered_json{{"doneTut", true}, {"GameManagerData", device.dump()}}.dump()));
    h.services().preferences.setInt(DataManager::kTimePlayedKey, 300);
    ASSERT_TRUE(h.advanceUntil([&] { return h.data().gameIsLoaded; }, 1.0f));
    ASSERT_EQ(h.gm().resGems, 500);
    h.gm().spellDpsActiveTime = 12.0f;
    h.gm().spell3Wave = 7;
    h.gm().swarmEnemyActiveTime = 20;

    // The other account's copy: more play time, and no gems at all in its record.
    h.services().backend.updateUserData({{DataManager::kUserDataKey, encodedContainer(9, 900)},
                                         {DataManager::kTimePlayedKey, "900"}},
                                        platform::UserDataPermission::Public, {}, {});
    h.engine().mainThread.drain();
    h.data().gameIsLoaded = false;
    h.data().resetToNewGame();
    h.data().loadData();
    ASSERT_TRUE(h.advanceUntil([&] { return h.data().gameIsLoaded; }, 1.0f));
    EXPECT_EQ(h.gm().onWaveNum, 9);
    EXPECT_EQ(h.gm().resGems, 0);
    EXPECT_EQ(h.gm().spellDpsActiveTime, 0.0f);
    EXPECT_EQ(h.gm().spell3Wave, 0);
    EXPECT_EQ(h.gm().swarmEnemyActiveTime, 0);
}

}  // namespace
