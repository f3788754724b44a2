// The daily missions at the loading and at the server's new day: the first draw, the upgrades of
// an eight-mission record, a damaged slot, and one draw a day.
#include <algorithm>
#include <chrono>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/SavedForm.h"
#include "platform/Culture.h"
#include "platform/LocalServices.h"
#include "tests/support/BattleHarness.h"

namespace {

using namespace std::chrono;

constexpr sys_days kToday = sys_days{2026y / December / 20};

void startSignedIn(BattleHarness& h, sys_seconds now, const nlohmann::ordered_json& container) {
    h.services().backend.setClock(now);
    h.services().preferences.setString(DataManager::kUserDataKey, encoding::encodeSavedForm(container.dump()));
    h.signInToBackend();
    ASSERT_TRUE(h.advanceUntil([&] { return h.data().gameIsLoaded; }, 1.0f));
}

std::string dayText(sys_days d) { return platform::Culture::formatDate(sys_seconds(d)); }

// The missions of a record with only eight slots, before the ninth existed.
nlohmann::ordered_json eightMissions() {
    nlohmann::ordered_json record{{"achHighestWaveValue", 600}, {"missionsLastDate", dayText(kToday)}};
    const char* ids[] = {"enemyKills", "totalWaves", "bossKills", "timePlayed", "critHits", "skillsUsed", "spellsUsed", "towerCards"};
    for (int k = 1; k <= 8; ++k) {
        record["misTitle" + std::to_string(k)] = ids[k - 1];
        record["misReqValue" + std::to_string(k)] = 3;
    }
    return record;
}

TEST(MissionsLoading, TheUpgradesOfAnEightMissionRecordFillTheNinthSlot) {
    BattleHarness h;
    startSignedIn(h, kToday + hours(10),
                  {{"doneTut", true}, {"hasV1", true}, {"hasV2", true}, {"GameManagerData", eightMissions().dump()}});
    GameManager& gm = h.gm();
    EXPECT_TRUE(h.data().hasV3 && h.data().hasV4);
    EXPECT_EQ(gm.misReqValue1, 1500) << "recomputed for the title and slot";
    EXPECT_EQ(gm.misReqValue4, 10800);
    // The ninth slot: the first id of the list that slots 1 to 8 do not hold.
    EXPECT_EQ(gm.misTitle9, "swarmKills");
    EXPECT_EQ(gm.misReqValue9, 1500);
    EXPECT_EQ(gm.misTitle1, "enemyKills") << "the same day keeps the day's missions";
    for (const std::string& line : h.logLines()) EXPECT_EQ(line.find("daily mission slot"), std::string::npos) << line;
}

TEST(MissionsLoading, ANinthSlotWithProgressKeepsItsMission) {
    BattleHarness h;
    nlohmann::ordered_json record = eightMissions();
    record["misTitle9"] = "enemyKills";
    record["misValue9"] = 4;
    startSignedIn(h, kToday + hours(10),
                  {{"doneTut", true}, {"hasV3", true}, {"GameManagerData", record.dump()}});
    EXPECT_EQ(h.gm().misTitle9, "enemyKills");
    EXPECT_TRUE(h.data().hasV4);
}

TEST(MissionsLoading, ADamagedSlotOrLevelIsNamedOnceAndNeverPays) {
    BattleHarness h;
    nlohmann::ordered_json record = eightMissions();
    record["misTitle9"] = "";
    record["misReqValue3"] = 0;
    record["achPrestigesLevel"] = -3;
    startSignedIn(h, kToday + hours(10),
                  {{"doneTut", true}, {"hasV3", true}, {"hasV4", true}, {"GameManagerData", record.dump()}});
    const auto& lines = h.logLines();
    const auto count = [&](const std::string& part) {
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
    };
    EXPECT_EQ(count("daily mission slot 9"), 1);
    EXPECT_EQ(count("daily mission slot 3"), 1);
    EXPECT_FALSE(h.gm().isMissionReady(3));
    // A negative ladder level is repaired to 0 with a warning that names the field.
    EXPECT_EQ(h.gm().achPrestigesLevel, 0);
    EXPECT_EQ(count("achPrestigesLevel"), 1);
    EXPECT_FALSE(h.object("ChalMissionsTabNotif").activeSelf());
}

TEST(MissionsLoading, ANewRecordDrawsAtLoadAndEachNewDayOnce) {
    BattleHarness h;
    startSignedIn(h, kToday + hours(10), {{"doneTut", true}, {"GameManagerData", "{}"}});
    GameManager& gm = h.gm();
    ASSERT_FALSE(gm.misTitle1.empty());
    EXPECT_EQ(gm.missionsLastDate, dayText(kToday));
    const std::string first = gm.misTitle1 + gm.misTitle2 + gm.misTitle9;

    // A second answer the same day draws nothing new.
    gm.misValue1 = 3;
    h.services().backend.setClock(kToday + hours(23));
    gm.checkTimes(false);
    h.frame();
    EXPECT_EQ(gm.misValue1, 3);
    EXPECT_EQ(gm.misTitle1 + gm.misTitle2 + gm.misTitle9, first);

    // The next day's first answer draws once and clears the progress.
    h.services().backend.setClock(kToday + days(1) + hours(1));
    gm.checkTimes(false);
    h.frame();
    EXPECT_EQ(gm.missionsLastDate, dayText(kToday + days(1)));
    EXPECT_EQ(gm.misValue1, 0);
    const std::string second = gm.misTitle1 + gm.misTitle2 + gm.misTitle9;
    gm.misValue1 = 2;
    h.services().backend.setClock(kToday + days(1) + hours(2));
    gm.checkTimes(false);
    h.frame();
    EXPECT_EQ(gm.misValue1, 2);
    EXPECT_EQ(gm.misTitle1 + gm.misTitle2 + gm.misTitle9, second);
}

}  // namespace
