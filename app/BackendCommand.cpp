/*
 * Prints one season of a ranking from the backend's stored data. The steps run in order: choose
 * the directory, read the statistic rules, read the board. A failure in the last two is reported
 * as one line and returns before anything is printed to out.
 */
#include "app/BackendCommand.h"

#include <chrono>
#include <filesystem>
#include <ostream>

#include "platform/Culture.h"
#include "platform/DataDirectory.h"
#include "platform/backend/LocalBackend.h"

namespace app {

int runLeaderboardCommand(const std::string& statistic, const std::string& backendDir, const std::string& dataDir,
                          std::optional<std::chrono::sys_seconds> at, std::ostream& out, std::ostream& err) {
    const std::filesystem::path dir =
        backendDir.empty() ? platform::DataDirectory::locate(dataDir) : std::filesystem::path(backendDir);
    std::string error;
    std::vector<platform::StatisticRule> rules;
    try {
        // The rules come from the shipped data, not from dir, which holds only the backend's own
        // file.
        rules = platform::readStatisticRulesFile(platform::DataDirectory::shipped() / "backend-statistics.json");
    } catch (const std::exception& e) {
        err << "vorlanth: " << e.what() << "\n";
        return 1;
    }
    auto board = platform::LocalBackend::readLeaderboard(
        dir, statistic, at ? platform::BackendTime(*at) : std::chrono::system_clock::now(), rules, error);
    if (!board) {
        err << "vorlanth: " << error << "\n";
        return 1;
    }
    out << "Season " << board->version << "\n";
    // Positions count from 0, so the first entry prints as place 1.
    for (const platform::LeaderboardEntry& e : board->entries)
        out << e.position + 1 << "\t" << (e.displayName.empty() ? "-" : e.displayName) << "\t"
            << platform::Culture::format(static_cast<double>(e.value), "n0") << "\t" << e.playerId << "\n";
    return 0;
}

}  // namespace app
