// The walk of the runs without a player: the game's walker taps each step's target at its screen
// point, as a player would, from a real new player's start to a running, saved game.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/TutorialWalker.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "platform/PreferenceStore.h"
#include "tests/support/BattleHarness.h"
#include "tests/support/TutorialChain.h"

namespace {

bool logged(const BattleHarness& h, const std::string& part) {
    const auto& lines = h.logLines();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

std::vector<std::string> sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

// A player cannot tap a slot under a panel, and neither can the walk: it gives up and says why.
TEST(TutorialWalk, ACoveredTargetStopsTheWalkWithAWarningThatNamesIt) {
    BattleHarness h(BattleHarness::newPlayer(true));
    ASSERT_TRUE(h.advanceUntil([&] { return h.tutStep() == "place tower 1"; }, 60.0f)) << "Skip and both panels by taps";
    EXPECT_TRUE(logged(h, "no player: the run walks the tutorial"));
    h.object("QuitPanel").setActive(true);
    h.advance(TutorialWalker::kGiveUpSeconds + 1.0f);
    EXPECT_TRUE(h.walker()->stopped());
    EXPECT_EQ(h.tutStep(), "place tower 1");
    EXPECT_TRUE(logged(h, "the walk of the tutorial stops at \"place tower 1\": slot 3 is covered by \"QuitBox\""))
        << h.logLines().back();
}

// From Bee's build the walk plays the enemies out, levels Bee up on its own gold and opens the card
// decks: every tap of the board and the HUD, with the game's own kill steps between them.
TEST(TutorialWalk, FromBeesBuildItLevelsBeeUpAndOpensTheCardDecks) {
    BattleHarness h(BattleHarness::newPlayer(true));
    ASSERT_TRUE(h.advanceUntil([&] { return h.tutStep() == "build tower 1"; }, 60.0f));
    // What Bee's Build does (the collection's full cells come with the card decks).
    h.towers().buildTower(h.towers().bee);
    ASSERT_EQ(h.tutStep(), "spawn enemies");
    ASSERT_TRUE(h.advanceUntil([&] { return h.tutStep() == "upgrade tower 3"; }, 300.0f)) << h.logLines().back();
    EXPECT_EQ(h.towers().bee->level, 2);
    ASSERT_TRUE(h.advanceUntil([&] { return h.tutStep() == "unlock towers 2"; }, 300.0f)) << h.logLines().back();
    EXPECT_TRUE(h.shown("TowersUnlockPanel"));
    EXPECT_EQ(h.gm().achEnemyKillsValue, 12);
}

// Every step as it comes, its objects and both pause flags, then the game the tutorial leaves:
// saved, running, Bee on slot 3, Rabbit on slot 4, the first deck's towers owned.
TEST(TutorialWalk, ANewPlayerIsWalkedThroughEveryStepToARunningSavedGame) {
    BattleHarness h(BattleHarness::newPlayer(true));
    ASSERT_TRUE(h.advanceUntilLoaded());
    const std::vector<TutorialChainStep>& chain = tutorialChain();
    std::size_t next = 0;
    auto follow = [&] {
        if (h.shown("IntroScene")) return false;  // the intro hides the canvas the steps stand on
        while (next < chain.size() && h.tutStep() == chain[next].step) {
            SCOPED_TRACE(chain[next].step);
            EXPECT_EQ(sorted(h.shownTutorialObjects()), sorted(chain[next].shown));
            EXPECT_EQ(h.gamePaused(), chain[next].paused);
            EXPECT_EQ(h.tutorialPaused(), chain[next].paused);
            ++next;
        }
        return h.data().doneTut || h.walker()->stopped();
    };
    ASSERT_TRUE(h.advanceUntil(follow, 900.0f));
    ASSERT_FALSE(h.walker()->stopped()) << h.logLines().back();
    EXPECT_EQ(next, chain.size()) << "a step was skipped";

    EXPECT_FALSE(h.data().preferences->getString(DataManager::kUserDataKey).empty());
    EXPECT_EQ(h.towers().bee->onPlaceNum, 3);
    EXPECT_EQ(h.towers().rabbit->onPlaceNum, 4);
    EXPECT_GT(h.towers().sunflower->cards, 0);
    const int wave = h.gm().onWaveNum;
    EXPECT_TRUE(h.advanceUntil([&] { return h.gm().onWaveNum > wave; }, 300.0f)) << "the game runs on";
}

}  // namespace
