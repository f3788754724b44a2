/*
 * Builds the closing report of a run as one string, reading the game's singletons and the engine's
 * frame counter at the moment of the call. The record's figures come from GameManager, the sign-in
 * line from LoginManager, and the clocks from the caller's RunTimes. A singleton that is null
 * leaves out its own lines, while the frame and time lines are there in every report. The caller
 * has to ask while the engine and its scene are still alive, since the figures are read through
 * live pointers.
 */
#include "app/GameSummary.h"

#include <cstdint>

#include <fmt/format.h>

#include "_scripts/online/LoginManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/MissionSlot.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"

namespace app {

namespace {
const char* pushOutcomeName(GameManager::PushOutcome outcome) {
    switch (outcome) {
        case GameManager::PushOutcome::None: return "none";
        case GameManager::PushOutcome::Sent: return "sent, no answer yet";
        case GameManager::PushOutcome::Ok: return "ok";
        case GameManager::PushOutcome::Failed: return "failed";
        case GameManager::PushOutcome::Offline: return "offline";
        case GameManager::PushOutcome::Skipped: return "skipped";
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // that warns about unhandled enumerators can point at a newly added one.
    return "none";
}

std::int64_t allKills(const GameManager& gm) {
    // Widening the first operand makes the whole left-to-right sum 64-bit, so counters that are
    // each near the int limit still add up without overflow.
    return std::int64_t{gm.achEnemyKillsValue} + gm.achBossKillsValue + gm.achResHaulerKillsValue + gm.achSwarmKillsValue +
           gm.achTankKillsValue + gm.achTechKillsValue;
}
}  // namespace

std::string gameSummary(const engine::Engine& engine, const RunTimes& times) {
    std::string out;
    // A scene without a record (a run that stopped before the game scene) has no game to report.
    if (const GameManager* gm = GameManager::Instance) {
        out += fmt::format("wave       {}\n", gm->onWaveNum);
        out += fmt::format("gold       {:.0f}\n", UIManager::displayableNumber(gm->resGold));
        out += fmt::format("energy     {}\n", gm->resEnergy);
        out += fmt::format("kills      {}\n", allKills(*gm));
        out += fmt::format("skills     {}\n", gm->statCurrRunSkills);
        out += fmt::format("spells     {}\n", gm->statCurrRunSpells);
        out += fmt::format("game speed {}\n", gm->gameSpeed);
        out += fmt::format("leaderboard  {} pushes (last: {})\n", gm->pushesSent, pushOutcomeName(gm->lastPushOutcome));
        // The HUD button's text, where a screen draws it: what the player reads of the status.
        const UIManager* ui = UIManager::Instance;
        if (ui != nullptr && ui->tournHudButtonText != nullptr)
            out += fmt::format("tournament  status {} ({})\n", gm->tournStatus, ui->tournHudButtonText->text);
        else
            out += fmt::format("tournament  status {}\n", gm->tournStatus);
        int complete = 0, claimed = 0;
        for (int k = 1; k <= kMissionSlots; ++k) {
            // The slot's -> binds tighter than ->*, so the slot's member pointer is fetched first
            // and then applied to this record. Slots count from 1, hence the loop's bounds.
            complete += gm->*MissionSlot::of(k)->completed ? 1 : 0;
            claimed += gm->*MissionSlot::of(k)->claimed ? 1 : 0;
        }
        out += fmt::format("missions   {}/{} complete, {} claimed\n", complete, kMissionSlots, claimed);
        // Set only when there was offline progress to describe; otherwise the line is left out.
        if (gm->lastOfflineProgress) out += fmt::format("offline    {}\n", gm->lastOfflineProgress->describe());
    }
    if (const LoginManager* login = LoginManager::Instance) {
        if (login->isConnectedBackend)
            out += fmt::format("backend    signed in (player {})\n", login->backendPlayerId);
        else
            out += fmt::format("backend    offline ({})\n", login->offlineReason());
    }
    out += fmt::format("frames     {}\n", engine.time.frameCount);
    out += fmt::format("real time  {:.1f} s\n", times.realSeconds);
    out += fmt::format("game time  {:.1f} s\n", times.gameSeconds);
    out += fmt::format("wall time  {:.3f} s\n", times.wallSeconds);
    return out;
}

}  // namespace app
