#include "app/GameSummary.h"

#include <fmt/format.h>

#include "_scripts/record/GameManager.h"
#include "engine/core/Engine.h"

namespace app {

std::string gameSummary(const engine::Engine& engine, double wallSeconds) {
    std::string out;
    // A scene without a record (a run that stopped before the game scene) has no game to report.
    if (const GameManager* gm = GameManager::Instance) {
        out += fmt::format("wave       {}\n", gm->onWaveNum);
        out += fmt::format("gold       {:.0f}\n", gm->resGold);
        out += fmt::format("energy     {}\n", gm->resEnergy);
        out += fmt::format("kills      {}\n", gm->achEnemyKillsValue);
    }
    out += fmt::format("frames     {}\n", engine.time.frameCount);
    out += fmt::format("game time  {:.1f} s\n", engine.time.time);
    out += fmt::format("wall time  {:.3f} s\n", wallSeconds);
    return out;
}

}  // namespace app
