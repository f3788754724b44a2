#pragma once
#include <chrono>
#include <iosfwd>
#include <optional>
#include <string>

namespace app {

// `vorlanth backend leaderboard NAME`: the season of that ranking in force at `at` (empty: now) in
// the backend file of `backendDir` (empty: the data directory, `dataDir` as --data-dir gives it),
// without signing in or changing anything. Prints "Season N", then one line per place: place,
// display name ("-" when the player never set one), value, player id, separated by tabs. 0, or 1
// with one line on `err` when there is no backend file to read.
int runLeaderboardCommand(const std::string& statistic, const std::string& backendDir, const std::string& dataDir,
                          std::optional<std::chrono::sys_seconds> at, std::ostream& out, std::ostream& err);

}  // namespace app
