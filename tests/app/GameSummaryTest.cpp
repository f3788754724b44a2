/*
 * Fills a GameManager's fields by hand and looks for the expected lines in the text
 * app::gameSummary returns. The record is not an argument, only the engine and the clocks are;
 * each test calls awake on the record first and keeps it in scope while it asks for summaries.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>

#include "_scripts/record/GameManager.h"
#include "app/GameSummary.h"
#include "engine/core/Engine.h"

namespace {

// Every kind of kill counts, with no overflow; the skills and spells used this run; the clocks are named for
// what they are.
TEST(GameSummary, CountsEveryKillAndNamesEachClock) {
    engine::Engine engine;
    GameManager record;
    record.awake();
    // The other five counts add 20, so the total is 2147483647 + 20 = 2147483667, more than a
    // 32-bit int sum can hold.
    record.achEnemyKillsValue = std::numeric_limits<int>::max();
    record.achBossKillsValue = 2;
    record.achResHaulerKillsValue = 3;
    record.achSwarmKillsValue = 4;
    record.achTankKillsValue = 5;
    record.achTechKillsValue = 6;
    // Infinite gold still has to print as digits: the expected text begins like the lowest finite
    // double, about -1.797e308, without an exponent.
    record.resGold = -std::numeric_limits<double>::infinity();
    record.statCurrRunSkills = 42;
    record.statCurrRunSpells = 7;
    // Mission 5 counts in both figures: 2 and 5 are complete, 5 is claimed.
    record.misCompleted2 = record.misCompleted5 = record.misClaimed5 = true;
    const std::string summary = app::gameSummary(engine, {1800.0, 4050.0, 0.5});
    EXPECT_NE(summary.find("kills      2147483667\n"), std::string::npos) << summary;
    EXPECT_NE(summary.find("skills     42\n"), std::string::npos) << summary;
    EXPECT_NE(summary.find("spells     7\n"), std::string::npos) << summary;
    EXPECT_NE(summary.find("missions   2/9 complete, 1 claimed\n"), std::string::npos) << summary;
    EXPECT_NE(summary.find("real time  1800.0 s\n"), std::string::npos) << summary;
    EXPECT_NE(summary.find("game time  4050.0 s\n"), std::string::npos) << summary;
    EXPECT_NE(summary.find("gold       -1797693134862315"), std::string::npos) << summary;
}

// The statistics push: how many went out and how the last one ended.
TEST(GameSummary, NamesThePushesAndTheLastOutcome) {
    engine::Engine engine;
    GameManager record;
    record.awake();
    EXPECT_NE(app::gameSummary(engine, {}).find("leaderboard  0 pushes (last: none)\n"), std::string::npos);
    record.pushesSent = 2;
    // Only the first element names std::pair: it fixes the list's element type, and the braced
    // ones convert to it.
    for (const auto& [outcome, text] : {std::pair{GameManager::PushOutcome::Ok, "ok"}, {GameManager::PushOutcome::Failed, "failed"},
                                        {GameManager::PushOutcome::Offline, "offline"}, {GameManager::PushOutcome::Skipped, "skipped"}}) {
        record.lastPushOutcome = outcome;
        const std::string summary = app::gameSummary(engine, {});
        EXPECT_NE(summary.find(std::string("leaderboard  2 pushes (last: ") + text + ")\n"), std::string::npos) << summary;
    }
}

}  // namespace
