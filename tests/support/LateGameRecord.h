#pragma once
// The harness options that start from tests/data/records/late-game.json, the stored record of a
// player far into the game (ten towers with pets, two commanders, four spells). Header-only: the
// test data folder is known to the test programs, not to the support library.
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/BattleHarness.h"

inline BattleHarness::Options lateGameOptions() {
    std::ifstream in(std::string(VORLANTH_TEST_DATA) + "/records/late-game.json");
    BattleHarness::Options options;
    options.startRecord.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return options;
}
