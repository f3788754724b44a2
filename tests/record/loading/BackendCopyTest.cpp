// The loading's read of the backend copy: which copy a signed-in start plays, and what the play
// time it read allows the saves to write back.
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

}  // namespace
