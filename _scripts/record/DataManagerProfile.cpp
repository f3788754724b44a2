// The backend profile: the display name and the avatar text (the chosen leaderboard icon and
// title) that every leaderboard row of this player is drawn with. Writes that fail or happen
// offline are not kept for later: the backend shows the previous ones until the next change.
#include <string>

#include "_scripts/online/BannedNames.h"
#include "_scripts/online/LoginManager.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/Log.h"
#include "platform/backend/GameBackend.h"

namespace {

constexpr const char* kDefaultName = "NewPlayer";

// A shown leaderboard reloads with the new profile at its next check.
void refreshLeaderboards() {
    if (UIManager* ui = UIManager::Instance) {
        ui->updateLeaderboardTimer = 999.0f;
        ui->updateTournLeaderboardTimer = 999.0f;
    }
}

platform::BackendErrorHandler warnFailed(std::string request) {
    return [request = std::move(request)](const platform::BackendError& error) {
        engine::Log::warning("the backend profile's " + request + " failed (" + error.name + ")");
    };
}

}  // namespace

std::string DataManager::filteredDisplayName(const std::string& name) {
    if (name.find_first_not_of(' ') == std::string::npos) return kDefaultName;
    return BannedNames::isBanned(name) ? kDefaultName : name;
}

void DataManager::updateBackendDisplayName(std::string _name) {
    // While the cloud-login cover shows, the backend may be signed in to the other account.
    const LoginManager* login = LoginManager::Instance;
    platform::GameBackend* service = GameManager::backendService();
    if (login == nullptr || !login->isConnectedBackend || service == nullptr || cloudLoginCoverShown()) return;
    service->updateDisplayName(
        filteredDisplayName(_name), [](const std::string&) { refreshLeaderboards(); }, warnFailed("display name"));
}

void DataManager::updateBackendAvatarUrl() {
    const LoginManager* login = LoginManager::Instance;
    platform::GameBackend* service = GameManager::backendService();
    const GameManager* gm = GameManager::Instance;
    if (login == nullptr || !login->isConnectedBackend || service == nullptr || gm == nullptr || cloudLoginCoverShown())
        return;
    service->updateAvatarUrl(std::to_string(gm->lbIconNum) + "," + std::to_string(gm->lbTitleNum), refreshLeaderboards,
                             warnFailed("avatar text"));
}
