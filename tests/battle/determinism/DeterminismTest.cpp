// The same seed and the same inputs give the same game, byte for byte: nothing the game does may
// depend on the wall clock, on addresses or on the order of a hash table.
#include <gtest/gtest.h>

#include <string>

#include "_scripts/record/DataManager.h"
#include "tests/support/BattleHarness.h"

namespace {

std::string playScriptedRun(std::uint64_t seed) {
    BattleHarness::Options options;
    options.seed = seed;
    BattleHarness h(options);
    h.startBattle();
    h.placeTower("bee", 3);
    h.placeTower("bird", 4);
    h.advance(90.0f);
    h.placeTower("rabbit", 1);  // a change of board in the middle of the run
    h.advance(90.0f);
    return h.data().containerJson();
}

TEST(Determinism, SameSeedSameInputsSameRecord) {
    std::string first = playScriptedRun(11);
    std::string second = playScriptedRun(11);
    ASSERT_EQ(first, second);
    // And the run did something: a different seed plays a different game.
    EXPECT_NE(first, playScriptedRun(12));
}

}  // namespace
