// The statistics push: the only writer of the statistics the leaderboards and tournaments rank by.
#include <algorithm>
#include <string>
#include <vector>

#include "_scripts/online/LoginManager.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/Log.h"
#include "platform/backend/GameBackend.h"

namespace {

constexpr float kPushThrottleSeconds = 10.0f;
constexpr int kLastPushedWave = 20998;

// The four counts gathered since the last successful push, as one push sent them.
struct SentCounts {
    int totalWaves, prestiges, enemiesKilled, energyEarned;
};

// What was earned while the push was on its way stays for the next one.
void subtractSent(int& count, int sent) { count = std::max(0, count - sent); }

}  // namespace

void GameManager::updateLeaderboards(bool updTournLb) {
    if (updateLeaderboardsTimer < kPushThrottleSeconds) return;
    updateLeaderboardsTimer = 0.0f;
    const DataManager* data = DataManager::Instance;
    UIManager* ui = UIManager::Instance;
    // While the cloud-login cover shows, the backend may already be signed in to the other
    // account: these counts must not reach it.
    const bool loaded = data != nullptr && data->gameIsLoaded && !(ui != nullptr && UIManager::isShown(ui->setCloudLoginCover));
    if (currHighestWave > kLastPushedWave || !loaded) {
        lastPushOutcome = PushOutcome::Skipped;
        return;
    }
    std::vector<platform::StatisticValue> statistics{
        {"Highest Wave", currHighestWave},     {"Total Waves", leadTotalWaves},
        {"Prestiges", leadPrestiges},          {"Total Evolutions", achEvolutionsValue},
        {"Enemies Killed", leadEnemiesKilled}, {"Energy Earned", leadEnergyEarned},
        {"Current Gems", statGemsMax},
    };
    if (updTournLb) statistics.push_back({"A_Tourn B" + std::to_string(tournBracket), tournScore});

    const LoginManager* login = LoginManager::Instance;
    platform::GameBackend* backend = backendService();
    if (login != nullptr && login->isConnectedBackend && backend != nullptr) {
        const SentCounts sent{leadTotalWaves, leadPrestiges, leadEnemiesKilled, leadEnergyEarned};
        const int loads = recordLoads;
        ++pushesSent;
        lastPushOutcome = PushOutcome::Sent;
        if (updTournLb) tournScorePushed = true;
        backend->updateStatistics(
            statistics,
            [sent, loads] {
                GameManager* gm = Instance;
                // An answer for a record that was loaded again since belongs to no count here.
                if (gm == nullptr || gm->recordLoads != loads) return;
                subtractSent(gm->leadTotalWaves, sent.totalWaves);
                subtractSent(gm->leadPrestiges, sent.prestiges);
                subtractSent(gm->leadEnemiesKilled, sent.enemiesKilled);
                subtractSent(gm->leadEnergyEarned, sent.energyEarned);
                gm->lastPushOutcome = PushOutcome::Ok;
            },
            [](const platform::BackendError& error) {
                engine::Log::warning("failed to update leaderboards (" + error.name + ")");
                if (Instance != nullptr) Instance->lastPushOutcome = PushOutcome::Failed;
            });
    } else {
        lastPushOutcome = PushOutcome::Offline;
    }
    if (ui != nullptr) {
        ui->updateLeaderboardTimer = 999.0f;
        ui->updateTournLeaderboardTimer = 999.0f;
    }
}

void GameManager::pushSavedTournScore() {
    // The skipped push restarted the throttle, yet it sent nothing to hold the next one off.
    updateLeaderboardsTimer = 999.0f;
    updateLeaderboards(true);
}
